// The compute drivers FlexibleACN and RigidACN (members of frmGear): around every flexible or
// rigid computation of the current aircraft they mark the run, lock the window, clear the
// rows the run fills, refresh the grids and the plot afterwards and report unexpected errors.
// This header holds what the drivers show.
#pragma once

#include "ui/unexpected_error.h"

namespace torvel {

inline constexpr const char* kFlexibleCaption = "&Flexible";
inline constexpr const char* kRigidCaption = "&Rigid";
inline constexpr const char* kStopFlexibleCaption = "Stop Flexible";
inline constexpr const char* kStopRigidCaption = "Stop Rigid";

}  // namespace torvel
