#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>

// The vector kernels take byte offsets out of a register 64 bits at a time.
#if defined(__x86_64__)
#include <immintrin.h>
#define TORVEL_X86_KERNELS 1
#endif

#include "engine/edge_stress.h"
#include "support/runtime_error.h"

namespace torvel {

namespace {

constexpr int kN = kInfluenceAxisPoints;
constexpr int kMeasured = kN - 2;  // without the zero and the repeated axis value

// The one axis, used for s along the edge and t into the slab [units of l].
constexpr double kAxis[kN] = {0,   0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.8, 1.0, 1.2, 1.4, 1.6, 1.8,
                              2.0, 2.2, 2.4, 2.6, 2.8, 3.0, 3.2, 3.4, 3.6, 3.8, 4.0, 8.0};

// Cumulative influence from the stress point to (s, t), t = 0.1 .. 4.0 by rows and
// s = 0.1 .. 4.0 along each row [chart units].
// clang-format off
constexpr double kMeasuredGrid[kMeasured * kMeasured] = {
    // t = 0.1
    59.61, 96.44, 121.67, 139.43, 151.81, 160.10, 167.67, 166.85, 160.54, 150.71, 138.77,
    125.74, 112.35, 99.14, 86.47, 74.61, 63.70, 53.82, 45.00, 37.23, 30.47, 24.65, 19.70,
    // t = 0.2
    104.57, 175.97, 226.34, 262.29, 287.66, 304.92, 321.48, 321.23, 309.93, 291.52, 268.79,
    243.78, 217.96, 192.40, 167.84, 144.80, 123.58, 104.35, 87.18, 72.05, 58.88, 47.55, 37.91,
    // t = 0.3
    140.04, 241.75, 315.90, 369.83, 408.44, 435.13, 461.85, 463.43, 448.39, 422.58, 390.18,
    354.22, 316.90, 279.84, 244.15, 210.61, 179.69, 151.65, 126.60, 104.52, 85.29, 68.75, 54.68,
    // t = 0.4
    169.01, 296.76, 392.57, 463.64, 515.33, 551.63, 589.36, 593.86, 576.22, 544.14, 503.13,
    457.21, 409.31, 361.58, 315.50, 272.13, 232.10, 195.77, 163.30, 134.67, 109.73, 88.28,
    70.05,
    // t = 0.5
    193.18, 343.27, 458.41, 545.37, 609.60, 655.41, 704.64, 712.96, 693.75, 656.43, 607.82,
    552.89, 495.29, 437.69, 381.96, 329.41, 280.86, 236.75, 197.31, 162.52, 132.22, 106.17,
    84.03,
    // t = 0.6
    213.63, 382.94, 515.16, 616.59, 692.58, 747.58, 808.45, 821.26, 801.36, 759.75, 704.47,
    641.42, 574.95, 508.25, 443.57, 382.47, 325.96, 274.58, 228.61, 188.05, 152.73, 122.37,
    96.58,
    // t = 0.8
    246.13, 446.42, 606.88, 732.99, 829.74, 901.53, 984.96, 1007.91, 988.70, 940.95, 874.88,
    798.08, 716.24, 633.53, 552.95, 476.58, 405.78, 341.31, 283.57, 232.61, 188.24, 150.11,
    117.75,
    // t = 1
    270.36, 494.03, 676.25, 821.93, 935.68, 1021.74, 1125.54, 1159.02, 1142.32, 1090.98,
    1016.97, 929.35, 834.99, 738.97, 644.97, 555.59, 472.54, 396.80, 328.91, 268.96, 216.78,
    171.96, 133.97,
    // t = 1.2
    288.65, 530.07, 729.03, 890.03, 1017.39, 1115.16, 1236.45, 1279.87, 1266.56, 1213.40,
    1133.68, 1037.67, 933.23, 826.27, 721.09, 620.76, 527.33, 442.00, 365.44, 297.82, 238.97,
    188.45, 145.68,
    // t = 1.4
    302.51, 557.45, 769.25, 942.15, 1080.24, 1187.41, 1323.31, 1375.43, 1365.74, 1311.89,
    1228.14, 1125.70, 1013.25, 897.39, 782.99, 673.53, 571.39, 477.98, 394.10, 319.99, 255.52,
    200.22, 153.45,
    // t = 1.6
    313.02, 578.23, 799.85, 981.92, 1128.36, 1242.95, 1390.47, 1450.14, 1443.88, 1389.98,
    1303.40, 1196.05, 1077.26, 954.22, 832.28, 715.29, 605.92, 505.78, 415.79, 336.27, 267.12,
    207.84, 157.78,
    // t = 1.8
    320.96, 593.95, 823.03, 1012.11, 1164.98, 1285.34, 1442.14, 1507.91, 1504.67, 1451.04,
    1362.45, 1251.33, 1127.56, 998.78, 870.73, 747.60, 632.29, 526.59, 431.55, 347.56, 274.56,
    212.01, 159.27,
    // t = 2
    326.92, 605.76, 840.47, 1034.86, 1192.63, 1317.41, 1481.40, 1552.01, 1551.27, 1498.00,
    1407.95, 1293.94, 1166.26, 1032.90, 899.94, 771.82, 651.67, 541.43, 442.28, 354.65, 278.52,
    213.34, 158.47,
    // t = 2.2
    331.36, 614.56, 853.47, 1051.83, 1213.27, 1341.39, 1510.85, 1585.19, 1586.42, 1533.47,
    1442.32, 1326.06, 1195.29, 1058.29, 921.39, 789.25, 665.20, 551.29, 448.81, 358.24, 279.59,
    212.31, 155.76,
    // t = 2.4
    334.62, 621.03, 863.04, 1064.33, 1228.49, 1359.08, 1532.61, 1609.74, 1612.43, 1559.70,
    1467.67, 1349.63, 1216.42, 1076.53, 936.49, 801.13, 673.94, 557.09, 451.95, 359.04, 278.40,
    209.49, 151.65,
    // t = 2.6
    336.98, 625.71, 869.96, 1073.37, 1239.50, 1371.88, 1548.36, 1627.49, 1631.22, 1578.58,
    1485.82, 1366.34, 1231.16, 1088.96, 946.42, 808.51, 678.83, 559.65, 452.41, 357.66, 275.48,
    205.33, 146.53,
    // t = 2.8
    338.65, 629.02, 874.85, 1079.76, 1247.28, 1380.92, 1559.47, 1639.98, 1644.37, 1591.69,
    1498.27, 1377.61, 1240.86, 1096.82, 952.30, 812.36, 680.71, 559.69, 450.81, 354.64, 271.28,
    200.20, 140.72,
    // t = 3
    339.80, 631.30, 878.22, 1084.15, 1252.62, 1387.11, 1567.04, 1648.43, 1653.19, 1600.37,
    1506.36, 1384.71, 1246.68, 1101.16, 955.06, 815.53, 680.34, 557.89, 447.43, 350.48, 266.24,
    194.48, 134.53,
    // t = 3.2
    340.56, 632.80, 880.44, 1087.04, 1256.12, 1391.16, 1571.96, 1653.86, 1658.75, 1605.70,
    1511.13, 1388.64, 1249.56, 1102.84, 955.49, 812.71, 678.32, 554.77, 443.64, 345.57, 260.69,
    188.46, 128.21,
    // t = 3.4
    341.02, 633.72, 881.80, 1088.81, 1258.26, 1393.62, 1574.90, 1657.03, 1661.89, 1608.55,
    1513.45, 1390.24, 1250.29, 1102.61, 954.27, 810.51, 675.20, 550.81, 438.95, 340.29, 254.97,
    182.43, 122.01,
    // t = 3.6
    341.28, 634.23, 882.55, 1089.78, 1259.41, 1394.93, 1576.40, 1658.56, 1663.25, 1609.57,
    1513.97, 1390.13, 1249.46, 1101.00, 951.86, 807.33, 671.30, 546.28, 433.88, 334.80, 249.18,
    176.46, 115.98,
    // t = 3.8
    341.39, 634.45, 882.86, 1090.16, 1259.85, 1395.41, 1576.88, 1658.93, 1663.38, 1609.34,
    1513.27, 1388.87, 1247.59, 1098.49, 948.71, 803.58, 667.01, 541.53, 428.75, 329.38, 243.57,
    170.77, 110.28,
    // t = 4
    341.39, 634.45, 882.86, 1090.14, 1259.81, 1395.33, 1576.67, 1658.52, 1662.68, 1608.26,
    1511.76, 1386.88, 1245.10, 1095.48, 945.20, 799.60, 662.62, 536.79, 423.73, 324.16, 238.24,
    165.42, 104.93,
};
// clang-format on

constexpr int GridIndex(int i, int j) {
    return 2 * kN + (j - 1) * kN + i;
}

// The whole table: axes, zero row and column, the measured grid, the last row and column
// repeating the row t = 4.0 and the column s = 4.0.
constexpr std::array<double, kInfluenceTableSize + 1> BuildTable() {
    std::array<double, kInfluenceTableSize + 1> table{};
    for (int i = 1; i <= kN; ++i) {
        table[i] = kAxis[i - 1];
        table[kN + i] = kAxis[i - 1];
    }
    for (int j = 1; j <= kN; ++j) {
        const int row = j == kN ? kMeasured : j - 1;
        for (int i = 1; i <= kN; ++i) {
            const int col = i == kN ? kMeasured : i - 1;
            table[GridIndex(i, j)] =
                (row == 0 || col == 0) ? 0.0 : kMeasuredGrid[(row - 1) * kMeasured + col - 1];
        }
    }
    return table;
}
constexpr std::array<double, kInfluenceTableSize + 1> kTable = BuildTable();

// The cell of v on an ascending axis of kN values: the last index whose value is not above v
// (0 .. kN - 2). The first guess from the axis steps is corrected against the values, so the
// cell is the one a scan would find.
int LowerIndex(const double* axis, double v) {
    int i = v < 0.6 ? static_cast<int>(v * 10) : v < 4.0 ? 6 + static_cast<int>((v - 0.6) * 5) : 23;
    if (i < 0) i = 0;
    if (i > kN - 2) i = kN - 2;
    while (i < kN - 2 && !(axis[i + 1] > v)) ++i;
    while (i > 0 && axis[i] > v) --i;
    return i;
}

}  // namespace

void LoadInfluenceTable(InfluenceTableData& table) {
    std::memcpy(table.data(), kTable.data(), sizeof(double) * kTable.size());
}

void LookupInfluenceTable(double x, double y, const InfluenceTableData& table, double& value,
                          Long& flag) {
    const double* g = table.data();
    const double* s = g + 1;       // s axis, s[0] .. s[24]
    const double* t = g + 1 + kN;  // t axis
    flag = 1;

    int row;  // lower row, 0-based
    if (y < t[0]) {
        flag = 4;
        row = 0;
    } else if (y >= t[kN - 1]) {
        flag = 5;
        row = kN - 2;
    } else {
        row = LowerIndex(t, y);
    }
    int col;  // lower column, 0-based
    if (x < s[0]) {
        flag = 2;
        col = 0;
    } else if (x >= s[kN - 1]) {
        flag = 3;
        col = kN - 2;
    } else {
        col = LowerIndex(s, x);
    }

    auto at = [g](int i, int j) { return g[GridIndex(i + 1, j + 1)]; };
    const double s0 = s[col], s1 = s[col + 1];
    const double t0 = t[row], t1 = t[row + 1];
    double e, d;
    if (flag > 1 && x > s1) {
        e = at(col + 1, row) + (at(col + 1, row) - at(col, row)) * (x - s1) / (s1 - s0);
        d = at(col + 1, row + 1) + (at(col + 1, row + 1) - at(col, row + 1)) * (x - s1) / (s1 - s0);
    } else {
        e = at(col, row) + (at(col + 1, row) - at(col, row)) * (x - s0) / (s1 - s0);
        d = at(col, row + 1) + (at(col + 1, row + 1) - at(col, row + 1)) * (x - s0) / (s1 - s0);
    }
    if (flag > 1 && y > t1) {
        value = d + (d - e) * (y - t1) / (t1 - t0);
    } else {
        value = e + (d - e) * (y - t0) / (t1 - t0);
    }
}

namespace {

constexpr int kCells = kN - 1;  // cells per axis

// The chart values of one cell, the differences formed as the lookup forms them: lower row
// at s0 and at s1 minus it, the same of the upper row.
struct alignas(32) CellValues {
    double g00, dg0, g01, dg1;
};

// The cell of v on the standard axis by buckets of 1/40 centred on multiples of 0.025: an axis
// value lies at most at the centre of a bucket, a rounding of v * 40 moves v at most into the
// next bucket, across a border 0.0125 away from any axis value, so one comparison settles it.
constexpr int kBuckets = 162;

struct FastChart {
    std::array<CellValues, kCells * kCells> values;  // row by row
    // By cell: the axis value at its start and the next one minus it.
    alignas(16) std::array<double, 2 * kCells> lowerStep;
    alignas(32) std::array<int, kBuckets> below;     // axis values 1 .. kN - 2 below the centre
    alignas(32) std::array<double, kBuckets> bound;  // the axis value at the centre, or infinity
};

const FastChart& Chart() {
    static const FastChart chart = [] {
        FastChart c{};
        const double* g = kTable.data();
        const double* s = g + 1;
        auto at = [g](int i, int j) { return g[GridIndex(i + 1, j + 1)]; };
        for (int r = 0; r < kCells; ++r) {
            for (int col = 0; col < kCells; ++col) {
                c.values[r * kCells + col] = {at(col, r), at(col + 1, r) - at(col, r),
                                              at(col, r + 1), at(col + 1, r + 1) - at(col, r + 1)};
            }
        }
        // The two axes are one: s0, ds of a column are t0, dt of the row with its number.
        for (int k = 0; k < kCells; ++k) {
            c.lowerStep[2 * k] = s[k];
            c.lowerStep[2 * k + 1] = s[k + 1] - s[k];
        }
        for (int b = 0; b < kBuckets; ++b) {
            const double centre = b / 40.0;
            c.below[b] = 0;
            c.bound[b] = std::numeric_limits<double>::infinity();
            for (int k = 1; k <= kN - 2; ++k) {
                if (std::fabs(s[k] - centre) < 0.0125) {
                    c.bound[b] = s[k];
                } else if (s[k] < centre) {
                    ++c.below[b];
                }
            }
        }
        return c;
    }();
    return chart;
}

// Any v gives a cell 0 .. kCells - 1; it is v's cell where 0 <= v < 8.
inline int CellIndexOnAxis(const FastChart& chart, double v) {
    double scaled = v * 40 + 0.5;
    if (!(scaled < kBuckets - 1)) scaled = kBuckets - 1;
    if (scaled < 0) scaled = 0;
    const int b = static_cast<int>(scaled);
    return chart.below[b] + (v >= chart.bound[b] ? 1 : 0);
}

// On the chart proper: 0 <= x < 8 and 0 <= y < 8 (flag 1).
inline bool OnChart(double x, double y) {
    return x >= 0 && x < kAxis[kN - 1] && y >= 0 && y < kAxis[kN - 1];
}

// The bilinear interpolation in the cell of row and col, in the lookup's order.
inline double Interpolate(const FastChart& chart, int row, int col, double x, double y) {
    const CellValues& c = chart.values[row * kCells + col];
    const double s0 = chart.lowerStep[2 * col], ds = chart.lowerStep[2 * col + 1];
    const double t0 = chart.lowerStep[2 * row], dt = chart.lowerStep[2 * row + 1];
    const double e = c.g00 + c.dg0 * (x - s0) / ds;
    const double d = c.g01 + c.dg1 * (x - s0) / ds;
    return e + (d - e) * (y - t0) / dt;
}

// One lookup as ChartValues gives it.
inline double ChartValue(const FastChart& chart, const InfluenceTableData& table, double x,
                         double y, double lineTolerance) {
    if (OnChart(x, y)) {
        return Interpolate(chart, CellIndexOnAxis(chart, y), CellIndexOnAxis(chart, x), x, y);
    }
    if (std::fabs(y) >= lineTolerance) return 0;
    double value;
    Long flag;
    LookupInfluenceTable(x, y, table, value, flag);
    return value;
}

#if defined(TORVEL_X86_KERNELS)
#define TORVEL_AVX2 __attribute__((target("avx2")))

TORVEL_AVX2 inline void Transpose(__m256d* m) {
    const __m256d a = _mm256_unpacklo_pd(m[0], m[1]);
    const __m256d b = _mm256_unpackhi_pd(m[0], m[1]);
    const __m256d c = _mm256_unpacklo_pd(m[2], m[3]);
    const __m256d d = _mm256_unpackhi_pd(m[2], m[3]);
    m[0] = _mm256_permute2f128_pd(a, c, 0x20);
    m[1] = _mm256_permute2f128_pd(b, d, 0x20);
    m[2] = _mm256_permute2f128_pd(a, c, 0x31);
    m[3] = _mm256_permute2f128_pd(b, d, 0x31);
}

TORVEL_AVX2 inline __m256d OnAxis(__m256d v) {
    return _mm256_and_pd(_mm256_cmp_pd(v, _mm256_setzero_pd(), _CMP_GE_OQ),
                         _mm256_cmp_pd(v, _mm256_set1_pd(kAxis[kN - 1]), _CMP_LT_OQ));
}

// The axis part of the lookups at a list of values: the cell as a byte offset into the cell
// values (of its row or of its column), v minus its start and the cell's width. The offsets,
// ready when a pass starts, let the loads of the cell values start at once.
constexpr int kColumnStride = sizeof(CellValues);
constexpr int kRowStride = kCells * kColumnStride;

struct AxisParts {
    alignas(32) int cell[kH51MaxContourPoints + 8];
    alignas(32) double offset[kH51MaxContourPoints + 8];
    alignas(32) double width[kH51MaxContourPoints + 8];
};

// CellIndexOnAxis of four values, off the axis any cell. Every axis value a, the double nearest
// n / 10, times 10 rounds to n (the tests check them all), and rounding keeps order: with
// w = v * 10 rounded, v >= a gives w >= n and v < a gives w <= n. So w > n puts v at or above a
// and w < n below it; only a whole w needs the comparison with a itself.
TORVEL_AVX2 inline __m128i CellsOnAxis4(const FastChart& chart, const double* v) {
    const __m256d x = _mm256_load_pd(v);
    const __m256d w =
        _mm256_min_pd(_mm256_max_pd(_mm256_mul_pd(x, _mm256_set1_pd(10)), _mm256_setzero_pd()),
                      _mm256_set1_pd(100));
    const __m256d whole = _mm256_floor_pd(w);
    const __m128i f = _mm256_cvttpd_epi32(whole);
    // Axis values up to f: f of them to 0.6, one per two tenths beyond, 23 from 4.0 on.
    __m128i cell =
        _mm_min_epi32(_mm_min_epi32(f, _mm_srli_epi32(_mm_add_epi32(f, _mm_set1_epi32(6)), 1)),
                      _mm_set1_epi32(kCells - 1));
    if (_mm256_movemask_pd(_mm256_cmp_pd(w, whole, _CMP_EQ_OQ)) != 0) {
        alignas(16) int lanes[4];
        _mm_store_si128(reinterpret_cast<__m128i*>(lanes), cell);
        for (int k = 0; k < 4; ++k) {
            if (w[k] == whole[k]) lanes[k] = CellIndexOnAxis(chart, v[k]);
        }
        cell = _mm_load_si128(reinterpret_cast<const __m128i*>(lanes));
    }
    return cell;
}

// The axis parts of v[k .. k + 3], the cells as offsets of stride bytes each.
TORVEL_AVX2 inline void FillAxisGroup(const FastChart& chart, const double* v, int k, int stride,
                                      AxisParts& a) {
    const double* p = chart.lowerStep.data();
    const __m128i cell = CellsOnAxis4(chart, v + k);
    _mm_store_si128(reinterpret_cast<__m128i*>(a.cell + k),
                    _mm_mullo_epi32(cell, _mm_set1_epi32(stride)));
    // The cells' start and width pairs straight from the register: a gather costs more. The
    // pairs' byte offsets leave it two lanes at a time.
    const __m128i pairs = _mm_slli_epi32(cell, 4);
    const std::uint64_t first = static_cast<std::uint64_t>(_mm_cvtsi128_si64(pairs));
    const std::uint64_t second = static_cast<std::uint64_t>(_mm_extract_epi64(pairs, 1));
    const char* b = reinterpret_cast<const char*>(p);
    auto at = [b](std::uint64_t offset) {
        return reinterpret_cast<const double*>(b + static_cast<std::uint32_t>(offset));
    };
    const __m256d lo = _mm256_insertf128_pd(_mm256_castpd128_pd256(_mm_load_pd(at(first))),
                                            _mm_load_pd(at(second)), 1);
    const __m256d hi = _mm256_insertf128_pd(_mm256_castpd128_pd256(_mm_load_pd(at(first >> 32))),
                                            _mm_load_pd(at(second >> 32)), 1);
    _mm256_store_pd(a.offset + k, _mm256_sub_pd(_mm256_load_pd(v + k), _mm256_unpacklo_pd(lo, hi)));
    _mm256_store_pd(a.width + k, _mm256_unpackhi_pd(lo, hi));
}

// The axis parts of v[0 .. count - 1], reading v up to the next multiple of 4. Returns whether
// all of v[0 .. count - 1] lie on the axis, 0 <= v < 8.
TORVEL_AVX2 bool FillAxisParts(const FastChart& chart, const double* v, int count, int stride,
                               AxisParts& a) {
    __m256d all = _mm256_castsi256_pd(_mm256_set1_epi64x(-1));
    int k = 0;
    for (; k + 4 <= count; k += 4) {
        FillAxisGroup(chart, v, k, stride, a);
        all = _mm256_and_pd(all, OnAxis(_mm256_load_pd(v + k)));
    }
    bool on = _mm256_movemask_pd(all) == 0xf;
    if (k < count) FillAxisGroup(chart, v, k, stride, a);
    for (; k < count; ++k) on = on && v[k] >= 0 && v[k] < kAxis[kN - 1];
    return on;
}

// FillAxisParts of the points of a contour, kept for the sets used lately: the wheels of a
// layout at angle 0 that lie across from each other share their points' t to the bit, the
// single wheels of a superposition at one thickness do, and at angle 0 the wheels of each row of
// the gear meet the same sets again at every position of the search. The sets go to a pair of
// entries by a few of their points; a set replaces the one of the pair used less lately.
struct PointPartsCache {
    static constexpr int kPairs = 16;  // a power of two
    struct Entry {
        int count = -1;
        bool on = false;
        unsigned used = 0;  // when last used
        alignas(32) double t[kH51MaxContourPoints + 4];
        AxisParts parts;
    };
    Entry entries[kPairs][2];
    unsigned clock = 0;
};

// Picks the pair of a set: its count and its first, middle and last points.
std::uint64_t PointsKey(const double* t, int count) {
    auto bits = [](double v) { return std::bit_cast<std::uint64_t>(v); };
    std::uint64_t h =
        bits(t[0]) * 0x9e3779b97f4a7c15ULL + bits(t[count / 2]) * 0xbf58476d1ce4e5b9ULL +
        bits(t[count - 1]) * 0x94d049bb133111ebULL + static_cast<std::uint64_t>(count);
    return h ^ (h >> 29) ^ (h >> 47);
}

TORVEL_AVX2 const AxisParts& PointParts(const FastChart& chart, const double* t, int count,
                                        bool& on) {
    thread_local std::unique_ptr<PointPartsCache> kept;
    if (!kept) kept = std::make_unique<PointPartsCache>();
    PointPartsCache& cache = *kept;
    const std::size_t bytes = sizeof(double) * static_cast<std::size_t>(count);
    PointPartsCache::Entry* pair =
        cache.entries[PointsKey(t, count) & (PointPartsCache::kPairs - 1)];
    for (int k = 0; k < 2; ++k) {
        PointPartsCache::Entry& entry = pair[k];
        if (entry.count == count && std::memcmp(entry.t, t, bytes) == 0) {
            entry.used = ++cache.clock;
            on = entry.on;
            return entry.parts;
        }
    }
    PointPartsCache::Entry& entry = pair[0].used <= pair[1].used ? pair[0] : pair[1];
    entry.used = ++cache.clock;
    entry.count = count;
    std::memcpy(entry.t, t, bytes);
    entry.on = on = FillAxisParts(chart, t, count, kRowStride, entry.parts);
    return entry.parts;
}

TORVEL_AVX2 inline __m256d CellAt(const char* values, int offset) {
    return _mm256_load_pd(reinterpret_cast<const double*>(values + offset));
}

// e and d of Interpolate for four lookups: the cells' chart values at the sums of their rows'
// and columns' byte offsets, x - s0 and the columns' widths from the column pass.
TORVEL_AVX2 inline void AlongRows(const FastChart& chart, const int* rows, const int* cols,
                                  __m256d dx, __m256d width, __m256d& e, __m256d& d) {
    const char* v = reinterpret_cast<const char*>(chart.values.data());
    __m256d q[4] = {CellAt(v, rows[0] + cols[0]), CellAt(v, rows[1] + cols[1]),
                    CellAt(v, rows[2] + cols[2]), CellAt(v, rows[3] + cols[3])};
    Transpose(q);
    e = _mm256_add_pd(q[0], _mm256_div_pd(_mm256_mul_pd(q[1], dx), width));
    d = _mm256_add_pd(q[2], _mm256_div_pd(_mm256_mul_pd(q[3], dx), width));
}

// e + (d - e) (t - t0) / dt of Interpolate, t - t0 and dt taken from the point pass.
TORVEL_AVX2 inline __m256d Across(__m256d e, __m256d d, __m256d offset, __m256d width) {
    return _mm256_add_pd(e, _mm256_div_pd(_mm256_mul_pd(_mm256_sub_pd(d, e), offset), width));
}

// The values of the first n steps (n a multiple of 4) and the sum of ContourChartSum over them,
// in m order, as the values come; a start in another row than its end is interpolated again
// at once. t: the parts of the points, s: those of the steps' middles along the edge. masked:
// some point may lie off the chart; keep: the values are stored.
template <bool masked, bool keep>
TORVEL_AVX2 double ContourPassSum(const FastChart& chart, const InfluenceTableData& table,
                                  double lineTolerance, ContourLookups& c, const AxisParts& t,
                                  const AxisParts& s, int n, const double* flip) {
    const __m256d tolerance = _mm256_set1_pd(lineTolerance);
    const __m256d absMask = _mm256_castsi256_pd(_mm256_set1_epi64x(0x7fffffffffffffff));
    __m128d sum = _mm_setzero_pd();
    for (int m = 0; m + 4 <= n; m += 4) {
        __m256d atEnd = _mm256_setzero_pd(), atStart = _mm256_setzero_pd();
        __m256d onEnd, onStart;
        int redo = 0;
        bool any = true;
        if constexpr (masked) {
            const __m256d tEnd = _mm256_loadu_pd(c.t + m + 1);
            const __m256d tStart = _mm256_load_pd(c.t + m);
            const __m256d onX = OnAxis(_mm256_load_pd(c.x + m));
            onEnd = _mm256_and_pd(onX, OnAxis(tEnd));
            onStart = _mm256_and_pd(onX, OnAxis(tStart));
            const __m256d nearEnd =
                _mm256_cmp_pd(_mm256_and_pd(tEnd, absMask), tolerance, _CMP_NGE_UQ);
            const __m256d nearStart =
                _mm256_cmp_pd(_mm256_and_pd(tStart, absMask), tolerance, _CMP_NGE_UQ);
            redo = _mm256_movemask_pd(_mm256_or_pd(_mm256_andnot_pd(onEnd, nearEnd),
                                                   _mm256_andnot_pd(onStart, nearStart)));
            any = _mm256_movemask_pd(_mm256_or_pd(onEnd, onStart)) != 0;
        }
        if (any) {
            const __m128i rowEnd =
                _mm_loadu_si128(reinterpret_cast<const __m128i*>(t.cell + m + 1));
            const __m128i rowStart = _mm_load_si128(reinterpret_cast<const __m128i*>(t.cell + m));
            const __m128i sameRow = _mm_cmpeq_epi32(rowEnd, rowStart);
            const __m256d dx = _mm256_load_pd(s.offset + m);
            const __m256d ds = _mm256_load_pd(s.width + m);
            __m256d e, d;
            AlongRows(chart, t.cell + m + 1, s.cell + m, dx, ds, e, d);
            atEnd =
                Across(e, d, _mm256_loadu_pd(t.offset + m + 1), _mm256_loadu_pd(t.width + m + 1));
            const __m256d startOffset = _mm256_load_pd(t.offset + m);
            const __m256d startWidth = _mm256_load_pd(t.width + m);
            atStart = Across(e, d, startOffset, startWidth);
            if (_mm_movemask_ps(_mm_castsi128_ps(sameRow)) != 0xf) {
                AlongRows(chart, t.cell + m, s.cell + m, dx, ds, e, d);
                atStart = _mm256_blendv_pd(Across(e, d, startOffset, startWidth), atStart,
                                           _mm256_castsi256_pd(_mm256_cvtepi32_epi64(sameRow)));
            }
            if constexpr (masked) {
                atEnd = _mm256_and_pd(atEnd, onEnd);
                atStart = _mm256_and_pd(atStart, onStart);
            }
        }
        if (keep || (masked && redo != 0)) {
            _mm256_store_pd(c.atEnd + m, atEnd);
            _mm256_store_pd(c.atStart + m, atStart);
        }
        if (masked && redo != 0) {
            // Off the chart near the edge line: the continued table, one lookup at a time.
            for (unsigned lanes = static_cast<unsigned>(redo); lanes != 0; lanes &= lanes - 1) {
                const int k = m + std::countr_zero(lanes);
                c.atEnd[k] = ChartValue(chart, table, c.x[k], c.t[k + 1], lineTolerance);
                c.atStart[k] = ChartValue(chart, table, c.x[k], c.t[k], lineTolerance);
            }
            atEnd = _mm256_load_pd(c.atEnd + m);
            atStart = _mm256_load_pd(c.atStart + m);
        }
        const __m256d f = _mm256_loadu_pd(flip + m);  // the caller's array: any alignment
        const __m256d step = _mm256_sub_pd(_mm256_xor_pd(atEnd, f), _mm256_xor_pd(atStart, f));
        const __m128d lo = _mm256_castpd256_pd128(step);
        const __m128d hi = _mm256_extractf128_pd(step, 1);
        sum = _mm_add_sd(sum, lo);
        sum = _mm_add_sd(sum, _mm_unpackhi_pd(lo, lo));
        sum = _mm_add_sd(sum, hi);
        sum = _mm_add_sd(sum, _mm_unpackhi_pd(hi, hi));
    }
    return _mm_cvtsd_f64(sum);
}

bool HasAvx2() {
    static const bool avx2 = __builtin_cpu_supports("avx2");
    return avx2;
}
#endif

}  // namespace

bool IsStandardInfluenceTable(const InfluenceTableData& table) {
    return std::memcmp(table.data(), kTable.data(), sizeof(double) * kTable.size()) == 0;
}

namespace {

// The sum of ContourChartSum; keep: the values of the lookups too.
double ChartPass(const InfluenceTableData& table, double lineTolerance, ContourLookups& c,
                 const double* flip, bool keep) {
    const int n = c.count;
    if (n < 0 || n > kH51MaxContourPoints) RaiseError(kErrSubscript);
    const FastChart& chart = Chart();
    int done = 0;  // steps summed
    double sum = 0;
#if defined(TORVEL_X86_KERNELS)
    if (HasAvx2()) {
        done = n - n % 4;
        for (int k = n + 1; k < n + 4; ++k) c.t[k] = 0;  // the point pass reads up to t[n + 3]
        bool tOn;
        const AxisParts& t = PointParts(chart, c.t, done + 1, tOn);
        // A contour wholly on the chart needs no masks; near the edge line only a point off the
        // chart differs.
        AxisParts s;
        const bool on = FillAxisParts(chart, c.x, done, kColumnStride, s) && tOn;
        auto pass = on ? (keep ? ContourPassSum<false, true> : ContourPassSum<false, false>)
                       : (keep ? ContourPassSum<true, true> : ContourPassSum<true, false>);
        sum = pass(chart, table, lineTolerance, c, t, s, done, flip);
    }
#endif
    for (int m = done; m < n; ++m) {
        c.atEnd[m] = ChartValue(chart, table, c.x[m], c.t[m + 1], lineTolerance);
        c.atStart[m] = ChartValue(chart, table, c.x[m], c.t[m], lineTolerance);
        const double f1 = std::signbit(flip[m]) ? -c.atEnd[m] : c.atEnd[m];
        const double f0 = std::signbit(flip[m]) ? -c.atStart[m] : c.atStart[m];
        sum += f1 - f0;
    }
    return sum;
}

}  // namespace

void ContourChartValues(const InfluenceTableData& table, double lineTolerance, ContourLookups& c) {
    static const double kNoFlips[kH51MaxContourPoints] = {};
    ChartPass(table, lineTolerance, c, kNoFlips, true);
}

double ContourChartSum(const InfluenceTableData& table, double lineTolerance, ContourLookups& c,
                       const double* flip) {
    return ChartPass(table, lineTolerance, c, flip, false);
}

}  // namespace torvel
