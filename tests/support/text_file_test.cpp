#include "support/text_file.h"

#include <gtest/gtest.h>

#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>

#include "common/scratch_folder.h"
#include "support/runtime_error.h"

namespace torvel {
namespace {

namespace fs = std::filesystem;

class TextFileTest : public ::testing::Test {
protected:
    std::string Path(const char* name) const { return scratch_.Path(name); }
    static std::string Bytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    const testing::ScratchFolder scratch_{"support"};
    const fs::path folder_{scratch_.Folder()};
};

// A tmpfs of a few KiB mounted on a folder for the life of the object (root only); Mounted()
// is false where the environment does not allow it.
class SmallFileSystem {
public:
    SmallFileSystem(const fs::path& folder, const char* options) : folder_(folder) {
        fs::create_directories(folder_);
        mounted_ = ::mount("tmpfs", folder_.c_str(), "tmpfs", 0, options) == 0;
    }
    ~SmallFileSystem() {
        if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
    }
    bool Mounted() const { return mounted_; }
    // Remounts it read-only.
    bool MakeReadOnly() {
        return ::mount("tmpfs", folder_.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }

private:
    fs::path folder_;
    bool mounted_ = false;
};

int ErrorOf(const std::function<void()>& write) {
    try {
        write();
    } catch (const RuntimeError& e) {
        return e.Number();
    }
    return 0;
}

unsigned ModeOf(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    return st.st_mode & 07777;
}

int EntriesIn(const fs::path& folder) {
    int files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder)) ++files;
    return files;
}

TEST_F(TextFileTest, ReadsEachKindOfLineEnd) {
    for (const char* content : {"one\r\ntwo\r\n\r\nfour\r\n", "one\ntwo\n\nfour\n",
                                "one\rtwo\r\rfour\r", "one\r\ntwo\n\rfour"}) {
        WriteTextFile(Path("f.txt"), content);
        EXPECT_EQ(ReadTextLines(Path("f.txt")),
                  (std::vector<std::string>{"one", "two", "", "four"}))
            << content;
        EXPECT_EQ(WithCrLfLineEnds(content), "one\r\ntwo\r\n\r\nfour\r\n") << content;
    }
}

TEST(SplitLinesTest, EmptyTextsAndLoneLineEnds) {
    EXPECT_TRUE(SplitLines("").empty());
    EXPECT_EQ(SplitLines("\r"), std::vector<std::string>{""});
    EXPECT_EQ(SplitLines("\n\r\n"), (std::vector<std::string>{"", ""}));
    EXPECT_EQ(WithCrLfLineEnds(""), "");
    EXPECT_EQ(WithCrLfLineEnds("\n\r"), "\r\n\r\n");
    EXPECT_EQ(WithCrLfLineEnds("x"), "x\r\n");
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
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 64;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    int error = 0;
    try {
        WriteTextFile(Path("f.txt"), std::string(100000, 'x'));
    } catch (const RuntimeError& e) {
        error = e.Number();
    }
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

TEST_F(TextFileTest, ANewFileTakesThePermissionsOfTheOldOne) {
    for (const unsigned mode : {0600u, 0640u, 0755u}) {
        WriteTextFile(Path("f.txt"), "old\r\n");
        fs::permissions(Path("f.txt"), static_cast<fs::perms>(mode));
        WriteTextFile(Path("f.txt"), "new\r\n");
        EXPECT_EQ(ModeOf(Path("f.txt")), mode) << std::oct << mode;
        EXPECT_EQ(Bytes(Path("f.txt")), "new\r\n");
    }
}

TEST_F(TextFileTest, AWriteProtectedFileIsNotReplaced) {
    WriteTextFile(Path("f.txt"), "old\r\n");
    fs::permissions(Path("f.txt"), static_cast<fs::perms>(0444));
    EXPECT_EQ(ErrorOf([&] { WriteTextFile(Path("f.txt"), "new\r\n"); }), kErrPathFileAccess);
    EXPECT_EQ(Bytes(Path("f.txt")), "old\r\n");
    EXPECT_EQ(ModeOf(Path("f.txt")), 0444u);
    EXPECT_EQ(EntriesIn(folder_), 1);
}

TEST_F(TextFileTest, ALinkIsWrittenThroughToItsTarget) {
    fs::create_directories(folder_ / "shared");
    WriteTextFile(Path("shared/lib.Ext"), "old\r\n");
    // One absolute link and one relative link to it, the second through the first.
    fs::create_symlink(folder_ / "shared" / "lib.Ext", folder_ / "link.Ext");
    fs::create_symlink("link.Ext", folder_ / "relative.Ext");
    WriteTextFile(Path("relative.Ext"), "new\r\n");
    EXPECT_TRUE(fs::is_symlink(folder_ / "relative.Ext"));
    EXPECT_TRUE(fs::is_symlink(folder_ / "link.Ext"));
    EXPECT_EQ(Bytes(Path("shared/lib.Ext")), "new\r\n");
    EXPECT_EQ(EntriesIn(folder_), 3);
    EXPECT_EQ(EntriesIn(folder_ / "shared"), 1);
}

TEST_F(TextFileTest, TheTemporaryFileLiesBesideTheLinksTarget) {
    // On another file system a temporary file beside the link could not be renamed over the
    // target.
    SmallFileSystem other(folder_ / "other", "size=64k");
    if (!other.Mounted()) GTEST_SKIP() << "no tmpfs can be mounted here (needs root)";
    WriteTextFile(Path("other/lib.Ext"), "old\r\n");
    fs::create_symlink(folder_ / "other" / "lib.Ext", folder_ / "link.Ext");
    WriteTextFile(Path("link.Ext"), "new\r\n");
    EXPECT_EQ(Bytes(Path("other/lib.Ext")), "new\r\n");
    EXPECT_TRUE(fs::is_symlink(folder_ / "link.Ext"));
}

TEST_F(TextFileTest, UnchangedContentLeavesTheFileAlone) {
    WriteTextFile(Path("f.txt"), "same\r\n");
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(24);
    fs::last_write_time(Path("f.txt"), old);
    struct stat before {};
    ASSERT_EQ(::stat(Path("f.txt").c_str(), &before), 0);
    WriteTextFile(Path("f.txt"), "same\r\n");
    struct stat after {};
    ASSERT_EQ(::stat(Path("f.txt").c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(fs::last_write_time(Path("f.txt")), old);
    // Even a write-protected file: there is nothing to write.
    fs::permissions(Path("f.txt"), static_cast<fs::perms>(0444));
    EXPECT_EQ(ErrorOf([&] { WriteTextFile(Path("f.txt"), "same\r\n"); }), 0);
}

TEST_F(TextFileTest, AFullDiskAndAReadOnlyFolderKeepTheirCodes) {
    SmallFileSystem small(folder_ / "small", "size=16k");
    if (!small.Mounted()) GTEST_SKIP() << "no tmpfs can be mounted here (needs root)";
    WriteTextFile(Path("small/f.txt"), "old\r\n");
    // 100,000 bytes do not fit 16 KiB.
    EXPECT_EQ(ErrorOf([&] { WriteTextFile(Path("small/f.txt"), std::string(100000, 'x')); }),
              kErrDeviceIO);
    EXPECT_EQ(Bytes(Path("small/f.txt")), "old\r\n");
    EXPECT_EQ(EntriesIn(folder_ / "small"), 1);

    ASSERT_TRUE(small.MakeReadOnly());
    EXPECT_EQ(ErrorOf([&] { WriteTextFile(Path("small/f.txt"), "new\r\n"); }), kErrPathFileAccess);
    EXPECT_EQ(ErrorOf([&] { WriteTextFile(Path("small/g.txt"), "new\r\n"); }), kErrPathFileAccess);
    EXPECT_EQ(Bytes(Path("small/f.txt")), "old\r\n");
}

TEST(FileErrorCodeTest, MapsTheSystemsErrorsToTheClassicCodes) {
    const std::pair<int, int> cases[] = {
        {ENOSPC, kErrDeviceIO},       {EDQUOT, kErrDeviceIO},      {EROFS, kErrPathFileAccess},
        {EACCES, kErrPathFileAccess}, {EPERM, kErrPathFileAccess}, {EFBIG, kErrPathFileAccess},
        {ENOENT, kErrPathNotFound},   {ENOTDIR, kErrPathNotFound},
    };
    for (const auto& [error, code] : cases) EXPECT_EQ(FileErrorCode(error), code) << error;
}

}  // namespace
}  // namespace torvel
