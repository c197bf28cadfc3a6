// Program-wide results of the evaluation procedures, indexed by row of the aircraft list: the
// ACNs of the last ACN table and the PCN arrays of the last PCN run; and the switches the
// procedures share.
#pragma once

#include "support/arrays.h"
#include "support/numeric.h"

namespace torvel {

struct EvaluationState {
    // ACN of list row i on category r (1 to 4 = D, C, B, A), rows 0 to N - 1 of the list at
    // the last ACN table; rows not computed hold 0.
    DynArray2<Double> ACNValues;

    // Of the last PCN run, rows 0 to N: candidate i's total equivalent coverages, its maximum
    // allowable gross weight [lb] there, and the PCN on category r (1 to 4; column 0 unused).
    DynArray1<Double> TotalEquivalentCoverages;
    DynArray1<Double> MaxAllowableGrossWeight;
    DynArray2<Double> PCNValues;

    // The allowable gross weight iterates with the flexible design (else the rigid one).
    bool MGWFlexible = false;

    // An ACN table or thickness design is running: the drivers leave the mode panel and both
    // compute buttons unusable between its aircraft.
    bool TableRunning = false;

    // Stop requests made so far (the Esc key, a driver entered while it runs): a design that
    // ends without a thickness tells by it whether the user stopped it.
    Long StopRequests = 0;

    // Wall time spent inside the engines, without what they ask of the windows [s].
    Double EngineSeconds = 0;

    // A PCN or Life run is going: commands started from its yields are held off.
    bool PCNLifeRunning = false;
};

}  // namespace torvel
