// The contour lookups of the edge chart against single lookups, and the contour sums of the
// H-51 engine against a plain scalar sum of the same formula, bit for bit.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <random>
#include <vector>

#include "engine/edge_stress.h"

namespace torvel {
namespace {

constexpr double kLineTolerance = 1e-5;

std::uint64_t Bits(double v) {
    return std::bit_cast<std::uint64_t>(v);
}

// The single lookup with the engine's rule: off the chart 0, except near the edge line.
double PlainChartValue(const InfluenceTableData& table, double x, double y) {
    double value;
    Long flag;
    LookupInfluenceTable(x, y, table, value, flag);
    return flag >= 2 && std::fabs(y) >= kLineTolerance ? 0 : value;
}

// The contour sum written out: each step's end value less its start value, the two negated
// where the step's sign bit is set, added in step order.
double PlainContourSum(const InfluenceTableData& table, const ContourLookups& c,
                       const double* flip) {
    double plain = 0;
    for (int m = 0; m < c.count; ++m) {
        double f1 = PlainChartValue(table, c.x[m], c.t[m + 1]);
        double f0 = PlainChartValue(table, c.x[m], c.t[m]);
        if (std::signbit(flip[m])) {
            f1 = -f1;
            f0 = -f0;
        }
        plain += f1 - f0;
    }
    return plain;
}

// The axis values with their neighbours, the borders of the axis cells' guesses, points just
// off the edge line and beyond the chart.
std::vector<double> AwkwardValues() {
    const double axis[] = {0,   0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.8, 1.0, 1.2, 1.4, 1.6, 1.8,
                           2.0, 2.2, 2.4, 2.6, 2.8, 3.0, 3.2, 3.4, 3.6, 3.8, 4.0, 8.0};
    const double inf = std::numeric_limits<double>::infinity();
    std::vector<double> values;
    for (double a : axis) {
        values.push_back(a);
        values.push_back(std::nextafter(a, inf));
        values.push_back(std::nextafter(a, -inf));
    }
    for (int k = 0; k <= 170; ++k) {
        const double border = k / 40.0 + 0.0125;
        values.push_back(border);
        values.push_back(std::nextafter(border, inf));
        values.push_back(std::nextafter(border, -inf));
    }
    for (double v : {-0.0, -1e-6, -9.99e-6, -1e-5, -0.3, 5.0, 7.999, 9.5, 100.0, 0.05, 0.7}) {
        values.push_back(v);
    }
    return values;
}

void ExpectAsSingleLookups(const InfluenceTableData& table, ContourLookups& c) {
    ContourChartValues(table, kLineTolerance, c);
    for (int m = 0; m < c.count; ++m) {
        EXPECT_EQ(Bits(c.atEnd[m]), Bits(PlainChartValue(table, c.x[m], c.t[m + 1])))
            << c.x[m] << ", " << c.t[m + 1];
        EXPECT_EQ(Bits(c.atStart[m]), Bits(PlainChartValue(table, c.x[m], c.t[m])))
            << c.x[m] << ", " << c.t[m];
    }
}

TEST(ContourChartValues, AwkwardAndRandomPointsAsSingleLookups) {
    InfluenceTableData table;
    LoadInfluenceTable(table);
    const std::vector<double> awkward = AwkwardValues();
    std::mt19937 random(4);
    std::uniform_real_distribution<double> anywhere(-1, 10);
    std::uniform_int_distribution<std::size_t> pick(0, awkward.size() - 1);
    // Full batches, and counts that leave one to three steps after the last four.
    for (int count : {kH51MaxContourPoints, 1, 3, 6, 151}) {
        for (int round = 0; round < 40; ++round) {
            ContourLookups c;
            c.count = count;
            for (int m = 0; m <= count; ++m) {
                const bool odd = round % 2 == 1;
                c.t[m] = odd ? awkward[pick(random)] : anywhere(random);
                if (m < count) c.x[m] = odd ? std::fabs(awkward[pick(random)]) : anywhere(random);
            }
            ExpectAsSingleLookups(table, c);
        }
    }
}

TEST(ContourChartValues, StepsWithinOneCellAndAlongTheEdgeLine) {
    InfluenceTableData table;
    LoadInfluenceTable(table);
    ContourLookups c;
    c.count = kH51MaxContourPoints;
    for (int m = 0; m <= c.count; ++m) {
        c.t[m] = m < 40 ? 1.25 + m * 1e-4 : m < 80 ? 1e-6 * (m % 3 - 1) : 0.01 * m;
        if (m < c.count) c.x[m] = m < 120 ? 2.31 : 4.5 + m;
    }
    ExpectAsSingleLookups(table, c);
}

// Values whose tenfold rounds to a whole number, on and off the axis (0.7, 8.5), with their
// neighbours a few units in the last place away, as x and as t.
TEST(ContourChartValues, PointsWhoseTenfoldIsWhole) {
    InfluenceTableData table;
    LoadInfluenceTable(table);
    // Each axis value a, the double nearest n / 10, times 10 rounds back to n: the lookups of
    // four points at a time find the cell by that.
    const double axis[] = {0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.8, 1.0, 1.2, 1.4, 1.6, 1.8,
                           2.0, 2.2, 2.4, 2.6, 2.8, 3.0, 3.2, 3.4, 3.6, 3.8, 4.0};
    for (double a : axis) EXPECT_EQ(a * 10, std::round(a * 10)) << a;
    const double inf = std::numeric_limits<double>::infinity();
    std::vector<double> values;
    for (int n = 0; n <= 85; ++n) {
        double up = n / 10.0, down = n / 10.0;
        values.push_back(up);
        for (int k = 0; k < 4; ++k) {
            up = std::nextafter(up, inf);
            down = std::nextafter(down, -inf);
            values.push_back(up);
            values.push_back(down);
        }
    }
    // Every other round wholly on the chart, clear of the edge line.
    std::vector<double> onChart;
    for (double v : values) {
        if (v >= 1e-3 && v < 8) onChart.push_back(v);
    }
    std::mt19937 random(10);
    std::uniform_real_distribution<double> anywhere(1e-3, 8);
    for (int round = 0; round < 60; ++round) {
        const std::vector<double>& from = round % 2 == 0 ? onChart : values;
        std::uniform_int_distribution<std::size_t> pick(0, from.size() - 1);
        ContourLookups c;
        c.count = kH51MaxContourPoints;
        for (int m = 0; m <= c.count; ++m) {
            c.t[m] = round % 3 == 0 ? anywhere(random) : from[pick(random)];
            if (m < c.count) c.x[m] = round % 3 == 1 ? anywhere(random) : from[pick(random)];
        }
        ExpectAsSingleLookups(table, c);
    }
}

// The sum over the steps of f1 - f0, both negated where the flip has its sign bit, in step
// order, against the same sum of single lookups; contours on and off the chart.
TEST(ContourChartSum, AsTheSumOfSingleLookups) {
    InfluenceTableData table;
    LoadInfluenceTable(table);
    std::mt19937 random(18);
    std::uniform_real_distribution<double> onChart(0.01, 7.99), anywhere(-1, 10);
    std::bernoulli_distribution negative(0.3);
    for (int count : {kH51MaxContourPoints, 148, 7, 2}) {
        for (int round = 0; round < 20; ++round) {
            ContourLookups c;
            c.count = count;
            double flip[kH51MaxContourPoints];
            for (int m = 0; m <= count; ++m) {
                c.t[m] = round % 4 == 3 ? anywhere(random) : onChart(random);
                if (m < count) {
                    c.x[m] = onChart(random);
                    flip[m] = negative(random) ? -0.0 : 0.0;
                }
            }
            // The same points into the slab a second time with other points along the edge,
            // as for wheels across from each other.
            for (int again = 0; again < 2; ++again) {
                if (again == 1) {
                    for (int m = 0; m < count; ++m) c.x[m] = onChart(random);
                }
                EXPECT_EQ(Bits(ContourChartSum(table, kLineTolerance, c, flip)),
                          Bits(PlainContourSum(table, c, flip)))
                    << count << " steps, round " << round << ", again " << again;
            }
        }
    }
}

// Many sets of points into the slab in turn, each met again after the others, among them sets
// that differ from another in one point only (the first, middle and last points the same).
TEST(ContourChartSum, SetsOfPointsMetAgainAfterOthers) {
    InfluenceTableData table;
    LoadInfluenceTable(table);
    std::mt19937 random(77);
    std::uniform_real_distribution<double> onChart(0.01, 7.99);
    constexpr int kSets = 60;
    const int count = kH51MaxContourPoints;
    std::vector<ContourLookups> sets(kSets);
    for (int k = 0; k < kSets; ++k) {
        ContourLookups& c = sets[k];
        c.count = count;
        for (int m = 0; m <= count; ++m) {
            c.t[m] = k % 2 == 1 ? sets[k - 1].t[m] : onChart(random);
            if (m < count) c.x[m] = onChart(random);
        }
        if (k % 2 == 1) c.t[count / 3] = onChart(random);
    }
    double flip[kH51MaxContourPoints] = {};
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < kSets; ++i) {
            const int k = round == 1 ? kSets - 1 - i : (i * 7 + round) % kSets;
            EXPECT_EQ(Bits(ContourChartSum(table, kLineTolerance, sets[k], flip)),
                      Bits(PlainContourSum(table, sets[k], flip)))
                << "set " << k << ", round " << round;
        }
    }
}

// Contours wholly on the chart that reach its ends: points and middles at 0, on the axis values
// and just below them, and just below 8, where the first and the last cells of both axes are
// used; each point into the slab also lies in another row than its neighbour's.
TEST(ContourChartSum, ContoursAtTheEndsOfTheChart) {
    InfluenceTableData table;
    LoadInfluenceTable(table);
    const double inf = std::numeric_limits<double>::infinity();
    const double ends[] = {
        0,   std::nextafter(0.1, -inf), 0.1, 0.05, 3.95, std::nextafter(4.0, -inf), 4.0,
        6.5, std::nextafter(8.0, -inf)};
    constexpr int kEnds = sizeof(ends) / sizeof(ends[0]);
    for (int count : {kH51MaxContourPoints, 8}) {
        for (int shift = 0; shift < kEnds; ++shift) {
            ContourLookups c;
            c.count = count;
            double flip[kH51MaxContourPoints];
            for (int m = 0; m <= count; ++m) {
                c.t[m] = ends[(m + shift) % kEnds];
                if (m < count) {
                    c.x[m] = ends[(3 * m + shift) % kEnds];
                    flip[m] = m % 3 == 0 ? -0.0 : 0.0;
                }
            }
            EXPECT_EQ(Bits(ContourChartSum(table, kLineTolerance, c, flip)),
                      Bits(PlainContourSum(table, c, flip)))
                << count << " steps, shift " << shift;
            ExpectAsSingleLookups(table, c);
        }
    }
}

// The contour sum of wheel k at angle g, as the engine forms it one lookup at a time.
double PlainWheelSum(const H51EngineState& e, int k, int g) {
    const double gamma = e.Angle[g];
    double x0, y0;
    if (std::fabs(gamma) <= 1e-7) {
        x0 = -(e.XA[static_cast<int>(e.NA2)] + e.DeltaL);
        y0 = -(e.Alpha + e.YC[1]);
    } else {
        x0 = -(e.Beta + e.XA[1]);
        y0 = e.WheelYPos[static_cast<int>(e.NC2)] + e.DeltaL;
    }
    const double cosG = std::cos(gamma), sinG = std::sin(gamma);
    const auto toSlab = [&](double x, double y, double& s, double& t) {
        s = (x - x0) * cosG - (y - y0) * sinG;
        t = (x - x0) * sinG + (y - y0) * cosG;
    };
    const double xk = e.WheelXPos[k], yk = e.WheelYPos[k];
    double sp, tp;
    toSlab(xk + e.Beta, yk, sp, tp);
    double sum = 0;
    for (int m = 1; m <= e.NPT; ++m) {
        double sc, tc;
        toSlab(xk + e.ContourAcross[m], yk + e.ContourAlong[m], sc, tc);
        const double sm = (sp + sc) / 2;
        double f1 = PlainChartValue(e.InfluenceTable, std::fabs(sm), tc);
        double f0 = PlainChartValue(e.InfluenceTable, std::fabs(sm), tp);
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

TEST(H51ContourSums, RandomLayoutsOfOneToTwentyFourWheels) {
    std::mt19937 random(51);
    std::uniform_real_distribution<double> spacing(8, 70), thickness(6, 30), k(50, 500),
        offset(0, 40);
    std::uniform_int_distribution<int> count(1, 3), inGroup(1, 2);
    auto engine = std::make_unique<H51EngineState>();
    int layouts = 0;
    while (layouts < 30) {
        H51Input rec;
        rec.XNA = count(random);
        rec.XNB = inGroup(random);
        rec.XNC = count(random);
        rec.XND = inGroup(random);
        const double wheels = rec.XNA * rec.XNB * rec.XNC * rec.XND;
        if (wheels > 24) continue;
        ++layouts;
        rec.H = thickness(random);
        rec.K = k(random);
        rec.NGAMMA = 2;
        rec.P = 180;
        rec.G = 36000 * wheels;
        rec.SA = spacing(random);
        rec.SB = spacing(random);
        rec.SC = spacing(random);
        rec.SD = spacing(random);
        rec.DELTA = layouts % 3 == 0 ? 0 : offset(random);
        RunH51(*engine, rec);
        ASSERT_EQ(engine->NW, wheels);
        for (int g = 1; g <= 2; ++g) {
            for (int w = 1; w <= engine->NW; ++w) {
                EXPECT_EQ(Bits(engine->WheelSum(w, g)), Bits(PlainWheelSum(*engine, w, g)))
                    << "layout " << layouts << " wheel " << w << " angle " << g;
            }
        }
    }
}

}  // namespace
}  // namespace torvel
