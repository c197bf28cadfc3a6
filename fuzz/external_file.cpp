// Feeds arbitrary bytes to the external library file reader, from memory, then writes the
// library back to text. Text that reads to its end is what the reader rewrites; that text must
// read again to the same aircraft, and from then on rewrite to the same bytes.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "library/external_file.h"

namespace {

using namespace torvel;

// Answers every box with OK, and Cancel where it offers a retry.
class SilentDialogs : public Dialogs {
public:
    int MessageBox(const MessageBoxRequest& request) override {
        return request.buttons == MsgButtons::RetryCancel ? kMsgCancel : kMsgOK;
    }
    std::string InputBox(const std::string&, const std::string&, const std::string&) override {
        return "";
    }
    std::optional<std::string> OpenFile(const FileDialogRequest&) override { return {}; }
    std::optional<std::string> SaveFile(const FileDialogRequest&) override { return {}; }
};

const char* const kPath = "/fuzz/Fuzz.Ext";

// One program state for every run: a fresh one per input would cost more than the reading.
ProgramState& State() {
    static ProgramState* state = new ProgramState();
    return *state;
}

// Reads text into a library whose external group starts at first; the outcome and the text
// the reader would rewrite the file with.
struct Run {
    ExternalReadOutcome outcome{};
    std::string rewritten;
    Integer count = 0;

    Run(int first, const std::string& text) {
        ProgramState& state = State();
        state.LibraryFiles = LibraryFilesState{};
        AircraftLibraryRecord& lib = state.AircraftLibrary;
        lib.GroupCount = 8;
        lib.ExternalGroup = 8;
        lib.GroupStart[8] = static_cast<Integer>(first);
        lib.LibraryCount = static_cast<Integer>(first - 1);
        SilentDialogs dialogs;
        outcome = ReadExternalLibraryText(state, dialogs, kPath, text, lib.LibraryCount);
        // The writer on what a complete read, or a read stopped at 512, leaves.
        if (outcome == ExternalReadOutcome::Complete || outcome == ExternalReadOutcome::TooMany) {
            rewritten = ExternalLibraryFileContent(state);
        }
        count = lib.LibraryCount;
    }
};

void Check(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "external_file: %s\n", what);
        std::abort();
    }
}

// A text that reads to its end: the rewrite reads to the same aircraft and is stable.
void CheckRewrite(int first, const Run& run) {
    std::vector<std::string> names;
    std::vector<Integer> tires;
    for (int i = first; i <= run.count; ++i) {
        names.push_back(State().AircraftLibrary.LibACName[i]);
        tires.push_back(State().AircraftLibrary.LibNTires[i]);
    }
    const Run again(first, run.rewritten);
    Check(again.outcome == ExternalReadOutcome::Complete, "the rewritten file does not read");
    Check(again.count == run.count, "the rewritten file has other aircraft");
    const AircraftLibraryRecord& relib = State().AircraftLibrary;
    for (int i = first; i <= run.count; ++i) {
        const std::size_t k = static_cast<std::size_t>(i - first);
        Check(relib.LibACName[i] == names[k], "a name changed on rewrite");
        Check(relib.LibNTires[i] == tires[k], "a tire count changed on rewrite");
    }
    const Run third(first, again.rewritten);
    Check(third.outcome == ExternalReadOutcome::Complete, "the second rewrite does not read");
    Check(third.rewritten == again.rewritten, "the rewrite is not stable");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    // After the built-in groups, and near the end of the library for the 512 limit.
    for (int first : {207, 509}) {
        const Run run(first, input);
        if (run.outcome == ExternalReadOutcome::Complete) CheckRewrite(first, run);
        // Slots 509 to 512 take four aircraft: a text that gave fewer reads the same there.
        if (run.count - (first - 1) < 4) break;
    }
    return 0;
}
