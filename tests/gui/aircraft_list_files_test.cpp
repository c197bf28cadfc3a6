// The file commands of the aircraft list window on files in a scratch folder: open, append,
// save as, return and replace, return and discard, with their dialogs, refusals and failed
// writes.
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "gui/aircraft_window_fixture.h"
#include "support/text_file.h"
#include "ui/library_browsing.h"

namespace torvel {
namespace {

using testing::AircraftWindowTest;
using testing::FileText;
using testing::LibraryFileText;
using testing::TestAircraft;
using Texts = std::vector<std::string>;
using Shown = testing::ScriptedDialogs::Shown;

// Fixed start of the main window's caption, 28 characters with the trailing space. MainCaption
// subtracts that length in its width sum, so a prefix of another length needs another constant
// there too.
const std::string kPrefix = "TORVEL 3.0, Jan. 20, 2011 - ";

// The aircraft names of a library file, in order: the lines after "Start Data" that are not
// numbers.
Texts NamesInFile(const std::string& path) {
    Texts names;
    // Lines ahead of the marker may hold letters as well ("TORVELFormat2"), so names count only
    // once "Start Data" has been met.
    bool data = false;
    for (const std::string& line : ReadTextLines(path)) {
        if (line == "Start Data") {
            data = true;
        } else if (data && line.find_first_not_of(" -.0123456789") != std::string::npos) {
            // One character outside blanks, digits, minus and point makes a name: "A12" is one, "
            // 130000" is not. An empty line has no such character and is dropped. An aircraft
            // named with digits alone would be missed, so test names need a letter.
            names.push_back(line);
        }
    }
    return names;
}

// The three standard aircraft followed by two that set just a name and a gross weight. kFive
// repeats the names in this order and must change with it.
std::vector<TestAircraft> FiveAircraft() {
    std::vector<TestAircraft> five = testing::ThreeAircraft();
    five.push_back({"Test Four", 80000});
    five.push_back({"Test Five", 90000});
    return five;
}

const Texts kFive = {"Test Single", "Test Dual", "Test Tandem", "Test Four", "Test Five"};
const Texts kOther = {"Other One", "Other Two", "Other Three"};

// A folder nobody may create files in, for as long as it lives: without write permission,
// and for a user whom permissions do not stop (root) also marked unchangeable.
class LockedFolder {
public:
    // The folder must exist, since changing the permissions of a missing path throws, and its name
    // must end in a slash, because the probe's name is appended as it stands.
    explicit LockedFolder(const std::string& folder) : folder_(folder) {
        namespace fs = std::filesystem;
        fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec);
        // Removing write permission stops an ordinary user but not root, so a probe file shows
        // whether it took effect. If the probe can still be created, the immutable flag is tried,
        // and immutable_ records whether setting it worked.
        if (CanCreateFiles()) immutable_ = SetImmutable(true);
    }
    ~LockedFolder() {
        // The flag has to go first: Linux refuses to change the permissions of an immutable
        // folder, and an exception from permissions() would end the program here, inside a
        // destructor.
        if (immutable_) SetImmutable(false);
        std::filesystem::permissions(folder_, std::filesystem::perms::owner_all);
    }
    // Probes again instead of reading immutable_, because either means may have locked the folder,
    // and both can fail, for instance for root on a file system without this flag.
    bool Locked() const { return !CanCreateFiles(); }

private:
    bool CanCreateFiles() const {
        const std::string probe = folder_ + ".probe";
        // O_CREAT needs write access to the folder itself, so a failure to open counts as locked.
        // A probe that was created is closed and removed, which leaves the folder as it was.
        const int fd = ::open(probe.c_str(), O_CREAT | O_WRONLY, 0644);
        if (fd < 0) return false;
        ::close(fd);
        ::unlink(probe.c_str());
        return true;
    }
    bool SetImmutable(bool on) const {
        // A directory can be opened for reading only; that suffices for the two flag calls and
        // needs the owner's read permission, which the constructor leaves in place.
        const int fd = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY);
        if (fd < 0) return false;
        int flags = 0;
        // The set call replaces the whole flag word, so the present flags are read first and one
        // bit of them is changed. If reading fails nothing is written, and the caller gets false,
        // as it does when the process lacks the privilege to set the flag.
        bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (ok) {
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(fd);
        return ok;
    }

    std::string folder_;
    bool immutable_ = false;
};

class ListFilesTest : public AircraftWindowTest {
protected:
    std::string MainFile() const { return folder + "TORVELaircraft.Ext"; }
    // "other/<name>" in the scratch folder.
    std::string WriteOther(const std::string& name, const std::string& content) {
        // An existing folder is no error here, so a test can write several files one after
        // another.
        std::filesystem::create_directories(folder + "other");
        WriteFile("other/" + name, content);
        return folder + "other/" + name;
    }
    // Only the first aircraft has a weight of its own, 70000; the open test looks for it in entry
    // 1 to see that data came along with the names.
    std::string WriteThree() {
        return WriteOther("Three.Ext",
                          LibraryFileText({{"Other One", 70000}, {"Other Two"}, {"Other Three"}}));
    }
    Texts ExternalGroup() const {
        const AircraftLibraryRecord& lib = state->AircraftLibrary;
        Texts names;
        // The external group runs to the end of the library. With 206 built-in and five external
        // aircraft it covers slots 207 to 211; for an empty group the start lies above the count
        // and no name is returned.
        for (int i = lib.GroupStart[lib.ExternalGroup]; i <= lib.LibraryCount; ++i) {
            names.push_back(lib.LibACName[i]);
        }
        return names;
    }
    // The prefix (28 characters) and as much of the path as the window's width holds:
    // width / 120 - 28 - 5 characters.
    std::string MainCaption(const std::string& path) const {
        // A width of 9600 twips gives 80 - 33 = 47 characters. The window must be at least 3960
        // twips wide, or the count would be negative before its conversion to an unsigned type.
        const std::size_t n =
            static_cast<std::size_t>(std::lround(gear->window.Width() / 120 - 33));
        // The end of the path is kept because it holds the file name: with room for 47, a path of
        // 50 characters loses its first three and gets the dots instead.
        return path.size() <= n ? kPrefix + path : kPrefix + "..." + path.substr(path.size() - n);
    }
};

// The list and the library hold separate data. Opening may change the rows, caption, folder and
// name of the list, while the main window's side is compared with values taken before the click.
TEST_F(ListFilesTest, OpenMakesTheFileTheListAndLeavesTheLibrary) {
    StartWith(FiveAircraft());
    const std::string mainText = FileText(MainFile());
    const std::string mainCaption = gear->window.Caption();
    OpenList();
    EXPECT_EQ(Names(), kFive);
    const std::string three = WriteThree();
    const std::string threeText = FileText(three);
    // Answers are queued ahead of the press, since the dialog opens and is answered within the
    // click.
    dialogs.AnswerFile(three);
    Press(List().cmdOpenExternalFile);

    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].kind, Shown::Open);
    EXPECT_EQ(dialogs.shown[0].file.filter, "ext files|*.ext");
    EXPECT_EQ(dialogs.shown[0].file.initialFolder, folder);
    EXPECT_EQ(Names(), kOther);
    EXPECT_EQ(Column(0), (Texts{"1", "2", "3"}));
    EXPECT_EQ(List().Count(), 3);
    EXPECT_EQ(List().Entry(1).GrossWeight, 70000);
    EXPECT_EQ(List().Caption(), AircraftListCaption(three, List().Width()));
    EXPECT_EQ(List().Folder(), folder + "other/");
    // The name is held without its extension and the folder with its closing slash.
    EXPECT_EQ(List().FileName(), "Three");
    // The library, the main window's file and caption stay; the file read is not rewritten.
    EXPECT_EQ(state->AircraftLibrary.LibraryCount, 211);
    // The list's scratch block begins one slot above the library, 211 + 1, and does not move
    // although the list now has three entries instead of five.
    EXPECT_EQ(state->LibraryFiles.ACWStart, 212);
    EXPECT_EQ(ExternalGroup(), kFive);
    EXPECT_EQ(state->LibraryFiles.ExternalAircraftFolder, folder);
    EXPECT_EQ(state->LibraryFiles.ExternalAircraftFileName, "TORVELaircraft");
    EXPECT_EQ(gear->window.Caption(), mainCaption);
    EXPECT_EQ(FileText(MainFile()), mainText);
    EXPECT_EQ(FileText(three), threeText);
}

TEST_F(ListFilesTest, AppendAddsTheFileAndKeepsTheListsFile) {
    StartWith(FiveAircraft());
    OpenList();
    const std::string caption = List().Caption();
    dialogs.AnswerFile(WriteThree());
    Press(List().cmdAppendExtFile);
    // The appended aircraft follow the old ones in file order, so 5 + 3 rows are expected,
    // numbered through without a gap.
    Texts eight = kFive;
    eight.insert(eight.end(), kOther.begin(), kOther.end());
    EXPECT_EQ(Names(), eight);
    EXPECT_EQ(Column(0), (Texts{"1", "2", "3", "4", "5", "6", "7", "8"}));
    EXPECT_EQ(List().Count(), 8);
    // Unlike opening, appending does not tie the list to the file read: a later replace still goes
    // to the file named here.
    EXPECT_EQ(List().Caption(), caption);
    EXPECT_EQ(List().FileName(), "TORVELaircraft");
    EXPECT_EQ(ExternalGroup(), kFive);
}

TEST_F(ListFilesTest, AFileWithoutAircraftChangesNothing) {
    StartWith(FiveAircraft());
    OpenList();
    const std::string caption = List().Caption();
    // Two kinds of unusable file, each through another command: no bytes at all when opening, and
    // a header with no aircraft behind it when appending.
    const struct {
        const char* file;
        const char* content;
        bool append;
    } cases[] = {{"Empty.Ext", "", false},
                 {"NoAircraft.Ext", "TORVELFormat2\r\nStart Data\r\n", true}};
    for (const auto& c : cases) {
        // The record of shown dialogs grows over the whole test; clearing it lets the count below
        // stand for this round alone.
        dialogs.shown.clear();
        dialogs.AnswerFile(WriteOther(c.file, c.content));
        dialogs.AnswerMessage(kMsgOK);
        Press(c.append ? List().cmdAppendExtFile : List().cmdOpenExternalFile);
        ASSERT_EQ(Messages().size(), 1u) << c.file;
        EXPECT_EQ(Messages()[0].title, "File Error");
        EXPECT_EQ(Messages()[0].text,
                  "The file selected is empty, or otherwise corrupted. The operation will be "
                  "aborted");
        EXPECT_EQ(Names(), kFive);
        EXPECT_EQ(List().Caption(), caption);
        EXPECT_EQ(List().FileName(), "TORVELaircraft");
        EXPECT_EQ(state->LibraryFiles.ExternalAircraftFileName, "TORVELaircraft");
        EXPECT_EQ(state->LibraryFiles.ExternalAircraftFolder, folder);
        EXPECT_EQ(state->AircraftLibrary.LibraryCount, 211);
    }
}

TEST_F(ListFilesTest, CancelledDialogsChangeNothing) {
    StartWith(FiveAircraft());
    OpenList();
    for (CommandButton* button :
         {&List().cmdOpenExternalFile, &List().cmdAppendExtFile, &List().cmdSaveAsExternalFile}) {
        // An empty optional plays the user cancelling the file dialog.
        dialogs.AnswerFile(std::nullopt);
        Press(*button);
    }
    // One file dialog for each button and no message box: cancelling is not reported as an error.
    EXPECT_EQ(dialogs.shown.size(), 3u);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(Names(), kFive);
    EXPECT_EQ(List().FileName(), "TORVELaircraft");
}

TEST_F(ListFilesTest, SaveAsThenReplaceMakesTheSavedFileTheLibrary) {
    StartWith(testing::ThreeAircraft());
    const std::string mainText = FileText(MainFile());
    const std::string mainCaption = gear->window.Caption();
    OpenList();
    dialogs.AnswerInput("130,000");
    // Row 2, column 2 is the gross weight of "Test Dual". The edit makes the list differ from the
    // library, so the checks below can tell which of the two was written.
    ClickCell(2, 2);
    const std::string saved = folder + "saved.Ext";
    dialogs.AnswerFile(saved);
    Press(List().cmdSaveAsExternalFile);

    // The weight editor's input box is entry 0 of the record, the save dialog entry 1.
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[1].kind, Shown::Save);
    EXPECT_EQ(dialogs.shown[1].file.filter, "ext files|*.ext");
    EXPECT_EQ(dialogs.shown[1].file.initialFolder, folder);
    EXPECT_EQ(NamesInFile(saved), (Texts{"Test Single", "Test Dual", "Test Tandem"}));
    // The weight is written right-aligned in 12 characters, here six blanks and six digits,
    // without the comma that was typed.
    EXPECT_NE(FileText(saved).find("      130000\r\n"), std::string::npos);
    EXPECT_EQ(List().Caption(), AircraftListCaption(saved, List().Width()));
    // The main window's library and file are untouched by a save.
    EXPECT_EQ(state->LibraryFiles.ExternalAircraftFileName, "TORVELaircraft");
    EXPECT_EQ(gear->window.Caption(), mainCaption);
    EXPECT_EQ(FileText(MainFile()), mainText);
    // Slot 208 is "Test Dual", 206 built-in aircraft plus two, and still has its old weight:
    // saving alone does not touch the library.
    EXPECT_EQ(state->AircraftLibrary.LibGrossWeight[208], 120000);

    // Marker texts for results computed from the old library; replacing it has to empty them.
    state->PavementResults.PCNText = "old PCN";
    state->PavementResults.FlexibleACNText = "old ACN";
    Press(List().cmdReturnAndReplaceCurrent);
    EXPECT_FALSE(List().Visible());
    EXPECT_FALSE(state->LibraryFiles.AircraftWindowOpen);
    EXPECT_TRUE(gear->fraLibraryFunctions.Enabled());
    EXPECT_EQ(state->LibraryFiles.ExternalAircraftFolder, folder);
    EXPECT_EQ(state->LibraryFiles.ExternalAircraftFileName, "saved");
    EXPECT_EQ(gear->window.Caption(), MainCaption(saved));
    // The three entries take the place of the old group and are not added to it: 206 + 3.
    EXPECT_EQ(state->AircraftLibrary.LibraryCount, 209);
    EXPECT_EQ(state->AircraftLibrary.LibGrossWeight[208], 130000);
    EXPECT_EQ(LibRows(), (Texts{"Test Single", "Test Dual", "Test Tandem"}));
    EXPECT_EQ(state->CurrentGear.AircraftName, "Test Single");
    // The first external aircraft, slot 206 + 1, becomes the current one.
    EXPECT_EQ(state->CurrentGear.CurrentLibIndex, 207);
    EXPECT_EQ(NamesInFile(saved), (Texts{"Test Single", "Test Dual", "Test Tandem"}));
    EXPECT_EQ(state->PavementResults.PCNText, "");
    EXPECT_EQ(state->PavementResults.FlexibleACNText, "");
    EXPECT_EQ(FileText(MainFile()), mainText);
    // Replacing asked for no file name. Since the save, the list belongs to "saved.Ext" and is
    // written there, so the original file keeps its text.
    EXPECT_EQ(dialogs.shown.size(), 2u);
}

TEST_F(ListFilesTest, ReplaceWhileABuiltInGroupIsShownLeavesTheMainLists) {
    StartWith(testing::ThreeAircraft());
    SelectGroup("Generic");
    OpenList();
    Press(List().cmdRemoveAircraft);  // row 1, "Test Single"
    Press(List().cmdReturnAndReplaceCurrent);
    EXPECT_EQ(ExternalGroup(), (Texts{"Test Dual", "Test Tandem"}));
    // No save came before, so the list still belongs to the file it was started with, and that
    // file is rewritten.
    EXPECT_EQ(NamesInFile(MainFile()), (Texts{"Test Dual", "Test Tandem"}));
    EXPECT_EQ(gear->lstACGroup.Text(), "Generic");
    EXPECT_EQ(gear->lstLibFile.ListCount(), 16);
    // With a built-in group on display, the replaced library must neither refill the aircraft list
    // nor load another gear; compare the test above, where the first external aircraft was loaded.
    EXPECT_EQ(state->CurrentGear.AircraftName, "SWL-50");
    EXPECT_FALSE(List().Visible());
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(ListFilesTest, DiscardAfterEditsLeavesTheLibraryAndTheFile) {
    StartWith(testing::ThreeAircraft());
    const std::string mainText = FileText(MainFile());
    OpenList();
    dialogs.AnswerInput("Changed");
    ClickCell(1, 1);
    // The "No." column makes row 2 current without an editor, so the cut takes "Test Dual" and not
    // the row just renamed.
    ClickCell(2, 0);
    Press(List().cmdRemoveAircraft);
    EXPECT_EQ(Names(), (Texts{"Changed", "Test Tandem"}));
    Press(List().cmdReturnAndDiscard);
    EXPECT_FALSE(List().Visible());
    EXPECT_FALSE(state->LibraryFiles.AircraftWindowOpen);
    EXPECT_EQ(ExternalGroup(), (Texts{"Test Single", "Test Dual", "Test Tandem"}));
    EXPECT_EQ(FileText(MainFile()), mainText);
    EXPECT_TRUE(gear->fraOptions.Enabled());

    // Opened again, the window shows the library's group afresh.
    OpenList();
    EXPECT_EQ(Names(), (Texts{"Test Single", "Test Dual", "Test Tandem"}));
    // The cut had filled the clipboard; a window opened again must not offer that aircraft for
    // pasting.
    EXPECT_FALSE(List().ClipboardFull());
}

TEST_F(ListFilesTest, AnEmptyListIsNeitherSavedNorPutInPlace) {
    StartWith(testing::ThreeAircraft());
    const std::string mainText = FileText(MainFile());
    OpenList();
    dialogs.AnswerMessage(kMsgYes);
    Press(List().cmdClearList);
    dialogs.AnswerMessage(kMsgOK);
    dialogs.AnswerMessage(kMsgOK);
    Press(List().cmdSaveAsExternalFile);
    Press(List().cmdReturnAndReplaceCurrent);
    // One question from clearing and two refusals. A file dialog would make a fourth entry, so the
    // list is found to be empty before a name is asked for.
    ASSERT_EQ(dialogs.shown.size(), 3u);
    for (int i = 1; i <= 2; ++i) {
        EXPECT_EQ(dialogs.shown[i].title, "Cannot Save File");
        EXPECT_EQ(dialogs.shown[i].text,
                  "The aircraft list is empty. The operation will be aborted");
    }
    // A refused return leaves the window open, so the user can go on working with the list.
    EXPECT_TRUE(List().Visible());
    EXPECT_EQ(FileText(MainFile()), mainText);
}

// 206 built-in and 3 external aircraft leave slots 210 to 512 for the scratch block: 303.
TEST_F(ListFilesTest, AListThatDoesNotFitAboveTheLibraryIsNotWritten) {
    StartWith(testing::ThreeAircraft());
    const std::string mainText = FileText(MainFile());
    std::vector<TestAircraft> many;
    for (int i = 1; i <= 303; ++i) many.push_back({"A" + std::to_string(i)});
    const std::string manyPath = WriteOther("Many.Ext", LibraryFileText(many));
    OpenList();
    dialogs.AnswerFile(manyPath);
    Press(List().cmdOpenExternalFile);
    EXPECT_EQ(List().Count(), 303);
    EXPECT_TRUE(Messages().empty());

    // Position 1 is the end of the list. The new entry becomes the current row, which the removal
    // further down relies on.
    ChoosePosition(1);
    Press(List().cmdAddAircraft);
    // The list itself may grow past what can be stored. The limit is applied on writing, where 304
    // + 209 = 513 is one too many.
    EXPECT_EQ(List().Count(), 304);
    dialogs.shown.clear();
    dialogs.AnswerMessage(kMsgOK);
    dialogs.AnswerMessage(kMsgOK);
    Press(List().cmdSaveAsExternalFile);
    Press(List().cmdReturnAndReplaceCurrent);
    ASSERT_EQ(dialogs.shown.size(), 2u);  // no file dialog
    for (const Shown& box : dialogs.shown) {
        EXPECT_EQ(box.title, "Cannot Save File");
        EXPECT_EQ(box.text,
                  "The list holds 304 aircraft and the library 209.\r\nTogether they exceed the "
                  "512 aircraft allowed.\r\n\r\nNothing has been written. The operation will be "
                  "aborted");
    }
    EXPECT_TRUE(List().Visible());
    EXPECT_EQ(FileText(MainFile()), mainText);
    EXPECT_EQ(state->AircraftLibrary.LibraryCount, 209);

    // One aircraft fewer fits exactly.
    Press(List().cmdRemoveAircraft);
    dialogs.AnswerFile(folder + "All.Ext");
    Press(List().cmdSaveAsExternalFile);
    EXPECT_EQ(NamesInFile(folder + "All.Ext").size(), 303u);
}

TEST_F(ListFilesTest, AWriteIntoALockedFolderLeavesTheOldFileAndTellsWhy) {
    StartWith(testing::ThreeAircraft());
    const std::string locked = folder + "locked/";
    std::filesystem::create_directories(locked);
    WriteFile("locked/Locked.Ext", LibraryFileText({{"Kept One"}, {"Kept Two"}}));
    const std::string path = locked + "Locked.Ext";
    const std::string old = FileText(path);
    const std::string mainText = FileText(MainFile());
    OpenList();
    dialogs.AnswerFile(path);
    Press(List().cmdOpenExternalFile);  // reading a locked folder is fine
    EXPECT_EQ(Names(), (Texts{"Kept One", "Kept Two"}));
    const std::string caption = List().Caption();
    // An edit that is not in the file: had either write gone through, the comparison with the old
    // text would fail.
    dialogs.AnswerInput("Edited");
    ClickCell(1, 1);

    // Locked only after the file was written and opened. As a local object it restores the folder
    // on every way out of the test, the skip included.
    const LockedFolder lock(locked);
    // Without a working lock both writes would succeed and the checks below would fail for no
    // fault of the program.
    if (!lock.Locked()) GTEST_SKIP() << "no way to keep files out of a folder here";
    dialogs.shown.clear();
    // Only saving asks for a path; returning uses the file the list was opened from, which is the
    // same one. Each failed write shows a box, hence two answers.
    dialogs.AnswerFile(path);
    dialogs.AnswerMessage(kMsgOK);
    dialogs.AnswerMessage(kMsgOK);
    Press(List().cmdSaveAsExternalFile);
    Press(List().cmdReturnAndReplaceCurrent);
    const std::string error = "Error # 75 occurred writing\r\nfile " + path + ".";
    ASSERT_EQ(Messages().size(), 2u);
    for (const Shown& box : Messages()) {
        EXPECT_EQ(box.title, "File Error");
        EXPECT_EQ(box.text, error);
    }
    EXPECT_EQ(FileText(path), old);
    // The list still belongs to the file it was opened from; the main window kept its own.
    EXPECT_EQ(List().Caption(), caption);
    EXPECT_TRUE(List().Visible());
    EXPECT_EQ(state->LibraryFiles.ExternalAircraftFileName, "TORVELaircraft");
    EXPECT_EQ(ExternalGroup(), (Texts{"Test Single", "Test Dual", "Test Tandem"}));
    EXPECT_EQ(FileText(MainFile()), mainText);
}

// A Yes to the main window's save prompt while the list is open writes the External Library
// group to the library file, not the list's scratch block.
TEST_F(ListFilesTest, TheSavePromptWritesTheGroupWhileTheListIsOpen) {
    StartWith(testing::ThreeAircraft());
    // Changed directly in the current gear, so that it differs from the library and choosing
    // another aircraft brings up the prompt.
    state->CurrentGear.GrossWeight = 61000;
    OpenList();
    dialogs.AnswerMessage(kMsgYes);
    // The aircraft list of the main window stays usable while the list window is open, which is
    // how the prompt can appear now.
    gear->lstLibFile.SetListIndex(1);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].title, "Save Current Data?");
    EXPECT_EQ(NamesInFile(MainFile()), (Texts{"Test Single", "Test Dual", "Test Tandem"}));
    // Seven blanks and five digits, the same 12-character field as in the save test.
    EXPECT_NE(FileText(MainFile()).find("       61000\r\n"), std::string::npos);
    EXPECT_TRUE(state->LibraryFiles.AircraftWindowOpen);
    EXPECT_EQ(Names(), (Texts{"Test Single", "Test Dual", "Test Tandem"}));
}

}  // namespace
}  // namespace torvel
