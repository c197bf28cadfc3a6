// A folder of its own for one test, under the build folder, removed afterwards; with small
// helpers to write and read files there.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace torvel::testing {

class ScratchFolder {
public:
    // layer keeps the test programs, which run at the same time, apart.
    explicit ScratchFolder(const std::string& layer) {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name =
            info ? std::string(info->test_suite_name()) + "." + info->name() : std::string("suite");
        for (char& c : name) {
            if (c == '/') c = '_';
        }
        path_ = std::filesystem::path(TORVEL_BUILD_DIR) / "scratch" / layer / name;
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
    bool Has(const std::string& file) const { return std::filesystem::exists(path_ / file); }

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

}  // namespace torvel::testing
