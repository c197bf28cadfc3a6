// Gear geometry of the current gear: the tire contact radius, the centroid of a set of wheel
// positions and, where the library entry stores no grid, the symmetry type and default
// flexible evaluation grid.
#pragma once

#include "model/program_state.h"
#include "support/arrays.h"

namespace torvel {

// Contact radius of one tire [in] from the gear's weight, load share, gears, tires and
// pressure.
double ContactRadius(const CurrentGearRecord& gear);

// x, y: wheels 1 to n, longitudinal and lateral [in]; cx, cy receive the centroid.
// Writes CurrentGear.TireRadius and, when the entry has no grid, GearSymmetry and the grid.
template <int Hi>
void ComputeGearGrid(ProgramState& state, const Array1<Single, 0, Hi>& x,
                     const Array1<Single, 0, Hi>& y, Integer n, Double& cx, Double& cy);

// The same over plain arrays of n + 1 elements (element 0 unused).
void ComputeGearGrid(ProgramState& state, const Single* x, const Single* y, int capacity, Integer n,
                     Double& cx, Double& cy);

template <int Hi>
void ComputeGearGrid(ProgramState& state, const Array1<Single, 0, Hi>& x,
                     const Array1<Single, 0, Hi>& y, Integer n, Double& cx, Double& cy) {
    ComputeGearGrid(state, x.data(), y.data(), Hi + 1, n, cx, cy);
}

}  // namespace torvel
