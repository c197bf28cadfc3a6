// Shared by the library tests: a scratch folder under the build folder, removed afterwards,
// and small helpers to write and read files there.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "common/scripted_dialogs.h"
#include "model/program_state.h"

namespace torvel::testing {

class ScratchFolder {
public:
    ScratchFolder() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name =
            info ? std::string(info->test_suite_name()) + "." + info->name() : std::string("suite");
        for (char& c : name) {
            if (c == '/') c = '_';
        }
        path_ = std::filesystem::path(TORVEL_BUILD_DIR) / "scratch" / "library" / name;
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~ScratchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    // The folder with a trailing "/", as the program keeps folders.
    std::string Folder() const { return path_.string() + "/"; }
    std::string Path(const std::string& file) const { return (path_ / file).string(); }

    void Write(const std::string& file, const std::string& content) const {
        std::ofstream out(path_ / file, std::ios::binary);
        out << content;
    }
    std::string Read(const std::string& file) const {
        std::ifstream in(path_ / file, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }

private:
    std::filesystem::path path_;
};

// Lines joined with CR LF, each one ended.
inline std::string CrLfLines(std::initializer_list<std::string> lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

}  // namespace torvel::testing
