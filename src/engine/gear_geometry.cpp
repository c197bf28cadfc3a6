#include "engine/gear_geometry.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "support/runtime_error.h"
#include "support/units.h"

namespace torvel {

namespace {

// A direction is symmetric when every wheel finds exactly one mirror partner (or lies on the
// centre line). A score above N (several wheels on one mirrored whole-inch position) is taken
// as not symmetric: the grid then covers the whole extent, which is never wrong.
bool Symmetric(int score, int n) {
    return score == n;
}

}  // namespace

double ContactRadius(const CurrentGearRecord& gear) {
    const double perTire = Div(gear.PcntOnMainGears * gear.GrossWeight,
                               gear.NMainGears * 100 * static_cast<double>(gear.NTires));
    return Sqrt(Div(Div(perTire, gear.TirePressure), kPi11));
}

void ComputeGearGrid(ProgramState& state, const Single* x, const Single* y, int capacity, Integer n,
                     Double& cx, Double& cy) {
    CurrentGearRecord& gear = state.CurrentGear;
    if (n > capacity - 1) RaiseError(kErrSubscript);

    gear.TireRadius = ContactRadius(gear);

    double sumX = 0;
    double sumY = 0;
    for (int i = 1; i <= n; ++i) {
        sumX += x[i];
        sumY += y[i];
    }
    cx = Div(sumX, n);
    cy = Div(sumY, n);

    const AircraftLibraryRecord& lib = state.AircraftLibrary;
    const int slot = gear.CurrentLibIndex;
    if (lib.LibXGridPoints[slot] != 0 && lib.LibYGridPoints[slot] != 0) return;

    std::vector<double> dx(static_cast<std::size_t>(n) + 1), dy(dx.size());
    std::vector<double> ix(dx.size()), iy(dx.size());
    double minDx = 1e35, maxDx = -1e35, minDy = 1e35, maxDy = -1e35;
    for (int i = 1; i <= n; ++i) {
        dx[i] = x[i] - cx;
        dy[i] = y[i] - cy;
        ix[i] = std::trunc(dx[i]);
        iy[i] = std::trunc(dy[i]);
        minDx = std::min(minDx, dx[i]);
        maxDx = std::max(maxDx, dx[i]);
        minDy = std::min(minDy, dy[i]);
        maxDy = std::max(maxDy, dy[i]);
    }

    int e = 0;  // mirror score across the longitudinal centre line
    int f = 0;  // mirror score across the lateral centre line
    for (int j = 1; j <= n; ++j) {
        for (int k = 1; k <= n; ++k) {
            if (k == j) continue;
            if (ix[k] == ix[j] && iy[k] == -iy[j]) ++e;
            if (iy[k] == iy[j] && ix[k] == -ix[j]) ++f;
        }
        if (iy[j] == 0) ++e;
        if (ix[j] == 0) ++f;
    }

    const bool leftRight = Symmetric(e, n);
    const bool foreAft = Symmetric(f, n);
    gear.XGridOrigin = cx + minDx;
    gear.YGridOrigin = cy + minDy;
    gear.XGridMax = foreAft ? cx : cx + maxDx;
    gear.YGridMax = leftRight ? cy : cy + maxDy;
    if (leftRight && foreAft) {
        gear.GearSymmetry = 1;
    } else if (leftRight) {
        gear.GearSymmetry = 2;
    } else if (foreAft) {
        gear.GearSymmetry = 3;
    } else {
        gear.GearSymmetry = 4;
    }

    // Clamped before it becomes a 16-bit count: a light, wide gear spans more steps than one
    // holds. Rounding then clamping and clamping then rounding agree on 9 to 35.
    const double step = gear.TireRadius / 3;
    const auto points = [step](double span) {
        return CInt(std::clamp(Div(span, step), 9.0, 35.0));
    };
    gear.XGridPoints = points(gear.XGridMax - gear.XGridOrigin);
    gear.YGridPoints = points(gear.YGridMax - gear.YGridOrigin);
}

}  // namespace torvel
