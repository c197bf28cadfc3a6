// The graph of the revised alpha model: alpha against log10 of the coverages for gears of 1 to
// 24 wheels, drawn into a picture in the picture's own coordinates.
#pragma once

#include "engine/host.h"
#include "ui/controls/picture_box.h"

namespace torvel {

// Draws the whole graph in black over what the picture holds; the alpha search yields through
// the host. The picture's colour is set back afterwards.
void GraphAlphaCurves(PictureBox& pic, EngineHost& host);

}  // namespace torvel
