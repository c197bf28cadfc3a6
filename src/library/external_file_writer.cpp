/*
 * Builds the text of the external library file in memory and puts it on disk, with a retry dialog
 * around the file steps. WriteExternalLibraryFile drives it: the old content of a partly read file
 * is set aside first, then the new text is built, and the target is written last. Reads and writes
 * that must succeed run through WithRetry, which repeats a failed step until it works or the user
 * gives up. Giving up on the copy also stops the write, so the old file then stays as it was.
 */
#include <algorithm>
#include <array>
#include <functional>

#include "engine/text_format.h"
#include "library/external_file.h"
#include "support/format.h"
#include "support/runtime_error.h"
#include "support/text_file.h"

namespace torvel {

namespace {

constexpr int kFieldWidth = 12;

// The array size is fixed by kStandardHeaderLines, so a line added or removed here needs that
// constant changed too; with too few entries the last would be null. Neighbouring literals without
// a comma between them form one line of the file.
constexpr std::array<const char*, kStandardHeaderLines> kStandardHeader = {
    "TORVELFormat2",
    "This line, and all lines up to, but not including, the Start Data marker",
    "are for information and are not required. All other lines must be provided",
    "in the given format, including the first line above this message and the",
    "line with \"Start Data\" on it, or the file will not be read correctly.",
    "The routine which reads the file has very little error checking.",
    "",
    "Y coordinate is longitudinal and X is transverse.",
    "",
    "The fields below are required for each aircraft.",
    "All fields must contain valid data except where noted.",
    "",
    "Aircraft Name",
    "Gross Weight of Aircraft, lbs",
    "Number of main gears",
    "Percent of Gross Weight on all of the main gears",
    "Number of tires on the evaluation gear (shown in the display), NTires",
    "  TX TY (for NTires), two numbers in inches",
    "Tire pressure, psi (used in ACN calculations)",
    "Tire contact area, in^2 (used in thickness calculations)",
    "For the X direction: (grid origin) (maximum grid dimension) (number of grid points), "
    "three numbers in inches",
    "For the Y direction: (grid origin) (maximum grid dimension) (number of grid points), "
    "three numbers in inches",
    "Data from the last two lines is only used when (number of grid points) is greater than "
    "zero.",
    "When this is true, the field values define the grid. Otherwise, a default grid is "
    "computed.",
    "The grid is used for flexible pavements only.",
    "Coverages.",
    "",
    "",
    "Start Data",
};

// One number right-justified to 12 characters. A text of 12 characters or more gets one
// blank before it, so that it still reads back as a field of its own.
std::string Field(double value, const char* pattern) {
    const std::string text = Format(value, pattern);
    // With "0.000", 1234.5 becomes 1234.500 and is padded with four blanks; 12345678.5 becomes
    // 12345678.500, already 12 characters, and would run into the number before it on the line
    // without the extra blank.
    if (text.size() >= kFieldWidth) return " " + text;
    return RightJustify(kFieldWidth, text);
}

// Takes the line by value because the commas are replaced in place. A number formatted with a
// decimal comma would otherwise reach the file as 12,500 instead of 12.500.
void AddNumberLine(std::string& out, std::string line) {
    ReplaceCommasWithPeriods(line);
    out += line + kCrLf;
}

// The name bypasses AddNumberLine, so commas in it survive. The order of lines follows the list in
// the standard header, with the tire count ahead of the tire lines because it tells how many of
// them follow.
void AddAircraft(std::string& out, const LibraryEntry& e) {
    out += e.ACName + kCrLf;
    AddNumberLine(out, Field(e.GrossWeight, "0"));
    AddNumberLine(out, Field(e.NMainGears, "0"));
    AddNumberLine(out, Field(e.PcntOnMainGears[1], "0.000") + Field(e.PcntOnMainGears[2], "0.000"));
    AddNumberLine(out, Field(e.NTires, "0"));
    for (int n = 1; n <= e.NTires; ++n) {
        AddNumberLine(out, Field(e.TX[n], "0.000") + Field(e.TY[n], "0.000"));
    }
    AddNumberLine(out, Field(e.TirePressure, "0.000"));
    AddNumberLine(out, Field(e.ContactArea, "0.000"));
    AddNumberLine(out, Field(e.XGridOrigin, "0.000") + Field(e.XGridMax, "0.000") +
                           Field(e.XGridPoints, "0"));
    AddNumberLine(out, Field(e.YGridOrigin, "0.000") + Field(e.YGridMax, "0.000") +
                           Field(e.YGridPoints, "0"));
    AddNumberLine(out, Field(e.AnnualDepartures, "0.000"));
}

// A failed write: ReportFileError, and the writer's own box for a code without a message.
bool ReportWriteError(ProgramState& state, Dialogs& dialogs, int code, const std::string& path) {
    state.MsgAnswer = ReportFileError(dialogs, static_cast<Integer>(code), path);
    // True means try again. Codes 2 and 3 both end in false, the latter after the box below.
    if (state.MsgAnswer == 0) return true;
    if (state.MsgAnswer == 3) {
        dialogs.MessageBox(
            {"Error # " + std::to_string(code) + " occurred writing" + kCrLf + "file " + path + ".",
             "File Error", MsgButtons::OK, MsgIcon::None, 1});
    }
    return false;
}

}  // namespace

const char* StandardHeaderLine(int n) {
    // n counts from 1. The checked at() throws for 0, which wraps to a huge index, and for 30.
    return kStandardHeader.at(static_cast<std::size_t>(n - 1));
}

std::string ExternalLibraryFileContent(const ProgramState& state) {
    const LibraryFilesState& files = state.LibraryFiles;
    const AircraftLibraryRecord& lib = state.AircraftLibrary;
    std::string out = std::string(kFormat2Name) + kCrLf;
    if (files.ExternalFileFormatName == kFormat2Name) {
        out += files.ExternalFileInfoText + kStartDataMarker + kCrLf;
    } else {
        for (int n = 2; n <= kStandardHeaderLines; ++n)
            out += std::string(StandardHeaderLine(n)) + kCrLf;
    }
    int first = lib.GroupStart[lib.ExternalGroup];
    int last = lib.LibraryCount;
    // The editor's block replaces the group's range: a start of 207 and a count of 3 give slots
    // 207 to 209. A count of 0 puts last before first, and only the header is written.
    if (files.AircraftWindowOpen) {
        first = files.ACWStart;
        last = files.ACWStart + files.ACWCount - 1;
    }
    // Slot 0 holds no aircraft, and no slot lies past 512.
    first = std::max(first, 1);
    last = std::min(last, kMaxAircraft);
    for (int i = first; i <= last; ++i) AddAircraft(out, lib.Entry(i));
    return out;
}

std::string KeptCopyPath(const std::string& path, const std::string& content) {
    // An extension is a dot and three characters at the very end. The search for "/" rejects a dot
    // that belongs to a folder: "a.b/c" has its fourth character from the end as a dot, yet has no
    // extension and gets ".Ext".
    const bool hasExtension = path.size() >= 4 && path[path.size() - 4] == '.' &&
                              path.find('/', path.size() - 4) == std::string::npos;
    const std::string stem = hasExtension ? path.substr(0, path.size() - 4) : path;
    const std::string extension = hasExtension ? path.substr(path.size() - 4) : ".Ext";
    for (int k = 1;; ++k) {
        const std::string candidate = stem + " (partly read" +
                                      (k == 1 ? std::string() : " " + std::to_string(k)) + ")" +
                                      extension;
        if (!FileExists(candidate)) return candidate;
        try {
            // An existing copy with the same content is reused, so repeated attempts do not pile
            // up copies. One with other content, or one that cannot be read, moves the search on
            // to the next number.
            if (ReadTextFile(candidate) == content) return candidate;
        } catch (const RuntimeError&) {
            // Unreadable: not ours to write over.
        }
    }
}

namespace {

// Runs one file step, reporting its failure; false when the user gave up.
bool WithRetry(ProgramState& state, Dialogs& dialogs, const std::string& path,
               const std::function<void()>& step) {
    // A step runs again from its beginning after each failure, so it must be repeatable.
    // Exceptions other than RuntimeError pass through to the caller.
    for (;;) {
        try {
            step();
            return true;
        } catch (const RuntimeError& e) {
            if (!ReportWriteError(state, dialogs, e.Number(), path)) return false;
        }
    }
}

// The old content of a file that was read only in part, kept beside it before the file is
// written over: the aircraft the library does not hold are not lost.
bool KeepPartlyReadFile(ProgramState& state, Dialogs& dialogs, const std::string& path) {
    std::string old;
    if (!WithRetry(state, dialogs, path, [&] { old = ReadTextFile(path); })) return false;
    const std::string copy = KeptCopyPath(path, old);
    if (!WithRetry(state, dialogs, copy, [&] { WriteTextFile(copy, old); })) return false;
    // Cleared only after the copy is on disk: if reading or copying was given up, the mark stays
    // and the next write tries to keep the content again.
    state.LibraryFiles.PartlyReadFile.clear();
    state.MsgAnswer = dialogs.MessageBox(
        {"Not every aircraft of " + path + kCrLf + "could be read, so the library does not " +
             "hold them all." + kCrLf + kCrLf + "Before the file is written over, its old " +
             "content has been kept in" + kCrLf + copy + ".",
         kExternalFileTitle, MsgButtons::OK, MsgIcon::Information, 1});
    return true;
}

}  // namespace

bool WriteExternalLibraryFile(ProgramState& state, Dialogs& dialogs) {
    const std::string path = ExternalLibraryFilePath(state.LibraryFiles);
    // The mark counts only for the file now being written, and only while that file exists; with
    // nothing on disk there is nothing to keep.
    if (!state.LibraryFiles.PartlyReadFile.empty() && state.LibraryFiles.PartlyReadFile == path &&
        FileExists(path) && !KeepPartlyReadFile(state, dialogs, path)) {
        return false;
    }
    const std::string content = ExternalLibraryFileContent(state);
    if (!WithRetry(state, dialogs, path, [&] { WriteTextFile(path, content); })) return false;
    // While the list editor is open the content is its block, not the External Library group, so
    // the stored text is left alone.
    if (!state.LibraryFiles.AircraftWindowOpen) {
        state.LibraryFiles.ExternalFileText = "File Name = " + path + kCrLf + content;
    }
    return true;
}

}  // namespace torvel
