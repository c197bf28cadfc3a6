// The external library file as the user meets it in the main window: files that hold no
// aircraft say why, and a file read only in part loses nothing when it is written over.
#include <gtest/gtest.h>

#include <sys/mount.h>

#include <filesystem>

#include "common/program_fixture.h"

namespace torvel {
namespace {

using testing::FileText;
using testing::LibraryFileText;
using testing::ProgramTest;
using testing::ScriptedDialogs;
using testing::ThreeAircraft;

struct UnreadableCase {
    const char* label;
    const char* content;
    const char* before;  // the message: its text before and after the path
    const char* after;
};

// A fresh program on the files of the program folder.
class FreshStartTest : public ProgramTest {
protected:
    void StartAgain() {
        gear.reset();
        state = std::make_unique<ProgramState>();
        Start();
    }
};

const UnreadableCase kUnreadable[] = {
    {"empty", "", "File ", " is empty or does not exist.\r\n\r\nNo action will be taken now."},
    {"no marker", "TORVELFormat2\r\nA test library.\r\nTest Single\r\n60000\r\n",
     "The Start Data marker does not exist in ", ".\r\n\r\nAircraft data cannot be read."},
};

TEST_F(FreshStartTest, AFileWithoutAircraftSaysWhyAtStartUp) {
    for (const UnreadableCase& c : kUnreadable) {
        SCOPED_TRACE(c.label);
        WriteFile("TORVELaircraft.Ext", c.content);
        dialogs.shown.clear();
        dialogs.AnswerMessage(kMsgOK);
        StartAgain();
        const std::string path = folder + "TORVELaircraft.Ext";
        ASSERT_EQ(Messages().size(), 1u);
        EXPECT_EQ(Messages()[0].title, "External Aircraft Library File");
        EXPECT_EQ(Messages()[0].text, c.before + path + c.after);
        EXPECT_EQ(Messages()[0].buttons, MsgButtons::OK);
        EXPECT_EQ(gear->lstLibFile.ListCount(), 0);
        EXPECT_EQ(FileText(path), c.content);
        EXPECT_TRUE(dialogs.AllAnswersUsed());
    }
}

TEST_F(ProgramTest, AFileWithoutAircraftSaysWhyOnLoad) {
    WriteFile("TORVELaircraft.Ext", LibraryFileText(ThreeAircraft()));
    Start();
    std::filesystem::create_directories(folder + "other");
    for (const UnreadableCase& c : kUnreadable) {
        SCOPED_TRACE(c.label);
        const std::string path = folder + "other/Unread.Ext";
        WriteFile("other/Unread.Ext", c.content);
        dialogs.shown.clear();
        dialogs.AnswerFile(path);
        dialogs.AnswerMessage(kMsgOK);
        gear->cmdLoadACfromLibrary.Press();
        ASSERT_EQ(dialogs.shown.size(), 2u);
        EXPECT_EQ(dialogs.shown[0].kind, ScriptedDialogs::Shown::Open);
        EXPECT_EQ(dialogs.shown[1].title, "External Aircraft Library File");
        EXPECT_EQ(dialogs.shown[1].text, c.before + path + c.after);
        EXPECT_EQ(gear->lstLibFile.ListCount(), 0);
        EXPECT_EQ(FileText(path), c.content);
        EXPECT_TRUE(dialogs.AllAnswersUsed());
    }
}

// A typo in the gross weight of aircraft 2 of 3 stops the read after aircraft 1; saving then
// keeps the file as it was beside it.
TEST_F(ProgramTest, ATypoFileKeepsEveryAircraftWhenSaved) {
    std::string text = LibraryFileText(ThreeAircraft());
    const std::size_t weight = text.find("\r\n120000\r\n");
    ASSERT_NE(weight, std::string::npos);
    text.replace(weight, 10, "\r\n12OOOO\r\n");
    const std::string path = folder + "TORVELaircraft.Ext";
    const std::string kept = folder + "TORVELaircraft (partly read).Ext";
    WriteFile("TORVELaircraft.Ext", text);
    dialogs.AnswerMessage(kMsgOK);  // the read error
    Start();
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].text.substr(0, 27), "Error # 13 occurred reading");
    EXPECT_EQ(LibRows(), (std::vector<std::string>{"Test Single"}));
    EXPECT_EQ(FileText(path), text);

    dialogs.shown.clear();
    dialogs.AnswerFile(path);
    dialogs.AnswerMessage(kMsgOK);  // the copy
    gear->cmdSaveACinLibrary.Press();
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].title, "External Aircraft Library File");
    EXPECT_EQ(Messages()[0].text,
              "Not every aircraft of " + path +
                  "\r\ncould be read, so the library does not hold them all.\r\n\r\n"
                  "Before the file is written over, its old content has been kept in\r\n" +
                  kept + ".");
    EXPECT_EQ(FileText(kept), text);
    EXPECT_NE(FileText(path).find("\r\nTest Single\r\n"), std::string::npos);
    EXPECT_EQ(FileText(path).find("Test Dual"), std::string::npos);

    // The next write, an added aircraft, is an ordinary one.
    dialogs.shown.clear();
    dialogs.AnswerInput("Added");
    gear->cmdAddACtoLibrary.Press();
    EXPECT_TRUE(Messages().empty());
    EXPECT_NE(FileText(path).find("\r\nAdded\r\n"), std::string::npos);
    EXPECT_EQ(FileText(kept), text);
    EXPECT_TRUE(dialogs.AllAnswersUsed());
}

// An unchanged library file is not written again, so a program folder the user may not write
// starts without a word.
TEST_F(FreshStartTest, AReadOnlyProgramFolderStartsWithoutAFileError) {
    const std::string mount = folder + "ro";
    std::filesystem::create_directories(mount);
    if (::mount("tmpfs", mount.c_str(), "tmpfs", 0, "size=1m") != 0) {
        GTEST_SKIP() << "no tmpfs can be mounted here (needs root)";
    }
    struct Unmount {
        std::string at;
        ~Unmount() { ::umount2(at.c_str(), MNT_DETACH); }
    } unmount{mount};
    const std::string programFolder = folder;
    folder = mount + "/";
    WriteFile("TORVELaircraft.Ext", LibraryFileText(ThreeAircraft()));
    Start();  // rewrites the file in the writer's layout and writes the dump
    const std::string written = FileText(folder + "TORVELaircraft.Ext");
    ASSERT_EQ(::mount("tmpfs", mount.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr), 0);

    dialogs.shown.clear();
    StartAgain();
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(LibRows().size(), 3u);
    EXPECT_EQ(FileText(folder + "TORVELaircraft.Ext"), written);
    gear.reset();
    std::filesystem::current_path(programFolder);
    folder = programFolder;
}

}  // namespace
}  // namespace torvel
