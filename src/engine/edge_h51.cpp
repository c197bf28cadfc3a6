#include <bit>
#include <cmath>
#include <cstdint>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

#include "engine/edge_stress.h"
#include "support/numeric.h"
#include "support/runtime_error.h"
#include "support/units.h"

namespace torvel {

namespace {

constexpr double kConcreteModulus = 4000000;  // [psi]
constexpr double kPoisson = 0.15;
constexpr double kPrintAxisRatio = 1.667;  // along over across
constexpr Long kRequestedContourPoints = 150;
constexpr double kCentreTolerance = 1e-7;    // a half position this close to 0 is the centre
constexpr double kAngleTolerance = 1e-7;     // [radians]
constexpr double kEdgeLineTolerance = 1e-5;  // [units of l]

// The gear frame (x across, y along) placed on the slab frame (s along the edge, t into
// the slab, stress point at the origin).
struct Placement {
    double x0, y0, cosG, sinG;
    // Shifts, then rotates, so the gear point (x0, y0) lands on the stress point. A rotation keeps
    // the direction of travel, so a counter-clockwise print stays counter-clockwise on the slab.
    void ToSlab(double x, double y, double& s, double& t) const {
        s = (x - x0) * cosG - (y - y0) * sinG;
        t = (x - x0) * sinG + (y - y0) * cosG;
    }
};

// Only the two orientations of the system are defined; any other angle is refused.
// cos and sin of gamma, kept for the two angles last asked for: the runs repeat them.
void CosSin(double gamma, double& c, double& s) {
    struct Angle {
        std::uint64_t bits;
        double c, s;
        bool set;
    };
    thread_local Angle last[2] = {};
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(gamma);
    for (const Angle& a : last) {
        if (a.set && a.bits == bits) {
            c = a.c;
            s = a.s;
            return;
        }
    }
    c = std::cos(gamma);
    s = std::sin(gamma);
    last[1] = last[0];
    last[0] = {bits, c, s, true};
}

Placement PlaceGear(const H51EngineState& e, double gamma) {
    Placement p{0, 0, 0, 0};
    CosSin(gamma, p.cosG, p.sinG);
    if (std::fabs(gamma) <= kAngleTolerance) {
        p.x0 = -(e.XA[static_cast<int>(e.NA2)] + e.DeltaL);
        p.y0 = -(e.Alpha + e.YC[1]);
    } else if (std::fabs(gamma - 90 * e.RadiansPerDegree) <= kAngleTolerance) {
        p.x0 = -(e.Beta + e.XA[1]);
        p.y0 = e.WheelYPos[static_cast<int>(e.NC2)] + e.DeltaL;
    } else {
        RaiseError(kErrInvalidArgument);
    }
    return p;
}

// Chart value at one contour point; points off the chart count as 0 unless they lie on the
// edge line, where the continued table is used.
double ChartValue(const InfluenceTableData& table, double s, double t) {
    double value;
    Long flag;
    LookupInfluenceTable(s, t, table, value, flag);
    if (flag >= 2 && std::fabs(t) >= kEdgeLineTolerance) return 0;
    return value;
}

// NW is raised first because the list starts at 1. The caller must zero NW before the first wheel
// of a layout.
void AddWheel(H51EngineState& e, double x, double y) {
    ++e.NW;
    e.WheelXPos[static_cast<int>(e.NW)] = x;
    e.WheelYPos[static_cast<int>(e.NW)] = y;
}

// Half positions from the outermost inward: steps of `inner` within a group of `groupSize`,
// `outer` between groups.
void HalfPositions(Array1<Double, 1, kH51MaxWheels>& list, Long count, double width, double inner,
                   double outer, double groupSize) {
    for (int i = 1; i <= count; ++i) {
        // With width 5, inner 1, outer 3 and groups of 2, the list is 2.5, 1.5. Mirrored, that
        // gives gaps of 1, 3 and 1. With groups of 1, each step adds outer - inner and so becomes
        // outer.
        list[i] = width / 2 - inner * (i - 1) - Fix(Div(i - 1, groupSize)) * (outer - inner);
    }
}

// A centre position is exactly 0 and is not mirrored.
Long MirroredCount(Array1<Double, 1, kH51MaxWheels>& list, Long count) {
    // The list runs inward, so only its last entry can be the centre. Mirroring it would count
    // that wheel twice.
    if (std::fabs(list[static_cast<int>(count)]) <= kCentreTolerance) {
        list[static_cast<int>(count)] = 0;
        return count - 1;
    }
    return count;
}

// The points run once around the print, counter-clockwise, from (beta, 0) back to it.
void BuildUnitContour(H51EngineState& e) {
    const Long nq = e.NQ;
    for (int m = 1; m <= e.NPT; ++m) {
        double q, acrossSign = 1, alongSign = 1;
        if (m <= nq) {
            q = static_cast<double>(m) / nq;
        } else if (m <= 2 * nq) {
            q = static_cast<double>(2 * nq - m) / nq;
            acrossSign = -1;
        } else if (m <= 3 * nq) {
            q = static_cast<double>(m - 2 * nq) / nq;
            acrossSign = -1;
            alongSign = -1;
        } else {
            q = static_cast<double>(4 * nq - m) / nq;
            alongSign = -1;
        }
        // Since v follows from u, the points lie exactly on the ellipse, and the cubic factor only
        // changes their spacing. Near q = 0 it divides the step along by R, the axis ratio, to
        // offset the longer axis. At q = 1 it gives u = 1, the tip.
        const double u = ((q * q * q * (e.R - 1) + 1) * std::sin(q * e.Pi / 2)) / e.R;
        const double v = Sqrt(1 - u * u);
        e.UnitAcross[m] = acrossSign * v;
        e.UnitAlong[m] = alongSign * u;
    }
    // Together these three values identify the stored unit shape. NPT needs no entry, being 4 *
    // NQ.
    e.UnitContourNQ = nq;
    e.UnitContourR = e.R;
    e.UnitContourPi = e.Pi;
}

bool SameBits(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// The runs of one superposition share the print: the contour is kept while the unit contour,
// beta and alpha stay the same to the bit.
void BuildContour(H51EngineState& e) {
    const bool sameUnit =
        e.UnitContourNQ == e.NQ && e.UnitContourR == e.R && e.UnitContourPi == e.Pi;
    if (!sameUnit) BuildUnitContour(e);
    if (sameUnit && e.ContourPoints == e.NPT && SameBits(e.ContourBeta, e.Beta) &&
        SameBits(e.ContourAlpha, e.Alpha)) {
        return;
    }
    e.ContourPoints = e.NPT;
    e.ContourBeta = e.Beta;
    e.ContourAlpha = e.Alpha;
    for (int m = 1; m <= e.NPT; ++m) {
        e.ContourAcross[m] = e.UnitAcross[m] * e.Beta;
        e.ContourAlong[m] = e.UnitAlong[m] * e.Alpha;
    }
}

// The contour sum of one wheel: the chart units under its print.
double WheelInfluence(const H51EngineState& e, const Placement& p, double xk, double yk) {
    const InfluenceTableData& table = e.InfluenceTable;
    // The contour lists hold NPT points, checked when they were filled.
    const double* across = e.ContourAcross.data();
    const double* along = e.ContourAlong.data();
    double sp, tp;
    // Seeds the walk with (beta, 0), the start that the lists do not hold. The last listed point
    // is the same one, so the walk closes.
    p.ToSlab(xk + e.Beta, yk, sp, tp);
    double sum = 0;
    for (int m = 0; m < e.NPT; ++m) {
        double sc, tc;
        p.ToSlab(xk + across[m], yk + along[m], sc, tc);
        // Each segment takes the chart difference between its two t values at its middle s. Around
        // a closed contour these differences add up to the units enclosed, so walking the other
        // way would flip the sign.
        const double sm = (sp + sc) / 2;
        double f1 = ChartValue(table, std::fabs(sm), tc);
        double f0 = ChartValue(table, std::fabs(sm), tp);
        // The lookup uses |s|, and the sign is restored here, which makes the chart odd about the
        // stress point. A print straddling s = 0 therefore adds its two sides instead of
        // cancelling them.
        if (sm < 0) {
            f1 = -f1;
            f0 = -f0;
        }
        sum += f1 - f0;
        sp = sc;
        tp = tc;
    }
    return sum;
}

// The same sum from the standard chart, all lookups of the contour in one batch.
double WheelInfluenceStandard(const H51EngineState& e, const Placement& p, double xk, double yk) {
    const int n = static_cast<int>(e.NPT);
    if (n > kH51MaxContourPoints) RaiseError(kErrSubscript);
    const double* across = e.ContourAcross.data();
    const double* along = e.ContourAlong.data();
    // Point m + 1 of s and t is contour point m; point 0 is where the contour starts.
    ContourLookups c;
    c.count = n;
    double s[kH51MaxContourPoints + 1];
    p.ToSlab(xk + e.Beta, yk, s[0], c.t[0]);
    for (int m = 0; m < n; ++m) p.ToSlab(xk + across[m], yk + along[m], s[m + 1], c.t[m + 1]);
    for (int m = 0; m < n; ++m) c.x[m] = std::fabs((s[m] + s[m + 1]) / 2);
    ContourChartValues(e.InfluenceTable, kEdgeLineTolerance, c);
    double sum = 0;
    for (int m = 0; m < n; ++m) {
        double f1 = c.atEnd[m];
        double f0 = c.atStart[m];
        if ((s[m] + s[m + 1]) / 2 < 0) {
            f1 = -f1;
            f0 = -f0;
        }
        sum += f1 - f0;
    }
    return sum;
}

#if defined(__x86_64__) || defined(__i386__)
#define TORVEL_AVX2 __attribute__((target("avx2")))

bool HasAvx2() {
    static const bool avx2 = __builtin_cpu_supports("avx2");
    return avx2;
}

// WheelInfluenceStandard with the contour points four at a time, by the scalar operations.
TORVEL_AVX2 double WheelInfluenceAvx2(const H51EngineState& e, const Placement& p, double xk,
                                      double yk) {
    const int n = static_cast<int>(e.NPT);
    if (n > kH51MaxContourPoints) RaiseError(kErrSubscript);
    const double* across = e.ContourAcross.data();
    const double* along = e.ContourAlong.data();
    const __m256d x0 = _mm256_set1_pd(p.x0), y0 = _mm256_set1_pd(p.y0);
    const __m256d cosG = _mm256_set1_pd(p.cosG), sinG = _mm256_set1_pd(p.sinG);
    const __m256d signBit = _mm256_set1_pd(-0.0);
    ContourLookups c;
    c.count = n;
    alignas(32) double flip[kH51MaxContourPoints];  // the sign bit where the middle is < 0
    // Point m + 1 of s and t is contour point m; point 0 is where the contour starts.
    double s0;
    p.ToSlab(xk + e.Beta, yk, s0, c.t[0]);
    __m256d last = _mm256_set1_pd(s0);  // s of the four points before, the last in lane 3
    int m = 0;
    for (; m + 4 <= n; m += 4) {
        const __m256d dx =
            _mm256_sub_pd(_mm256_add_pd(_mm256_set1_pd(xk), _mm256_loadu_pd(across + m)), x0);
        const __m256d dy =
            _mm256_sub_pd(_mm256_add_pd(_mm256_set1_pd(yk), _mm256_loadu_pd(along + m)), y0);
        const __m256d sv = _mm256_sub_pd(_mm256_mul_pd(dx, cosG), _mm256_mul_pd(dy, sinG));
        _mm256_storeu_pd(c.t + m + 1,
                         _mm256_add_pd(_mm256_mul_pd(dx, sinG), _mm256_mul_pd(dy, cosG)));
        // s of points m .. m + 3: the last one before and the first three of these.
        const __m256d before = _mm256_shuffle_pd(_mm256_permute2f128_pd(last, sv, 0x21), sv, 5);
        // (s0 + s1) / 2 as a product by 0.5: the same real number, rounded once either way.
        const __m256d mid = _mm256_mul_pd(_mm256_add_pd(before, sv), _mm256_set1_pd(0.5));
        _mm256_store_pd(c.x + m, _mm256_andnot_pd(signBit, mid));
        _mm256_store_pd(
            flip + m, _mm256_and_pd(_mm256_cmp_pd(mid, _mm256_setzero_pd(), _CMP_LT_OQ), signBit));
        last = sv;
    }
    double sPrev = m == 0 ? s0 : last[3];
    for (; m < n; ++m) {
        double sNext;
        p.ToSlab(xk + across[m], yk + along[m], sNext, c.t[m + 1]);
        const double mid = (sPrev + sNext) / 2;
        c.x[m] = std::fabs(mid);
        flip[m] = mid < 0 ? -0.0 : 0.0;
        sPrev = sNext;
    }
    return ContourChartSum(e.InfluenceTable, kEdgeLineTolerance, c, flip);
}
#endif

// The influence sums and stresses of the layout; standard: the table is the standard one.
void IntegrateOnTable(H51EngineState& e, bool standard) {
    const double l = e.RadiusOfRelativeStiffness;
    e.B = Sqrt(e.AREA / (e.R * e.Pi));
    e.A = Sqrt(e.R * e.AREA / e.Pi);
    e.Beta = Div(e.B, l);
    e.Alpha = Div(e.A, l);
    e.DeltaL = Div(e.Offset[1], l);

    // Only the part of the last run is not 0 yet.
    for (int g = 1; g <= e.WheelSumAngles; ++g) {
        for (int k = 1; k <= e.WheelSumWheels; ++k) e.WheelSum(k, g) = 0;
    }
    e.WheelSumWheels = e.NW < kH51MaxWheels ? e.NW : kH51MaxWheels;
    e.WheelSumAngles = e.NAngles < kH51ListSize ? e.NAngles : kH51ListSize;
    e.AngleSum.Fill(0);
    e.PVMTST.Fill(0);

    e.NQ = static_cast<Long>(RoundHalfEven(e.RequestedPoints / 4.0 + 0.99999999));
    e.NPT = 4 * e.NQ;
    BuildContour(e);

    for (int g = 1; g <= e.NAngles; ++g) {
        const Placement place = PlaceGear(e, e.Angle[g]);
        for (int k = 1; k <= e.NW; ++k) {
            const double x = e.WheelXPos[k], y = e.WheelYPos[k];
            double sum;
#if defined(__x86_64__) || defined(__i386__)
            if (standard && HasAvx2()) {
                sum = WheelInfluenceAvx2(e, place, x, y);
            } else
#endif
            {
                sum = standard ? WheelInfluenceStandard(e, place, x, y)
                               : WheelInfluence(e, place, x, y);
            }
            e.WheelSum(k, g) = sum;
            e.AngleSum[g] += e.WheelSum(k, g);
        }
        const double moment = l * l / 10000 * e.P * e.AngleSum[g];
        e.PVMTST[g] = Checked(Div(6 * moment, e.H * e.H));
    }
}

}  // namespace

double RunH51(H51EngineState& engine, const H51Input& rec) {
    H51EngineState& e = engine;
    if (rec.NGAMMA < 1 || rec.NGAMMA > kH51ListSize) RaiseError(kErrSubscript);
    e.NThickness = 1;
    e.Thickness.Fill(0);
    e.Thickness[1] = rec.H;
    e.K = rec.K;
    e.G = rec.G;
    e.P = rec.P;
    e.XNA = rec.XNA;
    e.XNB = rec.XNB;
    e.XNC = rec.XNC;
    e.XND = rec.XND;
    e.SA = rec.SA;
    e.SB = rec.SB;
    e.SC = rec.SC;
    e.SD = rec.SD;
    e.NOffsets = 1;
    e.Offset.Fill(0);
    e.Offset[1] = rec.DELTA;
    e.NAngles = rec.NGAMMA;
    e.Angle.Fill(0);
    if (rec.NGAMMA == 1) {
        e.Angle[1] = rec.GAMMA;
    } else {
        e.Angle[2] = 90;
    }

    if (!e.InfluenceTableLoaded) {
        LoadInfluenceTable(e.InfluenceTable);  // and so the standard one below
        e.InfluenceTableLoaded = true;
    }
    e.E = kConcreteModulus;
    e.Mu = kPoisson;
    InitH51Problem(e);

    e.H = e.Thickness[1];
    ComputeSlabLayout(e);
    IntegrateOnTable(e, true);

    if (rec.NGAMMA == 1) return e.PVMTST[1];
    return e.PVMTST[1] > e.PVMTST[2] ? e.PVMTST[1] : e.PVMTST[2];
}

void InitH51Problem(H51EngineState& e) {
    e.Pi = kPi11;
    e.DegreesPerRadian = 180 / e.Pi;
    e.RadiansPerDegree = e.Pi / 180;
    e.E = kConcreteModulus;
    e.Mu = kPoisson;
    e.R = kPrintAxisRatio;
    e.RequestedPoints = kRequestedContourPoints;
    e.NThickness = 1;
    e.NOffsets = 1;
    for (int i = 1; i <= e.NAngles; ++i) e.Angle[i] = e.Angle[i] * e.RadiansPerDegree;
    e.XN = e.XNB * e.XNA * e.XNC * e.XND;
    e.AREA = Div(e.G, e.P * e.XN);
    e.G = e.P * e.AREA * e.XN;
}

void ComputeSlabLayout(H51EngineState& e) {
    const double h = e.H;
    // The fourth root of E h^3 / (12 (1 - mu^2) K), the unit of length for the chart. With h = 10
    // and K = 100, l is about 42.97 in.
    const double l = Sqrt(Sqrt(Div(h * h * h * e.E, (1 - e.Mu * e.Mu) * 12 * e.K)));
    e.RadiusOfRelativeStiffness = l;
    e.AP = Div(e.SA, l);
    e.BP = Div(e.SB, l);
    e.CP = Div(e.SC, l);
    e.DP = Div(e.SD, l);
    e.WA = (e.XNB - 1) * e.XNA * e.BP + (e.XNA - 1) * e.AP;
    e.WC = (e.XND - 1) * e.XNC * e.DP + (e.XNC - 1) * e.CP;

    // The number of half positions, a centre one included: 4 wheels give 2, and 3 also give 2. The
    // small addend keeps a value just under a whole number from being cut down.
    e.NA2 = static_cast<Long>(Fix((e.XNB * e.XNA + 1) / 2 + 0.0001));
    e.NC2 = static_cast<Long>(Fix((e.XND * e.XNC + 1) / 2 + 0.0001));
    e.KA = RoundHalfEven(e.XNB + 0.0001);
    e.KC = RoundHalfEven(e.XND + 0.0001);
    HalfPositions(e.XA, e.NA2, e.WA, e.BP, e.AP, e.KA);
    HalfPositions(e.YC, e.NC2, e.WC, e.DP, e.CP, e.KC);
    e.NA2m = MirroredCount(e.XA, e.NA2);
    e.NC2m = MirroredCount(e.YC, e.NC2);

    e.NW = 0;
    // The four quadrants are added in turn, and the mirrored ones use the reduced counts so that
    // centre lines are not repeated. PlaceGear reads this list by index, so the order of adding
    // matters.
    for (int j = 1; j <= e.NC2; ++j) {
        for (int i = 1; i <= e.NA2; ++i) AddWheel(e, e.XA[i], e.YC[j]);
    }
    for (int j = 1; j <= e.NC2m; ++j) {
        for (int i = 1; i <= e.NA2; ++i) AddWheel(e, e.XA[i], -e.YC[j]);
    }
    if (e.NA2m > 0) {
        for (int j = 1; j <= e.NC2; ++j) {
            for (int i = 1; i <= e.NA2m; ++i) AddWheel(e, -e.XA[i], e.YC[j]);
        }
        for (int j = 1; j <= e.NC2m; ++j) {
            for (int i = 1; i <= e.NA2m; ++i) AddWheel(e, -e.XA[i], -e.YC[j]);
        }
    }
}

void IntegrateEdgeInfluence(H51EngineState& e) {
    IntegrateOnTable(e, IsStandardInfluenceTable(e.InfluenceTable));
}

}  // namespace torvel
