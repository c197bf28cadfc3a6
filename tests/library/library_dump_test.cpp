/*
 * Runs the library build in a scratch folder and checks the text dump it leaves in the program
 * folder. Most tests place any external aircraft file first, call Build, then read the dump back
 * as lines. The positions they use follow from the layout: 18 header lines, then for each aircraft
 * 11 lines plus one per tire. The last test skips the files and formats a record held in memory.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "library/aircraft_library.h"
#include "library/library_fixture.h"
#include "support/text_file.h"

namespace torvel {
namespace {

using testing::CrLfLines;
using testing::ScratchFolder;
using testing::ScriptedDialogs;

class LibraryDump : public ::testing::Test {
protected:
    // Makes a fresh state on each call but keeps the folder, so a second call acts like another
    // program start over the files left by the first. An external library has to be written before
    // the call, because its presence decides whether a message is expected.
    void Build() {
        state = std::make_unique<ProgramState>();
        state->LibraryFiles.ProgramFolder = folder.Folder();
        state->LibraryFiles.ExternalAircraftFolder = folder.Folder();
        state->LibraryFiles.ExternalAircraftFileName = "TORVELaircraft";
        // Without a library file the reader says so once.
        if (!folder.Has("TORVELaircraft.Ext")) dialogs.ExpectMessages(1);
        BuildAircraftLibrary(*state, dialogs);
    }
    std::vector<std::string> DumpLines() const {
        return SplitLines(folder.Read("TORVEL Aircraft Data.txt"));
    }
    // The lines of the aircraft that starts with its name line.
    std::vector<std::string> AircraftLines(const std::string& nameLine, int count) const {
        // The search starts behind the 18 header lines. An unknown name, or fewer than count lines
        // left, gives an empty vector, so a comparison fails instead of reading past the end.
        const std::vector<std::string> lines = DumpLines();
        const auto it = std::find(lines.begin() + 18, lines.end(), nameLine);
        if (it == lines.end() || lines.end() - it < count) return {};
        return {it, it + count};
    }

    ScratchFolder folder{"library"};
    ScriptedDialogs dialogs;
    std::unique_ptr<ProgramState> state;
};

TEST_F(LibraryDump, BeginsWithTheHeader) {
    Build();
    EXPECT_EQ(state->LibraryFiles.AircraftDataFilePath,
              folder.Folder() + "TORVEL Aircraft Data.txt");
    const std::string text = folder.Read("TORVEL Aircraft Data.txt");
    const std::string header = CrLfLines(
        {"Internal and external aircraft libraries for TORVEL,", "with base data only.", "",
         "The format is as follows.", "", "Aircraft Name", "Gross Weight of Aircraft, lbs",
         "Percent of Gross Weight on evaluation gear", "tire pressure, psi",
         "Gear ID letter, military designation", "Gear ID number", "TT, Dual Spacing, inches",
         "TS, Gear track between inside wheels, inches", "TG, Four-gear spacing, inches",
         "B, Tandem spacing, inches", "Number of tires on evaluation gear, NTires",
         "  TX TY (for NTires) in inches", ""});
    EXPECT_EQ(text.substr(0, header.size()), header);
    // Ten characters are the name padded on the left to eight, plus CR and LF.
    EXPECT_EQ(text.substr(header.size(), 10), "  SWL-50\r\n");
}

TEST_F(LibraryDump, WritesOneFieldALine) {
    Build();
    // One tire makes 11 + 1 = 12 lines; the D-50 below has two and needs 13.
    EXPECT_EQ(AircraftLines("  SWL-50", 12),
              (std::vector<std::string>{"  SWL-50", "   50000", "     100.000", "     180.000",
                                        "       A", "       1", "       0.000", "       0.000",
                                        "       0.000", "       0.000", " 1 ",
                                        "       0.000       0.000"}));
    // The ACN fraction on one gear, not the percent on all main gears.
    const std::vector<std::string> b747 = AircraftLines("B747-400", 3);
    ASSERT_EQ(b747.size(), 3u);
    EXPECT_EQ(b747[2], "      23.330");
    const std::vector<std::string> d50 = AircraftLines("    D-50", 13);
    ASSERT_EQ(d50.size(), 13u);
    EXPECT_EQ(d50[10], " 2 ");
    EXPECT_EQ(d50[11], "     -10.000       0.000");
    EXPECT_EQ(d50[12], "      10.000       0.000");
    // The file ends with the last tire of "P-3" (TT 30).
    const std::vector<std::string> lines = DumpLines();
    // Read from the end: two tire lines at half of TT on either side, the tire count, and the name
    // 11 + 2 = 13 lines from the end.
    EXPECT_EQ(lines.back(), "      15.000       0.000");
    EXPECT_EQ(lines[lines.size() - 2], "     -15.000       0.000");
    EXPECT_EQ(lines[lines.size() - 3], " 2 ");
    EXPECT_EQ(lines[lines.size() - 13], "     P-3");
}

TEST_F(LibraryDump, ExternalAircraftHaveNoBaseData) {
    folder.Write("TORVELaircraft.Ext",
                 CrLfLines({"TORVELFormat2", "Start Data", "Outside", "60000", "2", "95 95", "1",
                            "0 0", "100", "0", "0 0 0", "0 0 0", "1200"}));
    Build();
    EXPECT_EQ(state->AircraftLibrary.LibraryCount, 207);
    // Weight, pressure and tires come from the external file, while the percent, gear letter, gear
    // number and spacings stay zero or blank. The 95 given in the file does not reach the percent
    // line.
    EXPECT_EQ(AircraftLines(" Outside", 12),
              (std::vector<std::string>{" Outside", "   60000", "       0.000", "     100.000",
                                        "        ", "       0", "       0.000", "       0.000",
                                        "       0.000", "       0.000", " 1 ",
                                        "       0.000       0.000"}));
}

// Slot after slot, the external aircraft last, each 11 lines and one per tire, no end marker.
TEST_F(LibraryDump, ListsEveryAircraftInSlotOrder) {
    folder.Write("TORVELaircraft.Ext",
                 CrLfLines({"TORVELFormat2", "Start Data", "Outside", "60000", "2", "95 95", "2",
                            "-9 0", "9 0", "100", "0", "0 0 0", "0 0 0", "1200"}));
    Build();
    const AircraftLibraryRecord& lib = state->AircraftLibrary;
    ASSERT_EQ(lib.LibraryCount, 207);
    const std::vector<std::string> lines = DumpLines();
    // Index of the current aircraft's name line. A two-tire aircraft moves it on by 13, so a
    // single missing or extra line shifts the checks of those after it.
    std::size_t at = 18;
    for (int i = 1; i <= lib.LibraryCount; ++i) {
        SCOPED_TRACE(lib.LibACName[i]);
        const int tires = lib.LibNTires[i];
        ASSERT_LE(at + 11 + static_cast<std::size_t>(tires), lines.size());
        const std::string& name = lib.LibACName[i];
        // A five-letter name gets three blanks. The length test comes first because size() is
        // unsigned and 8 - size() would wrap for longer names.
        EXPECT_EQ(lines[at], std::string(name.size() < 8 ? 8 - name.size() : 0, ' ') + name);
        EXPECT_EQ(lines[at + 10], " " + std::to_string(tires) + " ");
        at += 11 + static_cast<std::size_t>(tires);
    }
    // Equality here proves that nothing follows the last aircraft.
    EXPECT_EQ(at, lines.size());
    EXPECT_EQ(lines[lines.size() - 13], " Outside");
    EXPECT_EQ(lines.back(), "       9.000       0.000");
}

TEST_F(LibraryDump, IsReplacedAtEveryStart) {
    folder.Write("TORVEL Aircraft Data.txt", "an older dump\r\n");
    Build();
    const std::string first = folder.Read("TORVEL Aircraft Data.txt");
    Build();
    // Equal text after two builds shows that the dump is overwritten, not appended to.
    EXPECT_EQ(folder.Read("TORVEL Aircraft Data.txt"), first);
    EXPECT_EQ(first.find("an older dump"), std::string::npos);
}

TEST_F(LibraryDump, StartUpGoesOnWithoutAWritableFolder) {
    state = std::make_unique<ProgramState>();
    // This subfolder is never created, so the dump cannot be written, while the external folder
    // stays valid. The counts below show that the build still runs to its end.
    state->LibraryFiles.ProgramFolder = folder.Folder() + "missing/";
    state->LibraryFiles.ExternalAircraftFolder = folder.Folder();
    state->LibraryFiles.ExternalAircraftFileName = "TORVELaircraft";
    dialogs.ExpectMessages(1);
    BuildAircraftLibrary(*state, dialogs);
    EXPECT_EQ(state->AircraftLibrary.LibraryCount, 206);
    EXPECT_EQ(state->AircraftLibrary.GroupCount, 8);
    // Only the missing external file is reported.
    ASSERT_EQ(dialogs.Messages().size(), 1u);
    EXPECT_EQ(dialogs.Messages()[0].title, "No External Aircraft Library File");
    EXPECT_FALSE(FileExists(folder.Folder() + "missing/TORVEL Aircraft Data.txt"));
}

TEST(LibraryDumpText, WritesLongNamesWhole) {
    auto state = std::make_unique<ProgramState>();
    AircraftLibraryRecord& lib = state->AircraftLibrary;
    lib.LibraryCount = 1;
    lib.LibACName[1] = "A name longer than eight";
    lib.LibNTires[1] = 0;
    const std::vector<std::string> lines = SplitLines(LibraryDumpText(lib));
    // With no tires the aircraft takes just its 11 fixed lines, which puts the tire count last, at
    // index 18 + 10 = 28.
    ASSERT_EQ(lines.size(), 18u + 11u);
    EXPECT_EQ(lines[18], "A name longer than eight");
    EXPECT_EQ(lines[28], " 0 ");
}

}  // namespace
}  // namespace torvel
