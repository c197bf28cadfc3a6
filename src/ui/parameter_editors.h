// The editors of single values: InputNumber, the input box for one number, and one editor per
// quantity of the gear and the evaluation. An editor shows the current value and the valid
// range in display units, refuses a value outside the range and stores the value in English
// units; accepted is true exactly when it stored a new value. The grid click handlers that
// choose an editor and refresh the window are procedures of the main window.
#pragma once

#include <string>

#include "platform/dialogs.h"
#include "support/numeric.h"

namespace torvel {

class frmGear;

// Asks for a number: true with value set when one was typed ("1,200", blanks, a sign, an
// exponent are allowed); false on Cancel or an empty answer, and after the "Incorrect Data
// Entry" box for anything else. The input field starts empty.
bool InputNumber(Dialogs& dialogs, const std::string& prompt, const std::string& title,
                 Double& value);

void ChangeGrossWeight(frmGear& gear, bool& accepted);
void ChangePcntOnMainGears(frmGear& gear, bool& accepted);
void ChangeTirePressure(frmGear& gear, bool& accepted);
void ChangePassToTrafficCycle(frmGear& gear, bool& accepted);
void ChangeAnnualDepartures(frmGear& gear, bool& accepted);
// Once a number was typed, accepted or not, the departures and the rigid coverages follow the
// flexible coverages.
void ChangeFlexibleCoverages(frmGear& gear, bool& accepted);
// The same the other way round.
void ChangeRigidCoverages(frmGear& gear, bool& accepted);
void ChangeNMainGears(frmGear& gear, bool& accepted);
void ChangeCBR(frmGear& gear, bool& accepted);
void ChangeKValue(frmGear& gear, bool& accepted);
// Also writes the typed value into the evaluation-thickness box.
void ChangeEvaluationThickness(frmGear& gear, bool& accepted);
void ChangeRigidCutoff(frmGear& gear, bool& accepted);
void ChangeConcreteStrength(frmGear& gear, bool& accepted);

}  // namespace torvel
