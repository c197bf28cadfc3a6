// The library commands on files in a scratch folder: "Load Ext File", "Save Ext File", "Add
// Aircraft" and "Remove Aircraft", with their dialogs and messages.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "common/program_fixture.h"
#include "ui/library_browsing.h"

namespace torvel {
namespace {

using testing::FileText;
using testing::LibraryFileText;
using testing::ProgramTest;
using testing::TestAircraft;

// Presses the Load, Save, Add and Remove buttons with queued dialog answers and checks the lists,
// the library in memory, the window caption and the files written. The fixture starts with
// external aircraft in slots 207 to 209, after 206 built-in ones, so the expected library counts
// are 206 plus the size of the external group. File contents are read back from disk, because a
// command can change the library in memory without changing the file. Answers have to be queued
// before the button is pressed, as the dialogs open and close within Press.
const std::string kPrefix = "TORVEL 3.0, Jan. 20, 2011 - ";

// The aircraft names of a library file, in order: the lines after "Start Data" that are not
// numbers.
std::vector<std::string> NamesInFile(const std::string& path) {
    // Nothing counts before "Start Data", which keeps the format line out. After it, a line is a
    // name if it has a character other than blanks, digits, dots and minus signs, so empty lines
    // are skipped. A name such as "747-400" would pass for a number, and test aircraft therefore
    // need a letter in their names.
    std::vector<std::string> names;
    bool data = false;
    for (const std::string& line : ReadTextLines(path)) {
        if (line == "Start Data") {
            data = true;
        } else if (data && line.find_first_not_of(" -.0123456789") != std::string::npos) {
            names.push_back(line);
        }
    }
    return names;
}

class CommandsTest : public ProgramTest {
protected:
    void SetUp() override { StartWithThreeAircraft(); }
    std::string LibraryFile() const { return folder + "TORVELaircraft.Ext"; }
    // "other/<name>" in the scratch folder with two aircraft.
    std::string WriteOtherLibrary(const std::string& name) {
        std::filesystem::create_directories(folder + "other");
        WriteFile("other/" + name,
                  LibraryFileText({TestAircraft{"Other One", 70000}, TestAircraft{"Other Two"}}));
        return folder + "other/" + name;
    }
    // As many of the path's last characters as fit: one for every 120 twips of the window's
    // width, less the prefix's 28 and 5 more (71 at the design width of 12450 twips).
    std::string ExpectedCaption(const std::string& path) const {
        // Computed and not written out, because the length of the scratch folder's path varies. At
        // the design width 12450 / 120 = 103.75 rounds to 104, and 104 - 28 - 5 = 71. The window
        // has to be wide enough for more than 33 characters, or the unsigned subtraction wraps
        // round.
        const std::size_t n = static_cast<std::size_t>(std::nearbyint(gear->window.Width() / 120)) -
                              kPrefix.size() - 5;
        return path.size() <= n ? kPrefix + path : kPrefix + "..." + path.substr(path.size() - n);
    }
};

TEST_F(CommandsTest, LoadReplacesTheExternalGroupAndShowsItsFirstAircraft) {
    const std::string path = WriteOtherLibrary("Other.Ext");
    state->PavementResults.PCNText = "old PCN";
    state->PavementResults.ThicknessText = "old thickness";
    dialogs.AnswerFile(path);
    gear->cmdLoadACfromLibrary.Press();

    // The gear has no edits, so no save prompt comes before the Open dialog.
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].kind, testing::ScriptedDialogs::Shown::Open);
    EXPECT_EQ(dialogs.shown[0].file.filter, "ext files|*.ext");
    EXPECT_EQ(dialogs.shown[0].file.initialFolder, folder);
    EXPECT_EQ(state->LibraryFiles.ExternalAircraftFolder, folder + "other/");
    EXPECT_EQ(state->LibraryFiles.ExternalAircraftFileName, "Other");
    EXPECT_EQ(LibRows(), (std::vector<std::string>{"Other One", "Other Two"}));
    // The two entries read replace the three old ones: 206 + 2 = 208.
    EXPECT_EQ(state->AircraftLibrary.LibraryCount, 208);
    EXPECT_EQ(state->CurrentGear.AircraftName, "Other One");
    EXPECT_EQ(state->CurrentGear.GrossWeight, 70000);
    EXPECT_EQ(gear->window.Caption(), ExpectedCaption(path));
    EXPECT_EQ(state->PavementResults.PCNText, "");
    EXPECT_EQ(state->PavementResults.ThicknessText, "");

    // The next dialog opens on the new folder.
    gear->cmdLoadACfromLibrary.Press();
    EXPECT_EQ(dialogs.shown.back().file.initialFolder, folder + "other/");
}

TEST_F(CommandsTest, LoadWhileABuiltInGroupIsShownLeavesTheLists) {
    SelectGroup("Generic");
    dialogs.AnswerFile(WriteOtherLibrary("Other.Ext"));
    gear->cmdLoadACfromLibrary.Press();
    // Slots from 207 on are replaced in memory, but the lists and the current gear belong to
    // Generic and must not jump to the new file.
    EXPECT_EQ(gear->lstLibFile.ListCount(), 16);
    EXPECT_EQ(state->CurrentGear.AircraftName, "SWL-50");
    EXPECT_EQ(state->AircraftLibrary.LibACName[207], "Other One");
    EXPECT_EQ(state->AircraftLibrary.LibraryCount, 208);
}

TEST_F(CommandsTest, LoadEndsOnACancelledPromptOrDialog) {
    // Cancel in the save prompt: no dialog, the edits stay.
    state->CurrentGear.GrossWeight = 61000;
    dialogs.AnswerMessage(kMsgCancel);
    gear->cmdLoadACfromLibrary.Press();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].kind, testing::ScriptedDialogs::Shown::Message);
    EXPECT_EQ(state->CurrentGear.GrossWeight, 61000);
    EXPECT_EQ(state->Ui.SavePromptAnswer, 0);

    // Cancel in the dialog (No to the prompt first): nothing changes.
    dialogs.AnswerMessage(kMsgNo);
    // With no file queued the scripted dialog counts as cancelled. The file name, the library
    // count and the rows must then be those from before the press.
    gear->cmdLoadACfromLibrary.Press();
    EXPECT_EQ(dialogs.shown.back().kind, testing::ScriptedDialogs::Shown::Open);
    EXPECT_EQ(state->LibraryFiles.ExternalAircraftFileName, "TORVELaircraft");
    EXPECT_EQ(state->AircraftLibrary.LibraryCount, 209);
    EXPECT_EQ(LibRows().size(), 3u);
}

TEST_F(CommandsTest, AnEmptyLibraryLeavesTheCurrentGearAsItWas) {
    // Row 1 is loaded first so that the gear kept at the end is known to be the one that was
    // current, and not the aircraft loaded at start-up.
    gear->lstLibFile.SetListIndex(1);
    std::filesystem::create_directories(folder + "other");
    WriteFile("other/Empty.Ext", "TORVELFormat2\r\nStart Data\r\n");
    dialogs.AnswerFile(folder + "other/Empty.Ext");
    gear->cmdLoadACfromLibrary.Press();
    EXPECT_EQ(gear->lstLibFile.ListCount(), 0);
    EXPECT_EQ(state->AircraftLibrary.LibraryCount, 206);
    EXPECT_EQ(state->CurrentGear.AircraftName, "Test Dual");
    EXPECT_EQ(state->CurrentGear.GrossWeight, 120000);
}

TEST_F(CommandsTest, ALibraryWithALowerCaseExtensionIsReadAndWrittenInPlace) {
    const std::string path = WriteOtherLibrary("lower.ext");
    dialogs.AnswerFile(path);
    gear->cmdLoadACfromLibrary.Press();
    EXPECT_EQ(LibRows(), (std::vector<std::string>{"Other One", "Other Two"}));
    EXPECT_EQ(gear->window.Caption(), ExpectedCaption(path));
    dialogs.AnswerInput("Added");
    gear->cmdAddACtoLibrary.Press();
    // The new entry must go into the file that was opened, under its own spelling. Rebuilding the
    // path from the name and ".Ext" would create a second file where the file system tells the two
    // apart.
    EXPECT_EQ(NamesInFile(path), (std::vector<std::string>{"Added", "Other One", "Other Two"}));
    EXPECT_FALSE(std::filesystem::exists(folder + "other/lower.Ext"));
}

TEST_F(CommandsTest, SaveWritesTheExternalGroupWithTheCurrentEditsToTheChosenFile) {
    state->CurrentGear.GrossWeight = 65000;
    const std::string path = folder + "saved.Ext";
    dialogs.AnswerFile(path);
    gear->cmdSaveACinLibrary.Press();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].kind, testing::ScriptedDialogs::Shown::Save);
    EXPECT_EQ(dialogs.shown[0].file.filter, "ext files|*.ext");
    EXPECT_EQ(state->LibraryFiles.ExternalAircraftFileName, "saved");
    EXPECT_EQ(gear->window.Caption(), ExpectedCaption(path));
    // The edit goes into slot 207 before the group is written, which is how 65000 gets into the
    // new file without a save prompt.
    EXPECT_EQ(state->AircraftLibrary.LibGrossWeight[207], 65000);
    EXPECT_EQ(NamesInFile(path),
              (std::vector<std::string>{"Test Single", "Test Dual", "Test Tandem"}));
    EXPECT_NE(FileText(path).find("65000"), std::string::npos);
    // The file read at start-up keeps its values.
    EXPECT_EQ(FileText(LibraryFile()).find("65000"), std::string::npos);
}

TEST_F(CommandsTest, SavingABuiltInAircraftChangesTheLibraryButNotTheFile) {
    SelectGroup("Generic");
    state->CurrentGear.GrossWeight = 55000;
    dialogs.AnswerFile(LibraryFile());
    gear->cmdSaveACinLibrary.Press();
    // The edit is stored in the aircraft's own slot, here slot 1, but a library file holds the
    // external group alone. The file therefore lists the same three names, and the new weight
    // lasts only in memory.
    EXPECT_EQ(state->AircraftLibrary.LibGrossWeight[1], 55000);
    EXPECT_EQ(NamesInFile(LibraryFile()),
              (std::vector<std::string>{"Test Single", "Test Dual", "Test Tandem"}));
}

TEST_F(CommandsTest, AddPutsTheEditedGearAtTheHeadOfTheExternalGroup) {
    gear->lstLibFile.SetListIndex(1);
    // The edit belongs to the new entry and not to the one it came from. The new aircraft takes
    // slot 207 and moves the others up by one, so Test Dual goes from 208 to 209 and still has its
    // 160 there.
    state->CurrentGear.TirePressure = 170;
    dialogs.AnswerInput("My Dual");
    gear->cmdAddACtoLibrary.Press();

    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].kind, testing::ScriptedDialogs::Shown::Input);
    EXPECT_EQ(dialogs.shown[0].title, "Adding an Aircraft");
    EXPECT_EQ(dialogs.shown[0].text,
              "Enter a name for the aircraft.\r\n\r\nThis name will be used as the title\r\n"
              "saved in the external library.");
    EXPECT_EQ(dialogs.shown[0].defaultText, "Test Dual");
    EXPECT_EQ(LibRows(),
              (std::vector<std::string>{"My Dual", "Test Single", "Test Dual", "Test Tandem"}));
    EXPECT_EQ(gear->lstLibFile.ListIndex(), 0);
    EXPECT_EQ(state->CurrentGear.AircraftName, "My Dual");
    EXPECT_EQ(state->CurrentGear.TirePressure, 170);
    // The entry the gear came from keeps its library values.
    EXPECT_EQ(state->AircraftLibrary.LibTirePressure[209], 160);
    EXPECT_EQ(NamesInFile(LibraryFile()),
              (std::vector<std::string>{"My Dual", "Test Single", "Test Dual", "Test Tandem"}));
}

TEST_F(CommandsTest, AddFromABuiltInGroupSwitchesToTheExternalGroup) {
    SelectGroup("Generic");
    // A name that a built-in aircraft already has is accepted. The copy gets slot 207, and slot 1
    // stays a separate entry.
    dialogs.AnswerInput("SWL-50");
    gear->cmdAddACtoLibrary.Press();
    EXPECT_EQ(gear->lstACGroup.Text(), "External Library");
    EXPECT_EQ(gear->lstLibFile.Text(), "SWL-50");
    EXPECT_EQ(state->CurrentGear.CurrentLibIndex, 207);
    EXPECT_EQ(state->AircraftLibrary.LibGrossWeight[207], 50000);
    EXPECT_EQ(dialogs.shown.size(), 1u);
}

TEST_F(CommandsTest, AddIsCancelledOrRefusedWithoutChanges) {
    gear->cmdAddACtoLibrary.Press();  // the input box cancelled
    EXPECT_EQ(state->AircraftLibrary.LibraryCount, 209);

    // A full library.
    state->AircraftLibrary.LibraryCount = 512;
    // The file is read before the press and compared as a whole, so a refused Add that rewrote it
    // with other contents would show.
    const std::string before = FileText(LibraryFile());
    dialogs.AnswerInput("One Too Many");
    gear->cmdAddACtoLibrary.Press();
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].title, "Adding an Aircraft");
    EXPECT_EQ(state->AircraftLibrary.LibraryCount, 512);
    EXPECT_EQ(FileText(LibraryFile()), before);
    EXPECT_EQ(state->CurrentGear.AircraftName, "Test Single");
}

TEST_F(CommandsTest, RemoveIsRefusedForABuiltInAircraft) {
    SelectGroup("Generic");
    gear->cmdRemoveACfromLibrary.Press();
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].title, "Removing an Aircraft");
    EXPECT_EQ(Messages()[0].text,
              "SWL-50 was selected\r\nfrom the internal library.\r\n\r\n"
              "Aircraft cannot be removed\r\nfrom the internal library.");
    EXPECT_EQ(Messages()[0].buttons, MsgButtons::OK);
    EXPECT_EQ(state->AircraftLibrary.LibraryCount, 209);
}

// The row to remove, the answer, and what must be left. The list and the file are both compared
// with rows, and selected is an index into rows, so it has to be valid for the shortened list.
struct RemoveCase {
    const char* label;
    int row;
    int answer;
    std::vector<std::string> rows;
    int selected;
};

class RemoveTest : public CommandsTest, public ::testing::WithParamInterface<RemoveCase> {};

TEST_P(RemoveTest, RemovesTheCurrentAircraftAfterTheQuestion) {
    const RemoveCase& c = GetParam();
    gear->lstLibFile.SetListIndex(c.row);
    // Taken before the press, because the list shows another aircraft once this one is gone.
    const std::string name = gear->lstLibFile.Text();
    dialogs.AnswerMessage(c.answer);
    gear->cmdRemoveACfromLibrary.Press();
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].title, "Removing an Aircraft");
    EXPECT_EQ(Messages()[0].text, "All data for " + name +
                                      "\r\nwill be removed from the external library.\r\n\r\n"
                                      "Once removed, the data cannot be restored.\r\n\r\n"
                                      "Do you want to remove the data?");
    EXPECT_EQ(Messages()[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(Messages()[0].defaultButton, 1);  // Yes, as in any plain Yes/No question
    EXPECT_EQ(LibRows(), c.rows);
    EXPECT_EQ(NamesInFile(LibraryFile()), c.rows);
    // The selection keeps its row if that row still exists, so removing row 1 leaves row 1, now
    // Test Tandem. Removing the last row, 2, moves it up to 1.
    EXPECT_EQ(gear->lstLibFile.ListIndex(), c.selected);
    EXPECT_EQ(state->CurrentGear.AircraftName, c.rows[static_cast<std::size_t>(c.selected)]);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, RemoveTest,
    ::testing::Values(RemoveCase{"Middle", 1, kMsgYes, {"Test Single", "Test Tandem"}, 1},
                      RemoveCase{"Last", 2, kMsgYes, {"Test Single", "Test Dual"}, 1},
                      RemoveCase{"First", 0, kMsgYes, {"Test Dual", "Test Tandem"}, 0},
                      RemoveCase{"No", 1, kMsgNo, {"Test Single", "Test Dual", "Test Tandem"}, 1}),
    [](const auto& info) { return std::string(info.param.label); });

// Uses the base fixture, because CommandsTest starts the program with three aircraft in its SetUp.
// Here the file with a single aircraft has to be written before Start reads it.
TEST_F(ProgramTest, RemovingTheOnlyAircraftEmptiesTheGroupAndThenNothingIsRemoved) {
    WriteFile("TORVELaircraft.Ext", LibraryFileText({TestAircraft{"Lonely"}}));
    Start();
    gear->cmdRemoveACfromLibrary.Press();  // answered Yes
    EXPECT_EQ(gear->lstLibFile.ListCount(), 0);
    EXPECT_EQ(state->AircraftLibrary.LibraryCount, 206);
    EXPECT_TRUE(NamesInFile(folder + "TORVELaircraft.Ext").empty());

    // Drops the question of the first removal, so that the message checked below is the one for
    // the empty group.
    dialogs.shown.clear();
    gear->cmdRemoveACfromLibrary.Press();
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].title, "Removing an Aircraft");
    EXPECT_EQ(Messages()[0].text,
              "The External Library group holds no aircraft.\r\n\r\nNo aircraft has been removed.");
    EXPECT_EQ(state->AircraftLibrary.LibraryCount, 206);
    // An empty group keeps its start one past the last entry, 206 + 1, which is the slot the next
    // added aircraft would take.
    EXPECT_EQ(state->AircraftLibrary.GroupStart[8], 207);
}

TEST(LibraryFilePathTest, FolderAndNameWithoutTheExtension) {
    const struct {
        const char* path;
        const char* folder;
        const char* name;
    } cases[] = {{"/a/b/Fleet.Ext", "/a/b/", "Fleet"},
                 {"/a/fleet.ext", "/a/", "fleet"},
                 {"/a/my.fleet.Ext", "/a/", "my.fleet"},
                 {"/a/Fleet", "/a/", "Fleet"},
                 {"/x.Ext", "/", "x"}};
    // The folder keeps its closing slash, so that folder + name + extension gives the path again.
    // Only the last extension goes: "my.fleet.Ext" leaves "my.fleet", and a name without a dot
    // stays whole.
    for (const auto& c : cases) {
        std::string folder, name;
        SplitLibraryFilePath(c.path, folder, name);
        EXPECT_EQ(folder, c.folder) << c.path;
        EXPECT_EQ(name, c.name) << c.path;
    }
}

}  // namespace
}  // namespace torvel
