// The allowable gross weight iteration: the gross weight of the current aircraft at which the
// thickness its design method requires equals the evaluation thickness.
#pragma once

#include "model/program_state.h"
#include "platform/dialogs.h"

namespace torvel {

class frmGear;

inline constexpr const char* kNoAllowableGrossWeightTitle = "No Allowable Gross Weight";

// How an iteration ended.
enum class AllowableGrossWeightEnd {
    Refused,      // evaluation thickness out of range: no result set
    Found,        // converged, or ended on one of the iteration's own failures
    Stopped,      // a rigid design stopped by the user found no thickness: silent end
    NoThickness,  // a rigid design found no thickness: no allowable gross weight
};

// Iterates GrossWeight of the current gear with the flexible design (MGWFlexible) or the
// rigid one. allowableGrossWeight [lb] and thicknessAtStart [in] are set unless the run is
// refused. A NoThickness end leaves allowableGrossWeight at the weight last tried and shows
// no "MGW = " weight; the caller tells the user.
AllowableGrossWeightEnd ComputeAllowableGrossWeight(frmGear& gear, ProgramState& state,
                                                    Dialogs& dialogs, Double& allowableGrossWeight,
                                                    Double& thicknessAtStart);

// The MGW command: the iteration, and the box when no allowable gross weight was found.
void RunAllowableGrossWeight(frmGear& gear, ProgramState& state, Dialogs& dialogs);

}  // namespace torvel
