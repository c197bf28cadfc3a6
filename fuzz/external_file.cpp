// Feeds arbitrary bytes to the external library file reader as a file in a scratch folder,
// then writes the library back. A file that reads to its end is rewritten by the reader; that
// rewrite must read again to the same aircraft, and from then on rewrite to the same bytes.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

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

// Created once and never freed: the exit handler that removes the folder runs after the
// static destructors.
const std::string& ScratchFolder() {
    static const std::string* folder = [] {
        const auto path = std::filesystem::temp_directory_path() /
                          ("torvel_fuzz_external_" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(*folder, ec);
        });
        return new std::string(path.string() + "/");
    }();
    return *folder;
}

std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

// A library whose external group starts at first; returns the outcome of reading the file.
struct Run {
    std::unique_ptr<ProgramState> state = std::make_unique<ProgramState>();
    ExternalReadOutcome outcome{};

    explicit Run(int first) {
        state->LibraryFiles.ExternalAircraftFolder = ScratchFolder();
        state->LibraryFiles.ExternalAircraftFileName = "Fuzz";
        AircraftLibraryRecord& lib = state->AircraftLibrary;
        lib.GroupCount = 8;
        lib.ExternalGroup = 8;
        lib.GroupStart[8] = static_cast<Integer>(first);
        lib.LibraryCount = static_cast<Integer>(first - 1);
        SilentDialogs dialogs;
        outcome = ReadExternalLibraryFile(*state, dialogs, lib.LibraryCount);
        WriteExternalLibraryFile(*state, dialogs);
    }
};

void Check(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "external_file: %s\n", what);
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = ScratchFolder() + "Fuzz.Ext";
    const std::string input(reinterpret_cast<const char*>(data), size);
    // After the built-in groups, and near the end of the library for the 512 limit.
    for (int first : {207, 509}) {
        WriteFile(path, input);
        const Run run(first);
        if (run.outcome != ExternalReadOutcome::Complete) continue;
        const AircraftLibraryRecord& lib = run.state->AircraftLibrary;

        const Run again(first);
        Check(again.outcome == ExternalReadOutcome::Complete, "the rewritten file does not read");
        const AircraftLibraryRecord& relib = again.state->AircraftLibrary;
        Check(relib.LibraryCount == lib.LibraryCount, "the rewritten file has other aircraft");
        for (int i = first; i <= lib.LibraryCount; ++i) {
            Check(relib.LibACName[i] == lib.LibACName[i], "a name changed on rewrite");
            Check(relib.LibNTires[i] == lib.LibNTires[i], "a tire count changed on rewrite");
        }
        const std::string second = FileText(path);
        const Run third(first);
        Check(third.outcome == ExternalReadOutcome::Complete, "the second rewrite does not read");
        Check(FileText(path) == second, "the rewrite is not stable");
    }
    return 0;
}
