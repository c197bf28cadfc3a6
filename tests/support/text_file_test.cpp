/*
 * Writes, replaces and reads small text files in a scratch folder on the real file system. Results
 * are compared either as parsed lines or as raw bytes, the latter so that a changed line end
 * cannot go unnoticed. Failures must arrive as a RuntimeError, and its number tells the causes
 * apart.
 */
#include "support/text_file.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "common/scratch_folder.h"
#include "support/runtime_error.h"

namespace torvel {
namespace {

namespace fs = std::filesystem;

class TextFileTest : public ::testing::Test {
protected:
    std::string Path(const char* name) const { return scratch_.Path(name); }
    // Binary mode keeps CR and LF as stored. A file that cannot be opened gives an empty string.
    static std::string Bytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Must stay declared before folder_, which is initialised from it, because members are built
    // in declaration order.
    const testing::ScratchFolder scratch_{"support"};
    const fs::path folder_{scratch_.Folder()};
};

TEST_F(TextFileTest, ReadsEachKindOfLineEnd) {
    // The last text mixes the kinds: LF ends "two", the CR after it ends an empty line, and "four"
    // has no line end. So LF CR counts as two ends, while CR LF counts as one.
    for (const char* content : {"one\r\ntwo\r\n\r\nfour\r\n", "one\ntwo\n\nfour\n",
                                "one\rtwo\r\rfour\r", "one\r\ntwo\n\rfour"}) {
        WriteTextFile(Path("f.txt"), content);
        EXPECT_EQ(ReadTextLines(Path("f.txt")),
                  (std::vector<std::string>{"one", "two", "", "four"}))
            << content;
    }
}

TEST_F(TextFileTest, WritesLinesWithCrLfAndReadsThemBack) {
    const std::vector<std::string> lines{"TORVELFormat2", "  with blanks  ", "", "last"};
    WriteTextLines(Path("f.txt"), lines);
    EXPECT_EQ(Bytes(Path("f.txt")), "TORVELFormat2\r\n  with blanks  \r\n\r\nlast\r\n");
    EXPECT_EQ(ReadTextLines(Path("f.txt")), lines);
}

TEST_F(TextFileTest, ReplacesAnExistingFileWhole) {
    WriteTextFile(Path("f.txt"), "a much longer old content\r\n");
    WriteTextFile(Path("f.txt"), "new\r\n");
    EXPECT_EQ(Bytes(Path("f.txt")), "new\r\n");
    // No temporary file is left behind.
    int files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder_)) ++files;
    EXPECT_EQ(files, 1);
}

TEST_F(TextFileTest, AFailedWriteLeavesTheOldFileAsItWas) {
    WriteTextFile(Path("f.txt"), "old\r\n");
    // A file-size limit makes the write of the new content fail part-way, even for root.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default SIGXFSZ ends the process when a write passes the limit; ignored, the write
    // returns an error instead.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit drops, so it can be raised again without special rights.
    small.rlim_cur = 64;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    int error = 0;
    try {
        WriteTextFile(Path("f.txt"), std::string(100000, 'x'));
    } catch (const RuntimeError& e) {
        error = e.Number();
    }
    // Restored before the checks, as the limit covers the whole process. The limit goes first, so
    // the default signal action never meets the small limit.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_EQ(error, kErrPathFileAccess);
    EXPECT_EQ(Bytes(Path("f.txt")), "old\r\n");
    int files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder_)) ++files;
    EXPECT_EQ(files, 1);

    // A target that is a folder cannot be replaced either, and nothing is lost.
    fs::create_directories(folder_ / "sub");
    EXPECT_THROW(WriteTextFile(Path("sub"), "x"), RuntimeError);
    EXPECT_TRUE(fs::is_directory(folder_ / "sub"));
}

TEST_F(TextFileTest, MissingFilesAndFoldersRaiseFileErrors) {
    try {
        ReadTextFile(Path("none.txt"));
        // Reached only when nothing was thrown; without it a silent success would pass.
        ADD_FAILURE();
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.Number(), kErrFileNotFound);
    }
    try {
        WriteTextFile(Path("no_such_folder/f.txt"), "x");
        ADD_FAILURE();
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.Number(), kErrPathNotFound);
    }
    EXPECT_FALSE(FileExists(Path("none.txt")));
}

}  // namespace
}  // namespace torvel
