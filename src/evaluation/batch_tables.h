// The ACN tables and the thickness design tables: the current aircraft or every aircraft of
// the list, a table built from the texts the grids show, and with "Batch" the table and its
// comma-separated twin written beside the external library file; with the file names and the
// field helpers of the comma lines.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "model/program_state.h"
#include "platform/dialogs.h"

namespace torvel {

class frmGear;

void TabulateFlexibleACN(frmGear& gear, ProgramState& state, Dialogs& dialogs);
void TabulateRigidACN(frmGear& gear, ProgramState& state, Dialogs& dialogs);
// Both ask for a design subgrade first when none is set.
void TabulateFlexibleThickness(frmGear& gear, ProgramState& state, Dialogs& dialogs);
void TabulateRigidThickness(frmGear& gear, ProgramState& state, Dialogs& dialogs);

inline constexpr const char* kFlexACNBatchFile = "FlexBatchACNOutput.txt";
inline constexpr const char* kFlexACNBatchCommaFile = "FlexBatchACNOutputComma.txt";
inline constexpr const char* kRigidACNBatchFile = "RigidBatchACNOutput.txt";
inline constexpr const char* kRigidACNBatchCommaFile = "RigidBatchACNOutputComma.txt";
inline constexpr const char* kFlexThicknessBatchFile = "FlexBatchOutput.txt";
inline constexpr const char* kFlexThicknessBatchCommaFile = "FlexBatchOutputComma.txt";
inline constexpr const char* kRigidThicknessBatchFile = "RigidBatchOutput.txt";
inline constexpr const char* kRigidThicknessBatchCommaFile = "RigidBatchOutputComma.txt";

// The detail window's options that the tables preselect.
inline constexpr int kDetailACNBatchOption = 1;
inline constexpr int kDetailThicknessOption = 2;

// A grid text read as a number (digit grouping ignored) and rounded to a whole number, halves
// to even. An empty cell, or any text that is not a number, gives an empty field.
std::string WholeNumberField(const std::string& gridText);

// A grid text read as a number and written with the pattern; empty as above.
std::string PatternField(const std::string& gridText, const std::string& pattern);

// The text without leading and trailing blanks.
std::string TrimmedField(const std::string& text);

// Replaces each file (name, content) in folder with its content followed by one more line
// end. A file that cannot be written keeps its old content; the user is told in one box, and
// the other files are still written. Returns false when any failed.
bool WriteResultFiles(Dialogs& dialogs, const std::string& folder,
                      const std::vector<std::pair<std::string, std::string>>& files);

}  // namespace torvel
