// Program-wide run state of the rigid interior-stress engine: the set-up of the current gear,
// the thickness iteration, the maximum-moment search and the rows of the detail report.
#pragma once

#include <string>

#include "model/records.h"
#include "support/arrays.h"
#include "support/numeric.h"

namespace torvel {

enum class RigidRunMode : Integer {
    Iterate,  // ACN and PCA thickness design: find the thickness
    Fixed,    // stress at the evaluation thickness
};

struct RigidRunState {
    RigidRunMode RunMode = RigidRunMode::Iterate;
    Array1<Double, 1, kSubgradeRows> KValue;  // subgrade modulus of each row [pci]

    // The gear as the run set it up.
    std::string AircraftName;
    Integer NW = 0;                                   // number of wheels
    Array1<Single, 0, kMaxGearTires> StartX, StartY;  // after the reference-wheel shift [in]
    Array1<Double, 0, kMaxGearTires> RelX, RelY;      // moved by the search [in]
    Double GrossWeightKg = 0;                         // [kg]
    Double WheelLoadKN = 0;                           // load of one wheel [kN]
    Double ContactAreaWheel = 0;                      // [in^2]
    Double PressurePsi = 0;                           // [psi]
    Double RigidWheelLoad = 0;                        // [lb]

    // The configuration being evaluated.
    Integer Row = 0;  // subgrade row 1 to 4
    Double H = 0;     // slab thickness [in]
    Double L = 0;     // radius of relative stiffness [in]
    Double A = 0;     // contact ellipse semi-axis along the longitudinal coordinate [l]
    Double B = 0;     // semi-axis along the lateral coordinate [l]

    // Bracket of the thickness iteration, kept between calls.
    Double ThinT = 0, ThickT = 0;          // [in]
    Double ThinValue = 0, ThickValue = 0;  // [lb]
    Integer IterationFlag = 0;             // -1 go on, 0 stop
    Integer IterationCount = 0;

    // Maximum-moment search.
    Array1<Double, 0, kMaxGearTires> Theta;                  // direction of each wheel [rad]
    Array2<Double, 1, 2, 0, kMaxGearTires> WheelPassMoment;  // passes 1 and 2 [in^2]
    Array1<Double, 1, 9> Mp;                                 // total moment of each pass [in^2]
    Double Alpha = 0;                                        // direction parameter [rad]
    Integer Pass = 0;
    Integer ExtraSteps = 0;     // steps of the current line search beyond its three points
    Double OffX = 0, OffY = 0;  // coordinate of wheel 1 at the point found [in]
    // Twice the last wheel removed by the cutoff (never reset) and twice the last wheel
    // clipped by it (the wheel count when none was).
    Array1<Long, 1, kSubgradeRows> CutMark, ClipMark;

    // Rows of the detail report.
    Array1<Double, 1, kSubgradeRows> ReportThickness;        // [in]
    Array1<Double, 1, kSubgradeRows> ReportStiffnessRadius;  // [cm]
    Array1<Double, 1, kSubgradeRows> ReportACN;
};

}  // namespace torvel
