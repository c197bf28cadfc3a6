// Program-wide working state of the flexible engine: its run record with the CBR design
// curve, and the depth bracket of the thickness iteration. Both persist from run to run.
#pragma once

#include <string>

#include "support/arrays.h"
#include "support/numeric.h"

namespace torvel {

inline constexpr int kDesignCurveRows = 180;
inline constexpr int kMaxFlexibleWheels = 32;

struct FlexibleRunDataRecord {
    // The CBR design curve, rows 1 to 180 (row 0 is not part of it).
    Array1<Double, 0, kDesignCurveRows> DesignCurveCBRRatio;    // CBR/p
    Array1<Double, 0, kDesignCurveRows> DesignCurveDepthRatio;  // t / sqrt(A)
    // Text buffer of the flexible detail report; the edge-stress design builds its report here too.
    std::string OutputDetailsText;
    // Wheels 1 to FlexWheelCount: cm and MPa after preparation, inches and psi in the run.
    Array1<Double, 0, kMaxFlexibleWheels> FlexWheelLateral;
    Array1<Double, 0, kMaxFlexibleWheels> FlexWheelLongitudinal;
    Array1<Double, 0, kMaxFlexibleWheels> FlexWheelRadius;
    Array1<Double, 0, kMaxFlexibleWheels> FlexWheelPressure;
    Array1<Double, 0, kMaxFlexibleWheels> FlexWheelPressureKPa;  // [kPa]
    std::string FlexAircraftName;
    Integer FlexWheelCount = 0;
    // The evaluation grid: cm after preparation, origins and steps in inches in the run.
    Double LateralGridPoints = 0;
    Double LongitudinalGridPoints = 0;
    Double LateralGridEnd = 0;
    Double LongitudinalGridEnd = 0;
    Double LateralGridOrigin = 0;
    Double LongitudinalGridOrigin = 0;
    Double LateralGridStep = 0;
    Double LongitudinalGridStep = 0;
    Integer LateralPointCount = 0;
    Integer LongitudinalPointCount = 0;
    Integer LoadSetCount = 0;        // sets of mass and tire pressure, always 1
    Double FlexMassKg = 0;           // [kg]
    Double FlexTirePressureKPa = 0;  // [kPa]
    Double FlexPcntOnMainGears = 0;  // [percent]
    Double FlexNMainGears = 0;       // [count]
    // Result rows 1 to 4.
    Array1<Double, 0, 4> SubgradeTargetCBR;
    Double FlexAlpha = 0;
    // The last run's alpha was 0 or less (too few coverages for the method): nothing designed.
    bool AlphaOutOfRange = false;
    Integer ReportCoverages = 0;              // coverages printed in the report
    Array1<Double, 0, 4> SubgradeESWLKg;      // [kg]
    Array1<Double, 0, 4> SubgradeCBRAtDepth;  // CBR needed at the final depth
    Array1<Double, 0, 4> SubgradeDepthCm;     // [cm] thickness
    Array1<Double, 0, 4> SubgradeACN;
};

// The bracket of the thickness iteration, kept between estimates.
struct DepthBracketRecord {
    Double ShallowCBR = 0;
    Double ShallowDepth = 0;  // [in]
    Double DeepCBR = 0;
    Double DeepDepth = 0;  // [in]
};

}  // namespace torvel
