// Start-up: the external library file chosen from the program folder, the state the program
// idles in, the caption, the window size from the screen, and a picture of the result.
#include <gtest/gtest.h>

#include <filesystem>

#include "common/program_fixture.h"
#include "gui/screenshots.h"
#include "library/aircraft_library.h"
#include "ui/library_browsing.h"

namespace torvel {
namespace {

using testing::LibraryFileText;
using testing::ProgramTest;
using testing::TestAircraft;

const std::string kPrefix = "TORVEL 3.0, Jan. 20, 2011 - ";

struct FolderCase {
    const char* label;
    std::vector<std::string> files;  // library files in the program folder
    const char* expectedName;
    bool missingMessage;
    std::vector<std::string> externalAircraft;  // the External Library group after start-up
};

class StartupFolderTest : public ProgramTest, public ::testing::WithParamInterface<FolderCase> {};

TEST_P(StartupFolderTest, ChoosesTheExternalLibraryFile) {
    const FolderCase& c = GetParam();
    for (const std::string& file : c.files) {
        // Each file holds one aircraft named after the file.
        WriteFile(file, LibraryFileText({TestAircraft{"From " + file}}));
    }
    Start();
    EXPECT_EQ(state->LibraryFiles.ExternalAircraftFileName, c.expectedName);
    const auto messages = Messages();
    if (c.missingMessage) {
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].title, "No External Aircraft Library File");
        EXPECT_EQ(messages[0].text,
                  "An external aircraft library file named TORVELaircraft.ext\r\n"
                  "does not exist in " +
                      folder + ".");
    } else {
        EXPECT_TRUE(messages.empty());
    }
    EXPECT_EQ(LibRows(), c.externalAircraft);
    EXPECT_EQ(gear->lstACGroup.Text(), "External Library");
}

INSTANTIATE_TEST_SUITE_P(
    Files, StartupFolderTest,
    ::testing::Values(FolderCase{"Neither", {}, "TORVELaircraft", true, {}},
                      FolderCase{"OnlyAircraftLibrary",
                                 {"AircraftLibrary.Ext"},
                                 "AircraftLibrary",
                                 false,
                                 {"From AircraftLibrary.Ext"}},
                      FolderCase{"OnlyTORVELaircraft",
                                 {"TORVELaircraft.Ext"},
                                 "TORVELaircraft",
                                 false,
                                 {"From TORVELaircraft.Ext"}},
                      FolderCase{"Both",
                                 {"AircraftLibrary.Ext", "TORVELaircraft.Ext"},
                                 "TORVELaircraft",
                                 false,
                                 {"From TORVELaircraft.Ext"}},
                      // The extension in another letter case is the same library.
                      FolderCase{"LowerCaseExtension",
                                 {"TORVELaircraft.ext"},
                                 "TORVELaircraft",
                                 false,
                                 {"From TORVELaircraft.ext"}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(ProgramTest, IdlesInThicknessModeOnTheFirstExternalAircraft) {
    WriteFile("TORVELaircraft.Ext",
              LibraryFileText({TestAircraft{"Ext One", 80000}, TestAircraft{"Ext Two", 90000}}));
    Start();
    const ComputationModesRecord& modes = state->ComputationModes;
    EXPECT_FALSE(modes.ACNMode);
    EXPECT_FALSE(modes.PCNMode);
    EXPECT_FALSE(modes.MGWMode);
    EXPECT_FALSE(modes.StressMode);
    EXPECT_TRUE(modes.TirePressureInput);
    EXPECT_EQ(gear->optCalcMode.Chosen(), 1);

    // The short PCN batch panel in the place of the mode panel.
    EXPECT_TRUE(gear->fraPCNBatchMode.Visible());
    EXPECT_FALSE(gear->fraCompMode.Visible());
    EXPECT_EQ(gear->fraPCNBatchMode.Top(), gear->fraCompMode.Top());
    EXPECT_EQ(gear->fraPCNBatchMode.Left(), gear->fraCompMode.Left());

    // Seven built-in groups and the External Library, the last one selected.
    const std::vector<std::string> groups = {
        "Generic",          "Airbus",           "Boeing",   "McDonnell Douglas",
        "Other Commercial", "General Aviation", "Military", "External Library"};
    ASSERT_EQ(gear->lstACGroup.ListCount(), 8);
    for (int g = 0; g < 8; ++g) EXPECT_EQ(gear->lstACGroup.List(g), groups[g]);
    EXPECT_EQ(gear->lstACGroup.ListIndex(), 7);
    EXPECT_EQ(state->Ui.CurrentGroup, 8);
    EXPECT_EQ(LibRows(), (std::vector<std::string>{"Ext One", "Ext Two"}));
    EXPECT_EQ(gear->lstLibFile.ListIndex(), 0);
    EXPECT_EQ(state->CurrentGear.AircraftName, "Ext One");
    EXPECT_EQ(state->CurrentGear.GrossWeight, 80000);
    EXPECT_EQ(state->CurrentGear.CurrentLibIndex, 207);

    // Laid out for Thickness mode: 12 parameter rows, the strength row last.
    EXPECT_EQ(gear->grdParms.Rows(), 12);
    EXPECT_EQ(gear->grdParms.TextMatrix(11, 0), " Concrete Flex. Str. (psi)");
    EXPECT_EQ(gear->grdParms.TextMatrix(11, 1), "650.0");
    EXPECT_EQ(gear->grdParms.TextMatrix(10, 1), "3.00");
    EXPECT_EQ(gear->grdParms.TextMatrix(0, 1), "80,000");

    EXPECT_TRUE(state->Ui.MainWindowReady);
    EXPECT_TRUE(gear->window.Visible());
    EXPECT_TRUE(detail->Loaded());
    EXPECT_FALSE(detail->Visible());
    EXPECT_EQ(state->LibraryFiles.UnitsLabel, "English Units");
}

TEST_F(ProgramTest, ProgramFolderIsTheWorkingDirectoryAndHoldsTheDump) {
    Start();
    EXPECT_EQ(state->LibraryFiles.ProgramFolder, folder);
    EXPECT_EQ(state->LibraryFiles.ExternalAircraftFolder, folder);
    EXPECT_EQ(state->Ui.HelpFilePath, folder + "TORVEL.chm");
    EXPECT_EQ(std::filesystem::canonical(std::filesystem::current_path()),
              std::filesystem::canonical(folder));
    EXPECT_TRUE(FileExists(folder + "TORVEL Aircraft Data.txt"));
}

TEST_F(ProgramTest, WithoutExternalAircraftTheFirstBuiltInAircraftStaysCurrent) {
    Start();
    EXPECT_EQ(gear->lstLibFile.ListCount(), 0);
    EXPECT_EQ(gear->lstLibFile.ListIndex(), -1);
    // SWL-50 heads the Generic group: 50,000 lb on one wheel of 180 psi.
    EXPECT_EQ(state->CurrentGear.AircraftName, "SWL-50");
    EXPECT_EQ(state->CurrentGear.CurrentLibIndex, 1);
    EXPECT_EQ(state->CurrentGear.GrossWeight, 50000);
    EXPECT_EQ(state->CurrentGear.NTires, 1);
    EXPECT_EQ(state->CurrentGear.TirePressure, 180);
}

TEST_F(ProgramTest, WindowIsSizedCentredAndStackedForALargeScreen) {
    Start(1920, 1080);
    // The design client width (830 - 6 = 824 pixels) is above 800: the larger scale, and on a
    // screen wider than 800 pixels the size from the Options frame, 12622.5 x 9599.95 twips.
    EXPECT_EQ(state->Ui.ScreenScale, 1.25);
    EXPECT_FALSE(state->Ui.SmallScreen);
    EXPECT_NEAR(gear->window.Width(), 12622.5, 15);
    EXPECT_NEAR(gear->window.Height(), 9599.95, 15);
    EXPECT_NEAR(gear->window.Left(), (1920 * 15 - gear->window.Width()) / 2, 15);
    EXPECT_NEAR(gear->window.Top(), (1080 * 15 - gear->window.Height()) / 2, 15);

    EXPECT_EQ(gear->fraEditWheels.Top(), 70);
    EXPECT_EQ(gear->fraEditWheels.Height(), 1404);
    EXPECT_EQ(gear->fraLibraryFunctions.Top(), 1554);
    EXPECT_EQ(gear->fraLibraryFunctions.Height(), 1932);
    EXPECT_EQ(gear->fraMiscellaneousFunctions.Top(), 3546);
    EXPECT_EQ(gear->fraMiscellaneousFunctions.Height(), 1404);
    EXPECT_EQ(gear->fraOptions.Top(), 5010);
    EXPECT_EQ(gear->fraOptions.Height(), 990);
    for (CommandButton* b :
         {&gear->cmdAddWheel, &gear->cmdRemoveWheel, &gear->cmdMoveWheel, &gear->cmdSelectWheel,
          &gear->cmdOutputDetails, &gear->cmdExit, &gear->cmdHelp, &gear->cmdAbout}) {
        EXPECT_EQ(b->Height(), 468);
    }
    // The first resize event has laid the window out: the thickness label under the grid.
    EXPECT_EQ(gear->lblEvaluationThickness.Top(),
              gear->grdOutput.Top() + gear->grdOutput.Height() + 40);
}

struct SizeCase {
    double clientPixels;
    int screenPixels;
    double scale;
    double width, height;  // [twips] at 15 twips a pixel
    bool small;
};

TEST(StartupWindowSizeTest, FollowsTheDesignWidthAndTheScreen) {
    // The Options frame at its design place reaches 9840 + 2535 and 4920 + 1095 twips.
    const SizeCase cases[] = {
        {824, 1920, 1.25, 12375 * 1.02, 6015 * 1.33 + 1600, false},
        {824, 801, 1.25, 12375 * 1.02, 6015 * 1.33 + 1600, false},
        {824, 800, 1.25, 800 * 15, 600 * 15, true},    // 1.25 x 640 by 1.25 x 480 pixels
        {800, 800, 1.0, 806.4 * 15, 636 * 15, false},  // 800 x 1.008 by 600 x 1.06 pixels
        {800, 799, 1.0, 640 * 15, 480 * 15, true},
    };
    for (const SizeCase& c : cases) {
        const StartupWindowSize s =
            MainWindowStartSize(c.clientPixels, c.screenPixels, 12375, 6015, 15, 15);
        SCOPED_TRACE(c.screenPixels);
        EXPECT_EQ(s.screenScale, c.scale);
        EXPECT_NEAR(s.width, c.width, 1e-9);
        EXPECT_NEAR(s.height, c.height, 1e-9);
        EXPECT_EQ(s.smallScreen, c.small);
    }
}

TEST(CaptionRuleTest, ShowsThePathWholeOrItsLast71Characters) {
    // At the design width 12450 / 120 - 28 - 5 = 70.75, so 71 characters fit.
    const std::string path71 = "/" + std::string(66, 'a') + ".Ext";
    ASSERT_EQ(path71.size(), 71u);
    EXPECT_EQ(MainWindowCaption(kPrefix, path71, 12450), kPrefix + path71);
    const std::string path72 = "b" + path71;
    EXPECT_EQ(MainWindowCaption(kPrefix, path72, 12450), kPrefix + "..." + path71);
    // 9435 twips (629 pixels): 78.625 - 33 = 45.625, so 46.
    EXPECT_EQ(MainWindowCaption(kPrefix, path72, 9435), kPrefix + "..." + path72.substr(26));
    EXPECT_EQ(MainWindowCaption(kPrefix, "/x/TORVELaircraft.Ext", 12450),
              kPrefix + "/x/TORVELaircraft.Ext");
}

TEST_F(ProgramTest, CaptionIsTakenAtTheDesignWidthBeforeTheWindowIsSized) {
    // A folder deep enough that the path is longer than 71 characters.
    std::string deep = folder;
    while (deep.size() + std::string("TORVELaircraft.Ext").size() < 90) deep += "sub_folder/";
    std::filesystem::create_directories(deep);
    folder = deep;
    Start();
    const std::string path = folder + "TORVELaircraft.Ext";
    // The sized window is wider (12630 / 120 - 33 = 72.25 would fit 72): still 71.
    EXPECT_GT(gear->window.Width(), 12450);
    EXPECT_EQ(gear->window.Caption(), kPrefix + "..." + path.substr(path.size() - 71));
    gear->window.SetWidth(14000);
    EXPECT_EQ(gear->window.Caption(), kPrefix + "..." + path.substr(path.size() - 71));
}

TEST_F(ProgramTest, ScreenshotAfterStartUp) {
    // The starter library the build places beside the program, when it is there.
    const std::string starter = TORVEL_BUILD_DIR "/bin/TORVELaircraft.Ext";
    WriteFile("TORVELaircraft.Ext", FileExists(starter)
                                        ? testing::FileText(starter)
                                        : LibraryFileText(testing::ThreeAircraft()));
    Start();
    EXPECT_TRUE(testing::SaveScreenshot(gear->window.Widget(), "main_window_after_startup"));
}

}  // namespace
}  // namespace torvel
