// The PCN and Life evaluation of an existing pavement under the traffic of the aircraft list:
// the coverages to failure of each aircraft, and for PCN the total equivalent coverages, the
// allowable gross weight and the PCN of each candidate aircraft.
#pragma once

#include <string>

#include "model/program_state.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "support/arrays.h"

namespace torvel {

class frmGear;

// One run; the arrays are indexed by list row, 0 to N (rows 0 to N - 1 used).
struct PCNLifeRun {
    bool Flexible = true;
    bool Life = false;
    Long StartRow = 0;
    Long EvaluatedFirst = 0, EvaluatedLast = -1;
    Long CandidateFirst = 0, CandidateLast = -1;
    Double StartGrossWeight = 0;  // [lb]
    Double StartCoverages = 0;
    DynArray1<Double> LoadedGrossWeight;    // [lb]
    DynArray1<Double> LoadedDepartures;     // [a year]
    DynArray1<Double> TwentyYearCoverages;  // of the pavement type
    DynArray1<Double> TwentyYearThickness;  // [in]
    DynArray1<Double> CoveragesToFailure;
    DynArray1<Double> LifeThickness;  // [in] at the iteration's last point
    DynArray2<Double> EquivalentCoverages;
    DynArray1<Double> CDFThickness;  // [in]
    DynArray1<std::string> AircraftNames;
    Long MaxWheelsPerGear = 0;
    Long MaxGearsPerAircraft = 0;
    Integer SubgradeCategoryCode = 0;  // 1 to 4 = D, C, B, A

    // Candidates whose results could not be computed: the total equivalent coverages exceed
    // the range of numbers, or the design found no allowable gross weight.
    DynArray1<Integer> CoverageSumOverflow;
    DynArray1<Integer> NoAllowableGrossWeight;
    // Rigid aircraft whose coverages to failure did not settle within the step bound.
    DynArray1<Integer> Unsettled;
};

// Steps of the rigid coverages-to-failure iteration before it ends where it stands.
inline constexpr int kRigidLifeStepLimit = 200;

// "Flexible" evaluates the flexible pavement, any other text the rigid one.
void ComputePCNAndLife(frmGear& gear, ProgramState& state, Dialogs& dialogs,
                       const std::string& pavementType);
// The same with the clock that stamps the result files.
void ComputePCNAndLife(frmGear& gear, ProgramState& state, Dialogs& dialogs,
                       const std::string& pavementType, const Clock& clock);

}  // namespace torvel
