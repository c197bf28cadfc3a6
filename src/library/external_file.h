// The external library file (".Ext"): the reader that appends its aircraft to the library
// (three layouts: "TORVELFormat2", "Format1" and any other first line), the writer of the
// External Library group or the list editor's block in "TORVELFormat2", and the messages of
// file errors.
#pragma once

#include <string>

#include "model/program_state.h"
#include "platform/dialogs.h"

namespace torvel {

inline constexpr const char* kFormat2Name = "TORVELFormat2";
inline constexpr const char* kFormat1Name = "Format1";
inline constexpr const char* kStartDataMarker = "Start Data";
inline constexpr int kStandardHeaderLines = 29;
inline constexpr const char* kUtf8ByteOrderMark = "\xEF\xBB\xBF";
inline constexpr const char* kExternalFileTitle = "External Aircraft Library File";
inline constexpr Single kMaxTireCoordinate = 1000;  // [in] either way from the origin

// How a read ended.
enum class ExternalReadOutcome {
    Complete,   // to the end of the file; rewritten unless the list editor is open
    TooMany,    // stopped at slot 512 with the limit message; not rewritten
    Missing,    // no such file (message shown)
    Empty,      // nothing in the file
    NoMarker,   // no "Start Data" line
    Truncated,  // the file ends inside an aircraft; that aircraft is dropped, no message
    Failed,     // a read error, reported
};

// ExternalAircraftFolder & ExternalAircraftFileName & ".Ext". Where no file of that exact
// name exists but one whose extension differs only in letter case does (".ext", ".EXT"),
// that file: a library chosen as "name.ext" is read and written in place.
std::string ExternalLibraryFilePath(const LibraryFilesState& files);
std::string ExternalLibraryFilePath(const std::string& folder, const std::string& name);

// Appends the file's aircraft after slot n; n ends at the last aircraft read completely. At
// the end of the file LibraryCount := n, and with the list editor closed the file is rewritten
// in the current format. Callers that fill the library pass LibraryCount itself. An empty
// file and a file without the marker line are reported. After a read that stopped early (a
// read error, the 512 limit) the next write of that file first keeps a copy of it.
ExternalReadOutcome ReadExternalLibraryFile(ProgramState& state, Dialogs& dialogs, Integer& n);

// The reading steps on a file's content, read from path: everything ReadExternalLibraryFile
// does but the file's own reading and rewriting.
ExternalReadOutcome ReadExternalLibraryText(ProgramState& state, Dialogs& dialogs,
                                            const std::string& path, std::string content,
                                            Integer& n);

// Writes the External Library group (the list editor's block while it is open) in
// "TORVELFormat2", replacing the file safely. Over a file that was read only in part it
// first keeps the file's old content in KeptCopyPath and says so. Returns false after a
// reported failure.
bool WriteExternalLibraryFile(ProgramState& state, Dialogs& dialogs);

// The first free name for the old content of a partly read file: "Lib (partly read).Ext",
// then "Lib (partly read 2).Ext" and so on; a copy that holds content already is reused.
std::string KeptCopyPath(const std::string& path, const std::string& content);

// The text WriteExternalLibraryFile writes.
std::string ExternalLibraryFileContent(const ProgramState& state);

// Line n (1 to 29) of the standard header.
const char* StandardHeaderLine(int n);

// Shows the message of a file error code: 0 retry, 2 give up, 3 no message for that code.
Integer ReportFileError(Dialogs& dialogs, Integer errNum, const std::string& fileName);

// Every "," becomes ".".
void ReplaceCommasWithPeriods(std::string& text);

}  // namespace torvel
