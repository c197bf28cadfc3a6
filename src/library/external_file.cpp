#include "library/external_file.h"

#include <cmath>
#include <limits>

#include "library/external_fields.h"
#include "support/numeric.h"
#include "support/runtime_error.h"
#include "support/text_file.h"

namespace torvel {

namespace {

enum class Layout { Format2, Format1, Other };

std::string TrimBlanks(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// A 32-bit field. A value just above the largest float that still rounds to it is taken, so
// that the largest float, written with 15 digits, reads back.
Single ReadSingle(ExternalFieldReader& reader) {
    const double x = reader.ReadNumber();
    constexpr double kLargest = std::numeric_limits<Single>::max();
    // Floats just below 2^128 are 2^104 apart, so half a step is 2^103, about 1.01E+31. The
    // largest float written with 15 digits is 3.40282346638529E+38, slightly above the true value
    // but far less than half a step away, so it is taken as the largest float. The exact halfway
    // point is left out, because it would round up out of range.
    constexpr double kHalfStep = 0x1p103;  // half the gap below the largest float
    if (std::fabs(x) > kLargest && std::fabs(x) < kLargest + kHalfStep) {
        return x < 0 ? -std::numeric_limits<Single>::max() : std::numeric_limits<Single>::max();
    }
    return CSng(x);
}

// The contact-area rule divides by the main gears and the tire pressure. A value the file
// writes as 0 ("0" and "0.000") counts as 0 already, or the rewritten file could not be read.
void CheckDivisors(const LibraryEntry& a) {
    if (std::fabs(a.NMainGears) < 0.5f || std::fabs(a.TirePressure) < 0.0005f) {
        RaiseError(kErrDivisionByZero);
    }
}

// The wheel editors keep a wheel within 1000 in of the gear's origin; so does the file.
Single ReadTireCoordinate(ExternalFieldReader& reader) {
    const Single x = ReadSingle(reader);
    if (std::fabs(x) > kMaxTireCoordinate) RaiseError(kErrInvalidArgument);
    return x;
}

Integer ReadTireCount(ExternalFieldReader& reader) {
    // This must be checked before the tire loop, since the count bounds the writes to tx and ty.
    // Zero passes here and is left to the division by nTires in ReadAircraft.
    const Integer count = CInt(reader.ReadNumber());
    // A library entry has 24 tire slots.
    if (count < 0 || count > kMaxLibraryTires) RaiseError(kErrSubscript);
    return count;
}

LibraryEntry ReadAircraft(ExternalFieldReader& reader, Layout layout, std::string& unitsLabel) {
    LibraryEntry a;
    if (layout == Layout::Format1) unitsLabel = reader.ReadLine();
    a.ACName = reader.ReadLine();
    a.GrossWeight = ReadSingle(reader);
    a.NMainGears = ReadSingle(reader);
    a.PcntOnMainGears[1] = ReadSingle(reader);
    a.PcntOnMainGears[2] = layout == Layout::Format2 ? ReadSingle(reader) : a.PcntOnMainGears[1];
    a.NTires = ReadTireCount(reader);
    for (int n = 1; n <= a.NTires; ++n) {
        const Single first = ReadTireCoordinate(reader);
        const Single second = ReadTireCoordinate(reader);
        a.TX[n] = layout == Layout::Format1 ? second : first;
        a.TY[n] = layout == Layout::Format1 ? first : second;
    }
    a.TirePressure = ReadSingle(reader);
    a.ContactArea = reader.ReadNumber();
    a.XGridOrigin = reader.ReadNumber();
    a.XGridMax = reader.ReadNumber();
    a.XGridPoints = reader.ReadNumber();
    a.YGridOrigin = reader.ReadNumber();
    a.YGridMax = reader.ReadNumber();
    a.YGridPoints = reader.ReadNumber();
    a.AnnualDepartures = layout == Layout::Format2 ? reader.ReadNumber() : 1200;

    // An area below a tenth of what load and pressure give is replaced by that area; the
    // divisions fail on a zero count or pressure.
    CheckDivisors(a);
    Double area = static_cast<Double>(a.GrossWeight) * static_cast<Double>(a.PcntOnMainGears[1]);
    area = Div(Div(Div(Div(area, 100.0), a.NMainGears), a.NTires), a.TirePressure);
    if (0.1 * area > a.ContactArea) a.ContactArea = area;
    return a;
}

std::string FileTextFor(const std::string& path, const std::string& content) {
    return "File Name = " + path + kCrLf + WithCrLfLineEnds(content);
}

// ReportFileError and, for a code without a message of its own, the reader's box. True when
// the user asked to retry.
bool ReportReadError(ProgramState& state, Dialogs& dialogs, int code, const std::string& path) {
    state.MsgAnswer = ReportFileError(dialogs, static_cast<Integer>(code), path);
    if (state.MsgAnswer == 0) return true;
    // Errors found in the fields arrive here: text where a number belongs raises 13,
    // ReportFileError has no message for it and returns 3, and this box is shown instead.
    if (state.MsgAnswer == 3) {
        dialogs.MessageBox({"Error # " + std::to_string(code) + " occurred reading" + kCrLf +
                                "file " + path + "." + kCrLf + kCrLf +
                                "It may have been caused by a corrupted file or by" + kCrLf +
                                "a file with incorrect format. Please check the file." + kCrLf +
                                kCrLf + "If the error occurred during startup, try loading" +
                                kCrLf + "another file or create a new file from scratch.",
                            "File Error", MsgButtons::OK, MsgIcon::None, 1});
    }
    return false;
}

bool ReadWholeFile(ProgramState& state, Dialogs& dialogs, const std::string& path,
                   std::string& content) {
    // Repeats until the file is read or the user gives up; there is no limit on the number of
    // retries.
    for (;;) {
        try {
            content = ReadTextFile(path);
            return true;
        } catch (const RuntimeError& e) {
            if (!ReportReadError(state, dialogs, e.Number(), path)) return false;
        }
    }
}

void ShowMissingFile(ProgramState& state, Dialogs& dialogs) {
    const LibraryFilesState& files = state.LibraryFiles;
    state.MsgAnswer = dialogs.MessageBox(
        {"An external aircraft library file named " + files.ExternalAircraftFileName + ".ext" +
             kCrLf + "does not exist in " + files.ExternalAircraftFolder + ".",
         "No External Aircraft Library File", MsgButtons::OK, MsgIcon::None, 1});
}

void ShowTooManySections(ProgramState& state, Dialogs& dialogs) {
    state.MsgAnswer =
        dialogs.MessageBox({std::string("The maximum number of aircraft allowed is ") + "512" +
                                "." + kCrLf + "The external library file exceeds this value." +
                                kCrLf + "No more aircraft will be loaded.",
                            "Too Many Sections", MsgButtons::OK, MsgIcon::None, 1});
}

void ShowUnreadableFile(ProgramState& state, Dialogs& dialogs, const std::string& text) {
    // The aircraft list window says in its own "File Error" box that the file gave no aircraft.
    if (state.LibraryFiles.AircraftWindowOpen) return;
    state.MsgAnswer =
        dialogs.MessageBox({text, kExternalFileTitle, MsgButtons::OK, MsgIcon::Exclamation, 1});
}

void ShowEmptyFile(ProgramState& state, Dialogs& dialogs, const std::string& path) {
    ShowUnreadableFile(state, dialogs,
                       "File " + path + " is empty or does not exist." + kCrLf + kCrLf +
                           "No action will be taken now.");
}

void ShowNoMarker(ProgramState& state, Dialogs& dialogs, const std::string& path) {
    ShowUnreadableFile(state, dialogs,
                       "The Start Data marker does not exist in " + path + "." + kCrLf + kCrLf +
                           "Aircraft data cannot be read.");
}

// The aircraft after the information lines, appended after slot n.
ExternalReadOutcome ReadAircraftList(ProgramState& state, Dialogs& dialogs,
                                     ExternalFieldReader& reader, Layout layout,
                                     const std::string& path, Integer& n) {
    while (!reader.AtEnd()) {
        if (n + 1 > kMaxAircraft) {
            ShowTooManySections(state, dialogs);
            return ExternalReadOutcome::TooMany;
        }
        const std::size_t start = reader.Position();
        try {
            const LibraryEntry a = ReadAircraft(reader, layout, state.LibraryFiles.UnitsLabel);
            state.AircraftLibrary.SetEntry(n + 1, a);
            state.AircraftLibrary.LibAlpha[n + 1] = 0;
            ++n;
        } catch (const RuntimeError& e) {
            // The file ends inside an aircraft: keep the complete ones, say nothing.
            if (e.Number() == kErrInputPastEnd) return ExternalReadOutcome::Truncated;
            if (!ReportReadError(state, dialogs, e.Number(), path)) {
                return ExternalReadOutcome::Failed;
            }
            reader.Seek(start);
        }
    }
    return ExternalReadOutcome::Complete;
}

ExternalReadOutcome ReadFile(ProgramState& state, Dialogs& dialogs, const std::string& path,
                             Integer& n) {
    if (!FileExists(path)) {
        ShowMissingFile(state, dialogs);
        return ExternalReadOutcome::Missing;
    }
    std::string content;
    if (!ReadWholeFile(state, dialogs, path, content)) return ExternalReadOutcome::Failed;
    const ExternalReadOutcome outcome =
        ReadExternalLibraryText(state, dialogs, path, std::move(content), n);
    if (outcome == ExternalReadOutcome::Complete && !state.LibraryFiles.AircraftWindowOpen) {
        WriteExternalLibraryFile(state, dialogs);
    }
    return outcome;
}

}  // namespace

ExternalReadOutcome ReadExternalLibraryText(ProgramState& state, Dialogs& dialogs,
                                            const std::string& path, std::string content,
                                            Integer& n) {
    LibraryFilesState& files = state.LibraryFiles;
    // A byte-order mark that an editor put in front of the UTF-8 text is no part of the data.
    if (content.rfind(kUtf8ByteOrderMark, 0) == 0) content.erase(0, 3);
    if (content.empty()) {
        ShowEmptyFile(state, dialogs, path);
        return ExternalReadOutcome::Empty;
    }
    files.ExternalFileText = FileTextFor(path, content);

    ExternalFieldReader reader(content);
    files.ExternalFileFormatName = TrimBlanks(reader.ReadLine());
    const Layout layout = files.ExternalFileFormatName == kFormat2Name   ? Layout::Format2
                          : files.ExternalFileFormatName == kFormat1Name ? Layout::Format1
                                                                         : Layout::Other;
    std::string info;
    if (layout != Layout::Format1) {
        for (;;) {
            if (reader.AtEnd()) {
                ShowNoMarker(state, dialogs, path);
                return ExternalReadOutcome::NoMarker;
            }
            const std::string line = reader.ReadLine();
            if (line == kStartDataMarker) break;
            info += line + kCrLf;
        }
    }
    files.ExternalFileInfoText = info;

    const ExternalReadOutcome outcome = ReadAircraftList(state, dialogs, reader, layout, path, n);
    if (outcome != ExternalReadOutcome::Complete && outcome != ExternalReadOutcome::TooMany) {
        return outcome;
    }
    // After a stop at 512 the file still holds aircraft that are not in the library: the
    // caller does not rewrite it.
    state.AircraftLibrary.LibraryCount = n;
    return outcome;
}

ExternalReadOutcome ReadExternalLibraryFile(ProgramState& state, Dialogs& dialogs, Integer& n) {
    const std::string path = ExternalLibraryFilePath(state.LibraryFiles);
    const ExternalReadOutcome outcome = ReadFile(state, dialogs, path, n);
    // A file read only in part holds aircraft the library lacks: the next write keeps a copy.
    const bool partly =
        outcome == ExternalReadOutcome::Failed || outcome == ExternalReadOutcome::TooMany;
    state.LibraryFiles.PartlyReadFile = partly ? path : std::string();
    return outcome;
}

Integer ReportFileError(Dialogs& dialogs, Integer errNum, const std::string& fileName) {
    const std::string& file = fileName;
    std::string text;
    switch (errNum) {
        case 52:
        case 64:
            text = file + " path or file name is illegal.";
            break;
        case 53:
            text = "Cannot find " + file + ".";
            break;
        case 54:
            text = "Can't open " + file + " for that type of access.";
            break;
        case 55:
            text = file + " is already open.";
            break;
        case 57:
            text = "The disk is full.";
            break;
        case 62:
            text = file + " has a nonstandard end-of-file marker," +
                   "or an attempt was made to read beyond " + "the end-of-file marker.";
            break;
        case 68:
            text = "The disk appears to be unavailable.";
            break;
        case 71:
            text = "The disk is not ready.";
            break;
        case 76:
            text = "The path for " + file + " doesn't exist.";
            break;
        default:
            return 3;
    }
    // Only code 68 offers a Retry button, so it is the one error for which the callers' loops can
    // go round again.
    const MsgButtons buttons = errNum == 68 ? MsgButtons::RetryCancel : MsgButtons::OK;
    const int answer = dialogs.MessageBox({text, "File Error", buttons, MsgIcon::Exclamation, 1});
    return answer == kMsgRetry ? 0 : 2;
}

void ReplaceCommasWithPeriods(std::string& text) {
    for (char& c : text) {
        if (c == ',') c = '.';
    }
}

}  // namespace torvel
