// The deflection sums of the flexible engine: for every point of the evaluation grid, the
// vertical deflection factors of all wheels (Boussinesq, ten angle steps over a quarter
// turn), and the largest total of a pass.
#pragma once

#include <array>
#include <vector>

#include "engine/host.h"
#include "model/flexible_state.h"
#include "model/records.h"

namespace torvel {

class DeflectionGrid {
public:
    static constexpr int kAngles = 10;

    // Sized from the point counts of the run record; raises 9 for an axis without points.
    explicit DeflectionGrid(const FlexibleRunDataRecord& run);

    // Takes the wheels (inches, psi) and the grid (origins and steps in inches) of the run
    // record once per run.
    void Load(const FlexibleRunDataRecord& run);

    // One pass at depth z [in]: dmax receives the largest deflection total of the grid.
    // Yields once per longitudinal grid line and after every wheel whose contact circle holds
    // the point; a stop request found there is cleared and the pass returns false.
    bool Pass(EngineHost& host, RunControlRecord& control, double z, double& dmax) const;

    int Wheels() const { return wheels_; }
    int Points() const { return static_cast<int>(lateral_.size() * longitudinal_.size()); }

    // The angle sums: one angle at a time, two angles at a time, or (with AVX) four grid
    // points (or four distances shared by wheels of one radius) at a time from the parts of the
    // terms that do not depend on the depth, made once in Load. Every kernel gives the same
    // bits.
    enum class Kernel { Scalar, Sse2, Avx };
    void UseKernel(Kernel kernel) { kernel_ = kernel; }

private:
    // One value per angle step.
    using AngleRow = std::array<double, kAngles>;

    template <typename K>
    bool PassWith(EngineHost& host, RunControlRecord& control, double z, double& dmax) const;
    bool PassAvx(EngineHost& host, RunControlRecord& control, double z, double& dmax) const;
    // The depth-independent parts of block b (distinct points 4b .. 4b + 3) into out.
    void PrepareBlock(int block, double* out) const;
    // The same for block b of the shared sums (4b .. 4b + 3).
    void PrepareSharedBlock(int block, double* out) const;
    // Grid points that coincide (a grid step of 0) share one total.
    void FindDistinctPoints();
    // Wheels of one radius at the same distance from points share one angle sum.
    void FindSharedSums();
    void BlockTotals(int block, double z2, double* totals) const;
    void SharedSums(int block, double z2, double* sums) const;

    Kernel kernel_ = Kernel::Scalar;
    int wheels_ = 0;
    std::array<double, kMaxFlexibleWheels> wheelLateral_{};
    std::array<double, kMaxFlexibleWheels> wheelLongitudinal_{};
    std::array<double, kMaxFlexibleWheels> pressure_{};
    std::array<double, kMaxFlexibleWheels> radius_{};
    std::array<double, kMaxFlexibleWheels> radius2_{};
    alignas(16) std::array<AngleRow, kMaxFlexibleWheels> radius2Sin2_{};  // a^2 sin^2
    alignas(16) std::array<AngleRow, kMaxFlexibleWheels> radiusCos_{};    // a cos
    AngleRow sin2_{};
    AngleRow cos_{};
    std::vector<double> lateral_;       // grid x(i) [in]
    std::vector<double> longitudinal_;  // grid y(j) [in]
    // Per grid point the wheels whose contact circle holds it (one yield each).
    std::vector<unsigned char> insideWheels_;
    // The distinct grid points (row by row), the distinct point of every grid point, and per
    // grid line the distinct points that come before its end.
    std::vector<int> distinct_;
    std::vector<int> distinctOf_;
    std::vector<int> distinctBefore_;
    // With shared sums: the distance of each, the sum of every distinct point and wheel, and
    // per grid line the sums that come before its end.
    bool shared_ = false;
    std::vector<double> sharedDistance_;
    std::vector<int> sharedOf_;
    std::vector<int> sharedBefore_;
    mutable std::vector<double> sharedSums_;
    // Per block of four distinct points and wheel: the inside mask, then per angle s and u / s
    // (outside) or u (inside); kept for the whole run when not too large.
    std::vector<double> parts_;
    bool partsKept_ = false;
    mutable std::vector<double> blockParts_;  // one block's parts when they are not kept
    mutable std::vector<double> totals_;      // the pass's totals, distinct point by point
};

}  // namespace torvel
