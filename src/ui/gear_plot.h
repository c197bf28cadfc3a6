// The footprint picture of the main window: the wheels of one main gear, the evaluation grid,
// the centroid, the rigid reference wheel, the cutoff circle of the last PCA run, and over it
// the small graph of the flexible and rigid ACN against the four subgrade categories.
#pragma once

#include "engine/host.h"
#include "model/program_state.h"
#include "ui/controls/picture_box.h"

namespace torvel {

// Colours of the picture and of the graph's curves (&HBBGGRR words).
inline constexpr ColourValue kGearBackColour = 0xC0FFFF;
inline constexpr ColourValue kGraphColour = 0xC0C0C0;
inline constexpr ColourValue kFlexibleCurveColour = 0x5144C4;
inline constexpr ColourValue kRigidCurveColour = 0xC09736;

// The picture as the main window lays it out: light yellow, black figures filled black.
void SetUpGearPicture(PictureBox& pic);

// Draws the whole footprint anew in inches of the gear and the ACN graph over it, then
// refreshes the parameter grid through the host (which lets pending events run). The picture
// puts the figures on its image when it is next shown or read, from the gear and results as
// they are now. The host also answers whether "PCA Thick" is ticked. A gear that cannot be
// measured (no wheels, no load) leaves the picture empty.
void PlotGear(ProgramState& state, PictureBox& pic, EngineHost& host);

// The ACN graph in the scale PlotGear set; nothing while HideACNGraph is set.
void GraphACN(const ProgramState& state, PictureBox& pic);

// A double click on the picture: hide or show the graph, and draw anew.
void PicGearDblClick(ProgramState& state, PictureBox& pic, EngineHost& host);

}  // namespace torvel
