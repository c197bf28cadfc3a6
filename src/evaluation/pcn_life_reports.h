// The reports of a PCN or Life run: the fixed-width Life and PCN reports, the comma-separated
// summary, their files with date-and-time stamps, and the texts the detail window shows.
#pragma once

#include <string>

#include "evaluation/pcn_life.h"
#include "platform/clock.h"
#include "platform/dialogs.h"

namespace torvel {

class frmGear;

inline constexpr int kDetailPCNOption = 0;
inline constexpr int kDetailLifeOption = 3;

// The stamp of a result file name: the short date of the locale with every "/" made "-", a
// blank, then hour, minute and second joined by ";".
std::string ResultFileStamp(const DateTime& now);

// Coverages to failure as the Life table shows them (the exponent form from 10,000,000) and as
// the status line shows them (the exponent form from 9,999,999).
std::string LifeTableCoverages(Double coverages);
std::string LifeStatusCoverages(Double coverages);

// The Life report of the evaluated rows: LifeText, the status line of a single run, the file.
void WriteLifeReport(frmGear& gear, ProgramState& state, Dialogs& dialogs, PCNLifeRun& run,
                     const Clock& clock);

// The PCN report with Results Tables 1 to 4: PCNText, the PCN and the summary files.
void WritePCNReport(frmGear& gear, ProgramState& state, Dialogs& dialogs, PCNLifeRun& run,
                    const Clock& clock);

}  // namespace torvel
