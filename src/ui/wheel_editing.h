// Editing the current gear's wheels in the footprint picture: the nearest wheel to a point and
// the tenths of an inch that a dragged outline circle keeps to. The commands and the mouse
// handlers are procedures of the main window (wheel_editing.cpp).
#pragma once

#include "model/records.h"
#include "support/arrays.h"
#include "support/numeric.h"

namespace torvel {

// Of wheels 1 to n, the one nearest to the point (a compared with x, b with y): dMin the
// distance, index the wheel. Of equally near wheels the first wins; with no wheels index keeps
// its value.
void FindNearestWheel(const Array1<Single, 0, kMaxGearTires>& x,
                      const Array1<Single, 0, kMaxGearTires>& y, Integer n, Double a, Double b,
                      Double& dMin, Integer& index);

// The tenth at or below v [in].
Double TenthAtOrBelow(Double v);

// The nearest tenth of v [in], a half to the even tenth (on the decimal value).
Double NearestTenth(Double v);

}  // namespace torvel
