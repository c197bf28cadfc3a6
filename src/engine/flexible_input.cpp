// The CBR design curve and the preparation of the flexible run record.
#include <algorithm>

#include "engine/flexible.h"
#include "support/runtime_error.h"
#include "support/text_format.h"
#include "support/units.h"

namespace torvel {

namespace {

// CBR/p against t / sqrt(A), rows 1 to 180.
constexpr double kCurveCBRRatio[kDesignCurveRows] = {
    1.33,    1,      0.98,    0.96,   0.94,    0.92,   0.9,      0.88,    0.86,     0.84,
    0.82,    0.8,    0.78,    0.76,   0.74,    0.72,   0.7,      0.68,    0.66,     0.64,
    0.62,    0.6,    0.59,    0.58,   0.57,    0.56,   0.55,     0.54,    0.53,     0.52,
    0.51,    0.5,    0.49,    0.48,   0.47,    0.46,   0.45,     0.44,    0.43,     0.42,
    0.41,    0.4,    0.39,    0.38,   0.37,    0.36,   0.35,     0.34,    0.33,     0.32,
    0.31,    0.3,    0.29,    0.28,   0.27,    0.26,   0.25,     0.24,    0.23,     0.22,
    0.21,    0.2,    0.195,   0.19,   0.185,   0.18,   0.175,    0.17,    0.165,    0.16,
    0.155,   0.15,   0.145,   0.14,   0.135,   0.13,   0.125,    0.12,    0.115,    0.11,
    0.105,   0.1,    0.098,   0.096,  0.094,   0.092,  0.09,     0.088,   0.086,    0.084,
    0.082,   0.08,   0.078,   0.076,  0.074,   0.072,  0.07,     0.068,   0.066,    0.064,
    0.062,   0.06,   0.059,   0.058,  0.057,   0.056,  0.055,    0.054,   0.053,    0.052,
    0.051,   0.05,   0.049,   0.048,  0.047,   0.046,  0.045,    0.044,   0.043,    0.042,
    0.041,   0.04,   0.039,   0.038,  0.037,   0.036,  0.034,    0.032,   0.03,     0.029,
    0.028,   0.027,  0.026,   0.025,  0.024,   0.023,  0.022,    0.021,   0.02,     0.019,
    0.018,   0.017,  0.016,   0.015,  0.014,   0.013,  0.012,    0.011,   0.01,     0.009,
    0.008,   0.007,  0.0065,  0.006,  0.0055,  0.005,  0.0045,   0.004,   0.0035,   0.003,
    0.0025,  0.002,  0.00175, 0.0015, 0.00125, 0.001,  0.000875, 0.00075, 0.000625, 0.0005,
    0.00045, 0.0004, 0.00035, 0.0003, 0.00025, 0.0002, 0.00015,  0.0001,  5e-5,     1e-12};

// Paired row by row with the CBR/p table above: row 1 puts 1.33 at ratio 0, row 180 puts 1e-12 at
// ratio 1000. The lookup needs these ratios strictly rising, because it divides by the gap between
// neighbouring rows, and needs the CBR/p values above zero, because it takes their logarithms.
constexpr double kCurveDepthRatio[kDesignCurveRows] = {
    0,     0.048, 0.05,     0.055,    0.06,    0.061,    0.065, 0.07,  0.078, 0.08,   0.085, 0.099,
    0.1,   0.103, 0.11,     0.118,    0.12,    0.127,    0.13,  0.14,  0.15,  0.158,  0.164, 0.168,
    0.17,  0.178, 0.18,     0.185,    0.19,    0.194,    0.2,   0.205, 0.21,  0.218,  0.22,  0.23,
    0.24,  0.242, 0.25,     0.255,    0.26,    0.27,     0.278, 0.287, 0.297, 0.302,  0.312, 0.321,
    0.33,  0.342, 0.355,    0.37,     0.38,    0.395,    0.41,  0.428, 0.44,  0.46,   0.48,  0.5,
    0.521, 0.55,  0.56,     0.572,    0.59,    0.601,    0.62,  0.63,  0.65,  0.67,   0.69,  0.708,
    0.728, 0.742, 0.765,    0.785,    0.815,   0.84,     0.87,  0.9,   0.93,  0.958,  0.97,  0.985,
    1,     1.02,  1.032,    1.045,    1.065,   1.08,     1.1,   1.115, 1.13,  1.15,   1.178, 1.19,
    1.21,  1.23,  1.25,     1.27,     1.29,    1.318,    1.331, 1.34,  1.355, 1.37,   1.382, 1.4,
    1.412, 1.43,  1.445,    1.46,     1.475,   1.495,    1.513, 1.53,  1.55,  1.57,   1.59,  1.612,
    1.632, 1.65,  1.678,    1.71,     1.73,    1.76,     1.82,  1.881, 1.95,  1.985,  2.023, 2.063,
    2.105, 2.149, 2.197,    2.247,    2.298,   2.358,    2.42,  2.486, 2.557, 2.635,  2.72,  2.813,
    2.915, 3.029, 3.157,    3.302,    3.468,   3.66,     3.888, 4.162, 4.321, 4.501,  4.704, 4.938,
    5.208, 5.528, 5.913,    6.39,     7.007,   7.837,    8.381, 9.056, 9.924, 11.098, 11.87, 12.82,
    14.05, 15.7,  16.27518, 16.93855, 17.7171, 18.65155, 22,    29,    39,    56,     90,    1000};

// The default grid along one axis: from 0 to half the largest coordinate in 10 points.
void DefaultAxis(const Array1<Double, 0, kMaxFlexibleWheels>& coordinate, Integer wheels,
                 Double& end, Double& origin, Double& points, Double& step) {
    // Starting the maximum at 0 means negative coordinates never count. If no wheel has a positive
    // coordinate, the end and the step are both 0 and the ten points coincide at the origin.
    end = 0;
    for (int i = 1; i <= wheels; ++i) end = std::max(end, coordinate[i]);
    origin = 0;
    points = 10;
    // Ten points leave nine gaps. A largest coordinate of 180 gives a step of 10 and a last point
    // at 90, while the end still holds the full 180.
    step = end / 2 / 9;
}

}  // namespace

// Must run before any curve lookup, which reads the copy in the run record and not the constants.
// The record counts rows from 1, the constants from 0.
void InitCBRCurveTables(ProgramState& state) {
    FlexibleRunDataRecord& run = state.FlexibleRunData;
    for (int row = 1; row <= kDesignCurveRows; ++row) {
        run.DesignCurveCBRRatio[row] = kCurveCBRRatio[row - 1];
        run.DesignCurveDepthRatio[row] = kCurveDepthRatio[row - 1];
    }
}

// Turns the gear's inches, pounds and psi into the cm, kg and kPa held by the run record at this
// stage.
void PrepareFlexibleInput(ProgramState& state) {
    const CurrentGearRecord& gear = state.CurrentGear;
    FlexibleRunDataRecord& run = state.FlexibleRunData;
    run.FlexAircraftName = gear.AircraftName;
    run.FlexWheelCount = gear.NTires;
    // The axes change names here: the gear's Y becomes lateral and its X longitudinal, for wheels
    // and grid alike. The default grid below reads these converted coordinates, so both loops have
    // to come first.
    for (int i = 1; i <= gear.NTires; ++i) run.FlexWheelLateral[i] = gear.WheelY[i] * kCmPerInch;
    for (int i = 1; i <= gear.NTires; ++i) {
        run.FlexWheelLongitudinal[i] = gear.WheelX[i] * kCmPerInch;
    }

    run.LateralGridPoints = gear.YGridPoints;
    run.LateralGridOrigin = gear.YGridOrigin * kCmPerInch;
    run.LateralGridEnd = gear.YGridMax * kCmPerInch;
    run.LongitudinalGridPoints = gear.XGridPoints;
    run.LongitudinalGridOrigin = gear.XGridOrigin * kCmPerInch;
    run.LongitudinalGridEnd = gear.XGridMax * kCmPerInch;
    // With a point count of 0 the divisor is -1; that step does not survive, since the default
    // axis below replaces it.
    run.LateralGridStep = Div(run.LateralGridEnd - run.LateralGridOrigin, gear.YGridPoints - 1);
    run.LongitudinalGridStep =
        Div(run.LongitudinalGridEnd - run.LongitudinalGridOrigin, gear.XGridPoints - 1);

    // A count of zero or less selects the default axis, which overwrites all four lateral values
    // set above. Each axis is decided separately, so one can keep the gear's grid while the other
    // falls back.
    if (!(gear.YGridPoints > 2e-20)) {
        DefaultAxis(run.FlexWheelLateral, gear.NTires, run.LateralGridEnd, run.LateralGridOrigin,
                    run.LateralGridPoints, run.LateralGridStep);
    }
    if (!(gear.XGridPoints > 2e-20)) {
        DefaultAxis(run.FlexWheelLongitudinal, gear.NTires, run.LongitudinalGridEnd,
                    run.LongitudinalGridOrigin, run.LongitudinalGridPoints,
                    run.LongitudinalGridStep);
    }
    // Taken after the fallback, so a defaulted axis gets the count 10 and not the gear's empty
    // one.
    run.LateralPointCount = CInt(run.LateralGridPoints);
    run.LongitudinalPointCount = CInt(run.LongitudinalGridPoints);

    run.FlexMassKg = gear.GrossWeight / kLbPerKg;
    run.LoadSetCount = 1;
    run.FlexPcntOnMainGears = gear.PcntOnMainGears;
    run.FlexNMainGears = gear.NMainGears;
    // Goes from psi through MPa to kPa: 200 psi becomes about 1379 kPa.
    run.FlexTirePressureKPa = gear.TirePressure / kPsiPerMPa * 1000;
}

// Interpolates the logarithm of CBR/p linearly over the depth ratio. lastPass comes back false
// only when a value was interpolated; a ratio of exactly 0, or one at or past the last row,
// returns the end value with true.
double DesignCurveCBROverP(const FlexibleRunDataRecord& run, double ratio, bool& lastPass) {
    const auto& c = run.DesignCurveCBRRatio;
    const auto& r = run.DesignCurveDepthRatio;
    lastPass = true;
    if (ratio == 0) return c[1];
    // Finds the first row whose ratio is strictly greater. Starting at 2 keeps row k - 1 valid,
    // and a ratio equal to a row gives that row's own value: ratio 1 stops at row 86 and returns
    // 0.094 from row 85.
    int k = 2;
    while (k <= kDesignCurveRows && !(r[k] > ratio)) ++k;
    if (k > kDesignCurveRows) return c[kDesignCurveRows];
    lastPass = false;
    // Halfway between two rows this yields their geometric mean: ratio 0.024 lies midway between 0
    // and 0.048, giving sqrt(1.33 * 1), about 1.153, where a straight line would give 1.165.
    double l =
        Log10(c[k - 1]) - (ratio - r[k - 1]) * (Log10(c[k - 1]) - Log10(c[k])) / (r[k] - r[k - 1]);
    // Keeps the power of ten inside the range of a double. With the built-in curve only a strongly
    // negative ratio, extrapolated beyond row 1, gets this far.
    if (l > 300) l = 300;
    return Pow(10, l);
}

}  // namespace torvel
