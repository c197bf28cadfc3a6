// The shared records of the program: the aircraft under evaluation, the evaluation inputs,
// the results, the mode and run flags and the display unit system. Values are held in
// English units; Units only changes what is shown and typed.
#pragma once

#include <string>

#include "support/arrays.h"
#include "support/numeric.h"

namespace torvel {

inline constexpr int kMaxGearTires = 56;  // tires of the current gear

// The aircraft under evaluation, a working copy of one library entry.
struct CurrentGearRecord {
    std::string AircraftName;
    Integer CurrentLibIndex = 0;              // slot in AircraftLibrary
    Double GrossWeight = 0;                   // [lb]
    Double PcntOnMainGears = 0;               // [percent] on all main gears together
    Double NMainGears = 0;                    // [count]
    Integer NTires = 0;                       // tires of the evaluated main gear, 1 to 56
    Array1<Single, 0, kMaxGearTires> WheelX;  // longitudinal coordinate [in]
    Array1<Single, 0, kMaxGearTires> WheelY;  // lateral coordinate [in]
    Double TirePressure = 0;                  // [psi]
    Double ContactArea = 0;                   // [in^2] as stored with the aircraft
    Double TireRadius = 0;                    // [in] contact radius of one tire
    Integer GearSymmetry = 0;                 // 1 to 4
    Double XGridOrigin = 0;                   // flexible evaluation grid along WheelX [in]
    Double XGridMax = 0;                      // [in]
    Double XGridPoints = 0;                   // [count]
    Double YGridOrigin = 0;                   // the same along WheelY [in]
    Double YGridMax = 0;                      // [in]
    Double YGridPoints = 0;                   // [count]
    Double LibraryAlpha = 0;                  // a positive value replaces the computed alpha
};

// The inputs of an evaluation apart from the gear.
struct EvaluationParametersRecord {
    Double SubgradeCBR = 0;             // 0 asks for the four standard subgrades
    Double SubgradeK = 0;               // [pci] 0 asks for the four standard subgrades
    Double EvaluationThickness = 0;     // [in]
    Double ConcreteFlexStrength = 0;    // [psi] 650 at aircraft load when 0
    Double RigidCutoff = 0;             // [radii of relative stiffness] 3.0 at load when 0
    Double AnnualDepartures = 0;        // [departures a year]
    Double PassToTrafficCycle = 0;      // P/TC [ratio]
    Double FlexiblePassToCoverage = 0;  // P/C [ratio]
    Double RigidPassToCoverage = 0;     // P/C [ratio]
    Double FlexibleCoverages = 0;       // [coverages in 20 years]
    Double RigidCoverages = 0;          // [coverages in 20 years]
    Double Coverages = 0;               // coverages of the running computation
    Double AlphaUsed = 0;               // alpha of the last flexible computation
    Long CriticalAircraftIndex = 0;     // aircraft-list row of the PCN critical aircraft
};

// What the engines and procedures produce. Rows 1 to 4 are the subgrade rows; 0 is unused.
struct PavementResultsRecord {
    Array1<Double, 0, 4> FlexibleACNResult;
    Array1<Double, 0, 4> CBRResult;
    Array1<Double, 0, 4> FlexibleThicknessResult;  // [in]
    Array1<Double, 0, 4> RigidACNResult;
    Array1<Double, 0, 4> KResult;               // [pci]
    Array1<Double, 0, 4> RigidThicknessResult;  // [in]
    Array1<Double, 0, 4> RigidStressResult;     // [MPa]
    Double FlexibleESWL = 0;                    // [lb] of flexible row 1
    Double CutoffRadius = 0;                    // [in]
    std::string FlexibleACNText;
    std::string RigidACNText;
    std::string ACNBatchText;
    std::string ThicknessText;
    std::string PCNText;
    std::string LifeText;
};

// Mode flags set from the mode options, and the options the engines follow: set by their
// click handlers, and so by every procedure that switches them.
struct ComputationModesRecord {
    bool ACNMode = false;
    bool PCNMode = false;
    bool MGWMode = false;
    bool StressMode = false;      // Int. Stress or Edge Stress
    bool IntStressMode = false;   // Int. Stress alone
    bool EdgeStressMode = false;  // Edge Stress alone
    bool TirePressureInput = false;
    bool PCAThicknessDesign = false;  // "PCA Thick" ticked
};

// Run and stop flags.
struct RunControlRecord {
    bool FlexibleComputing = false;
    bool RigidComputing = false;
    bool StopRequested = false;
};

// The display unit system: display value = held value x factor.
struct UnitSystem {
    bool Metric = false;
    Double LengthFactor = 1;
    std::string LengthUnit = "in";
    std::string LengthFormat = "#,##0.00";
    Double AreaFactor = 1;
    std::string AreaUnit = "in^2";
    std::string AreaFormat = "#,##0.0";
    Double WeightFactor = 1;
    std::string WeightUnit = "lbs";
    std::string WeightFormat = "#,###,##0";
    Double PressureFactor = 1;
    std::string PressureUnit = "psi";
    std::string PressureFormat = "#,##0.0";
    Double ModulusFactor = 1;
    std::string ModulusUnit = "lbs/in^3";
    std::string ModulusFormat = "#,##0.0";

    bool operator==(const UnitSystem&) const = default;
};

// The two columns of the unit table.
UnitSystem EnglishUnits();
UnitSystem MetricUnits();

// The four standard subgrades, rows 1 to 4 = categories D, C, B, A.
inline constexpr int kSubgradeRows = 4;
inline constexpr double kStandardCBR[kSubgradeRows + 1] = {0, 3, 6, 10, 15};
inline constexpr double kStandardK[kSubgradeRows + 1] = {0, 73.679, 147.36, 294.72, 552.58};
inline constexpr char kCategoryLetter[kSubgradeRows + 1] = {' ', 'D', 'C', 'B', 'A'};

// The category row (1 = D .. 4 = A) of a given CBR or k [pci].
int CBRCategoryRow(double cbr);
int KCategoryRow(double k);

}  // namespace torvel
