/*
 * Checks the reader and the writer of the external aircraft library against real text files in a
 * scratch folder. A typical test writes a file, reads it into a group that starts out empty, and
 * then looks at the outcome, the slots, the message boxes and the file. The file matters because a
 * complete read outside the list editor writes it anew in the writer's layout, whereas a read that
 * stops early leaves it as it was. The reader advances the counter it is given by one per
 * aircraft, starting from the last used slot. The write tests also cover the copy kept of a partly
 * read file.
 */
#include "library/external_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <vector>

#include "library/library_fixture.h"
#include "support/text_file.h"

namespace torvel {
namespace {

using testing::CrLfLines;
using testing::ScratchFolder;
using testing::ScriptedDialogs;

// An external group that starts at slot first, as if the built-in groups were below it.
class ExternalFile : public ::testing::Test {
protected:
    void SetUp() override { PrepareGroup(207); }

    // Replaces the whole program state but not the scratch folder, so a test can write a file,
    // call this and read the file into a fresh library. A count of first - 1 makes the group
    // empty: with 207 the count is 206 and the first aircraft read goes to slot 207.
    void PrepareGroup(int first) {
        state = std::make_unique<ProgramState>();
        state->LibraryFiles.ExternalAircraftFolder = folder.Folder();
        state->LibraryFiles.ExternalAircraftFileName = "Lib";
        AircraftLibraryRecord& lib = state->AircraftLibrary;
        lib.GroupCount = 1;
        lib.ExternalGroup = 1;
        lib.GroupStart[1] = static_cast<Integer>(first);
        lib.LibraryCount = static_cast<Integer>(first - 1);
    }
    std::string Path() const { return folder.Path("Lib.Ext"); }
    void WriteFile(const std::string& text) const { folder.Write("Lib.Ext", text); }
    std::string FileText() const { return folder.Read("Lib.Ext"); }
    // Hands over LibraryCount itself as the counter, so the library grows with every aircraft
    // read. Tests that pass a counter of their own call the reader directly.
    ExternalReadOutcome Read() {
        return ReadExternalLibraryFile(*state, dialogs, state->AircraftLibrary.LibraryCount);
    }
    // A function and not a stored reference, because PrepareGroup replaces the state and a
    // reference would be left dangling.
    AircraftLibraryRecord& Lib() { return state->AircraftLibrary; }

    ScratchFolder folder{"library"};
    ScriptedDialogs dialogs;
    std::unique_ptr<ProgramState> state;
};

// One aircraft in free layout: 200,000 lb, 2 main gears, 95 %, 4 tires, 200 psi.
std::vector<std::string> Aircraft(const std::string& name, const std::string& area = "0") {
    // Tests replace single lines by index, so the order matters: 0 name, 1 weight, 2 main gears, 3
    // percentages, 4 tire count, 5 to 8 tires, 9 pressure, 10 area, 11 and 12 the X and Y grids,
    // 13 departures. The area "0" makes the reader compute one.
    return {name,     "200000", "2",   "95 95", "4",     "-10 0", "10 0",
            "-10 45", "10 45",  "200", area,    "0 0 0", "0 0 0", "1200"};
}

std::string AircraftText(const std::vector<std::vector<std::string>>& aircraft) {
    std::string text;
    for (const auto& lines : aircraft) {
        for (const std::string& line : lines) text += line + "\r\n";
    }
    return text;
}

// There are no information lines between the first line and the marker, so the first aircraft's
// name stands at line index 2, before and after a rewrite.
std::string Format2File(const std::vector<std::vector<std::string>>& aircraft) {
    return CrLfLines({"TORVELFormat2", "Start Data"}) + AircraftText(aircraft);
}

TEST_F(ExternalFile, WrittenFileReadsBackAndIsRewrittenTheSame) {
    Lib().LibraryCount = 207;
    Lib().LibACName[207] = "Test Dual";
    Lib().LibGrossWeight[207] = 123456.7f;
    Lib().LibNMainGears[207] = 2;
    Lib().LibPcntOnMainGears(207, 1) = 94.5f;
    Lib().LibPcntOnMainGears(207, 2) = 95;
    Lib().LibNTires[207] = 2;
    Lib().LibTX(207, 1) = -13.25f;
    Lib().LibTX(207, 2) = 13.25f;
    Lib().LibTY(207, 2) = 1.2345f;
    Lib().LibTirePressure[207] = 180.5f;
    Lib().LibContactArea[207] = 171.123456;
    Lib().LibXGridOrigin[207] = -10;
    Lib().LibXGridMax[207] = 60.5;
    Lib().LibXGridPoints[207] = 12;
    Lib().LibYGridOrigin[207] = -20;
    Lib().LibYGridMax[207] = 20;
    Lib().LibYGridPoints[207] = 8;
    Lib().LibAnnualDepartures[207] = 2500.25;
    ASSERT_TRUE(WriteExternalLibraryFile(*state, dialogs));

    const std::vector<std::string> lines = SplitLines(FileText());
    // The standard header has 29 lines. The aircraft adds 12: name, weight, main gears,
    // percentages, tire count, two tires, pressure, area, two grids and departures.
    ASSERT_EQ(lines.size(), 29u + 12u);
    EXPECT_EQ(lines[0], "TORVELFormat2");
    EXPECT_EQ(lines[4], "line with \"Start Data\" on it, or the file will not be read correctly.");
    EXPECT_EQ(lines[17], "  TX TY (for NTires), two numbers in inches");
    EXPECT_EQ(lines[20],
              "For the X direction: (grid origin) (maximum grid dimension) (number of grid "
              "points), three numbers in inches");
    EXPECT_EQ(lines[25], "Coverages.");
    EXPECT_EQ(lines[26], "");
    EXPECT_EQ(lines[27], "");
    EXPECT_EQ(lines[28], "Start Data");
    const std::vector<std::string> aircraft(lines.begin() + 29, lines.end());
    // Numbers are right-aligned in 12 columns. The weight and the counts have no decimals, the
    // others three, so 123456.7 becomes 123457 and 1.2345 becomes 1.235.
    EXPECT_EQ(aircraft, (std::vector<std::string>{
                            "Test Dual", "      123457", "           2", "      94.500      95.000",
                            "           2", "     -13.250       0.000", "      13.250       1.235",
                            "     180.500", "     171.123", "     -10.000      60.500          12",
                            "     -20.000      20.000           8", "    2500.250"}));
    EXPECT_EQ(state->LibraryFiles.ExternalFileText, "File Name = " + Path() + "\r\n" + FileText());

    // Read into a fresh library: the numbers at the written precision, the same file again.
    const std::string written = FileText();
    PrepareGroup(207);
    EXPECT_EQ(Read(), ExternalReadOutcome::Complete);
    EXPECT_EQ(Lib().LibraryCount, 207);
    EXPECT_EQ(Lib().LibACName[207], "Test Dual");
    EXPECT_EQ(Lib().LibGrossWeight[207], 123457.0f);
    EXPECT_EQ(Lib().LibPcntOnMainGears(207, 1), 94.5f);
    EXPECT_EQ(Lib().LibTX(207, 1), -13.25f);
    EXPECT_EQ(Lib().LibTY(207, 2), 1.235f);
    // The stored area survives because it is not below a tenth of the load area: 123457 x 95 / 100
    // / 2 / 2 / 180.5 is about 162.
    EXPECT_EQ(Lib().LibContactArea[207], 171.123);
    EXPECT_EQ(Lib().LibXGridPoints[207], 12);
    EXPECT_EQ(Lib().LibYGridOrigin[207], -20);
    EXPECT_EQ(Lib().LibAnnualDepartures[207], 2500.25);
    EXPECT_EQ(Lib().LibAlpha[207], 0);
    // The complete read has written the file again. The text stays equal because values already
    // rounded to the written precision do not change when rounded once more.
    EXPECT_EQ(FileText(), written);
    EXPECT_TRUE(dialogs.Messages().empty());
}

struct LayoutCase {
    // Becomes part of the test's name, so it must be unique within the suite and consist of
    // letters, digits or underscores.
    const char* label;
    std::vector<std::string> file;
    float pcnt1, pcnt2, tx, ty;
    double departures;
    const char* unitsLabel;
};

class ExternalLayouts : public ExternalFile, public ::testing::WithParamInterface<LayoutCase> {};

// Each file holds one aircraft named "Jet". Its fields are checked first, then the rewritten file,
// whose first line must be that of Format2 whatever the input was.
TEST_P(ExternalLayouts, ReadTheirFieldsAndBecomeFormat2) {
    const LayoutCase& c = GetParam();
    std::string text;
    for (const std::string& line : c.file) text += line + "\r\n";
    WriteFile(text);
    ASSERT_EQ(Read(), ExternalReadOutcome::Complete);
    ASSERT_EQ(Lib().LibraryCount, 207);
    EXPECT_EQ(Lib().LibACName[207], "Jet");
    EXPECT_EQ(Lib().LibPcntOnMainGears(207, 1), c.pcnt1);
    EXPECT_EQ(Lib().LibPcntOnMainGears(207, 2), c.pcnt2);
    EXPECT_EQ(Lib().LibTX(207, 1), c.tx);
    EXPECT_EQ(Lib().LibTY(207, 1), c.ty);
    EXPECT_EQ(Lib().LibAnnualDepartures[207], c.departures);
    EXPECT_EQ(state->LibraryFiles.UnitsLabel, c.unitsLabel);
    const std::vector<std::string> lines = SplitLines(FileText());
    ASSERT_GT(lines.size(), 2u);
    EXPECT_EQ(lines[0], "TORVELFormat2");
}

// The older aircraft layout has one percentage and no line for departures. The reader puts 94 into
// both columns and supplies 1200 departures.
const std::vector<std::string> kOnePercent = {"Jet",   "200000", "2", "94",    "1",
                                              "10 20", "200",    "0", "0 0 0", "0 0 0"};

std::vector<std::string> Join(std::vector<std::string> head, const std::vector<std::string>& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// Blanks around the first line are ignored, but its case counts: in lower case it is treated like
// any unknown first line, with the text up to the marker skipped and one percentage per aircraft.
// Format1 has no marker; its second line is the units label, and its tire lines are in the other
// order, so "10 20" becomes TX 20 and TY 10.
INSTANTIATE_TEST_SUITE_P(
    FirstLines, ExternalLayouts,
    ::testing::Values(LayoutCase{"Format2WithBlanks",
                                 {"  TORVELFormat2  ", "Start Data", "Jet", "200000", "2", "94 95",
                                  "1", "10 20", "200", "0", "0 0 0", "0 0 0", "3000"},
                                 94,
                                 95,
                                 10,
                                 20,
                                 3000,
                                 ""},
                      LayoutCase{"LowerCase", Join({"torvelformat2", "Start Data"}, kOnePercent),
                                 94, 94, 10, 20, 1200, ""},
                      LayoutCase{"Format1", Join({"Format1", "Metric Units"}, kOnePercent), 94, 94,
                                 20, 10, 1200, "Metric Units"},
                      LayoutCase{"OtherFirstLine",
                                 Join({"An older file", "notes", "Start Data"}, kOnePercent), 94,
                                 94, 10, 20, 1200, ""}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(ExternalFile, Format2InformationLinesAreKeptOnRewrite) {
    // The empty and the indented line show that the information text is kept line by line without
    // trimming. The first line and the marker are not part of it.
    WriteFile(CrLfLines({"TORVELFormat2", "My own notes", "", "  indented", "Start Data"}) +
              AircraftText({Aircraft("Jet")}));
    ASSERT_EQ(Read(), ExternalReadOutcome::Complete);
    EXPECT_EQ(state->LibraryFiles.ExternalFileInfoText, "My own notes\r\n\r\n  indented\r\n");
    const std::string head =
        "TORVELFormat2\r\nMy own notes\r\n\r\n  indented\r\nStart Data\r\nJet\r\n";
    EXPECT_EQ(FileText().substr(0, head.size()), head);
}

TEST_F(ExternalFile, OtherLayoutsGetTheStandardHeader) {
    WriteFile(CrLfLines({"Format1", "English", "Jet", "200000", "2", "94", "1", "10 20", "200", "0",
                         "0 0 0", "0 0 0"}));
    ASSERT_EQ(Read(), ExternalReadOutcome::Complete);
    EXPECT_EQ(state->LibraryFiles.ExternalFileInfoText, "");
    const std::vector<std::string> lines = SplitLines(FileText());
    // An aircraft with one tire takes 11 lines, one fewer than with two tires. Its name stands at
    // index 29, right after the marker.
    ASSERT_EQ(lines.size(), 29u + 11u);
    EXPECT_EQ(lines[1], "This line, and all lines up to, but not including, the Start Data marker");
    EXPECT_EQ(lines[28], "Start Data");
    EXPECT_EQ(lines[29], "Jet");
    EXPECT_EQ(lines[33], "           1");
    // The Format1 line "10 20" comes out exchanged, because the rewritten file gives TX first.
    EXPECT_EQ(lines[34], "      20.000      10.000");
    EXPECT_EQ(lines[39], "    1200.000");
}

// The marker is compared exactly: a blank on either side or another case makes it an ordinary
// line. The first line of the file is less strict, since blanks around it are ignored.
TEST_F(ExternalFile, MarkerMustStandAlone) {
    dialogs.ExpectMessages(3);
    for (const char* marker : {"Start Data ", "start data", " Start Data"}) {
        SCOPED_TRACE(marker);
        const std::string text =
            CrLfLines({"TORVELFormat2", "info", marker}) + AircraftText({Aircraft("Jet")});
        WriteFile(text);
        // Reset in each round to show that a read without a marker does not touch the information
        // text, although it has already set the format name from the first line.
        state->LibraryFiles.ExternalFileInfoText = "kept";
        EXPECT_EQ(Read(), ExternalReadOutcome::NoMarker);
        EXPECT_EQ(Lib().LibraryCount, 206);
        EXPECT_EQ(state->LibraryFiles.ExternalFileInfoText, "kept");
        EXPECT_EQ(state->LibraryFiles.ExternalFileFormatName, "TORVELFormat2");
        EXPECT_EQ(FileText(), text);
    }
    // Each read says why nothing was loaded.
    ASSERT_EQ(dialogs.Messages().size(), 3u);
    for (const auto& shown : dialogs.Messages()) {
        EXPECT_EQ(shown.title, "External Aircraft Library File");
        EXPECT_EQ(shown.text, "The Start Data marker does not exist in " + Path() +
                                  ".\r\n\r\nAircraft data cannot be read.");
        EXPECT_EQ(shown.buttons, MsgButtons::OK);
    }
}

// Numbers are taken one after another without regard to line ends, and a comma with blanks around
// it counts as one separator. In "10,45,200," the comma after the pressure ends that number, and
// the area comes from the next line.
TEST_F(ExternalFile, NumbersMayShareLinesSeparatedByCommasOrBlanks) {
    WriteFile(Format2File({Aircraft("On many lines"),
                           {"On one line", "200000,2,95,95", "4", "-10,0, 10 ,0", "-10 , 45",
                            "10,45,200,", "0", "0,0,0 0,0,0 1200"}}));
    ASSERT_EQ(Read(), ExternalReadOutcome::Complete);
    ASSERT_EQ(Lib().LibraryCount, 208);
    EXPECT_EQ(Lib().LibACName[208], "On one line");
    // Slot 207 holds the same aircraft with its numbers spread over many lines, so it serves as
    // the reference for the compact one.
    EXPECT_EQ(Lib().LibGrossWeight[208], Lib().LibGrossWeight[207]);
    EXPECT_EQ(Lib().LibNMainGears[208], 2.0f);
    EXPECT_EQ(Lib().LibPcntOnMainGears(208, 2), 95.0f);
    EXPECT_EQ(Lib().LibNTires[208], 4);
    for (int n = 1; n <= 4; ++n) {
        EXPECT_EQ(Lib().LibTX(208, n), Lib().LibTX(207, n)) << n;
        EXPECT_EQ(Lib().LibTY(208, n), Lib().LibTY(207, n)) << n;
    }
    EXPECT_EQ(Lib().LibTirePressure[208], 200.0f);
    EXPECT_EQ(Lib().LibContactArea[208], Lib().LibContactArea[207]);
    EXPECT_EQ(Lib().LibAnnualDepartures[208], 1200);
}

// Commas separate numbers but not parts of a name: the name takes its whole line.
TEST_F(ExternalFile, NameWithACommaIsReadWholeAndWrittenUnchanged) {
    WriteFile(Format2File({Aircraft("Freighter, heavy, 2 gears")}));
    ASSERT_EQ(Read(), ExternalReadOutcome::Complete);
    EXPECT_EQ(Lib().LibACName[207], "Freighter, heavy, 2 gears");
    EXPECT_EQ(SplitLines(FileText()).at(2), "Freighter, heavy, 2 gears");
}

struct AreaCase {
    // Kept as text because it goes into the file as it stands, so "11.875" reaches the reader in
    // this spelling.
    const char* inFile;
    double area;
};

class ContactAreaRule : public ExternalFile, public ::testing::WithParamInterface<AreaCase> {};

// 200,000 x 95 / 100 / 2 / 4 / 200 = 118.75; a tenth of it is 11.875.
TEST_P(ContactAreaRule, ReplacesAnAreaBelowATenthOfTheLoadArea) {
    WriteFile(Format2File({Aircraft("Jet", GetParam().inFile)}));
    ASSERT_EQ(Read(), ExternalReadOutcome::Complete);
    EXPECT_DOUBLE_EQ(Lib().LibContactArea[207], GetParam().area);
}

// 11 lies below the limit and is replaced by 118.75, while 11.875 lies exactly on it and stays:
// the comparison is strict. A large area such as 300 is kept too.
INSTANTIATE_TEST_SUITE_P(Areas, ContactAreaRule,
                         ::testing::Values(AreaCase{"0", 118.75}, AreaCase{"11", 118.75},
                                           AreaCase{"11.875", 11.875}, AreaCase{"12", 12},
                                           AreaCase{"300", 300}));

TEST_F(ExternalFile, FillsTheFreeSlotsUpTo512) {
    // The count starts at 509, which leaves slots 510, 511 and 512 for exactly three aircraft.
    // Reaching the last slot with the end of the file is a complete read without a message.
    PrepareGroup(510);
    WriteFile(Format2File({Aircraft("A"), Aircraft("B"), Aircraft("C")}));
    EXPECT_EQ(Read(), ExternalReadOutcome::Complete);
    EXPECT_EQ(Lib().LibraryCount, 512);
    EXPECT_EQ(Lib().LibACName[512], "C");
    EXPECT_TRUE(dialogs.Messages().empty());
    // Rewritten in the writer's layout.
    EXPECT_EQ(SplitLines(FileText()).at(3), "      200000");
}

// The fourth aircraft has no slot. The three before it stay loaded, but the file must not be
// rewritten from the library, because "D" would be lost.
TEST_F(ExternalFile, StopsAt512AndKeepsTheFile) {
    PrepareGroup(510);
    const std::string text =
        Format2File({Aircraft("A"), Aircraft("B"), Aircraft("C"), Aircraft("D")});
    WriteFile(text);
    dialogs.ExpectMessages(1);
    EXPECT_EQ(Read(), ExternalReadOutcome::TooMany);
    EXPECT_EQ(Lib().LibraryCount, 512);
    EXPECT_EQ(Lib().LibACName[512], "C");
    ASSERT_EQ(dialogs.Messages().size(), 1u);
    EXPECT_EQ(dialogs.Messages()[0].title, "Too Many Sections");
    EXPECT_EQ(dialogs.Messages()[0].text,
              "The maximum number of aircraft allowed is 512.\r\n"
              "The external library file exceeds this value.\r\n"
              "No more aircraft will be loaded.");
    EXPECT_EQ(state->MsgAnswer, kMsgOK);
    EXPECT_EQ(FileText(), text);  // the aircraft that did not fit stay in the file
}

// An extra line after the last aircraft is enough to start another one that has no data. As with
// an aircraft cut off in the middle, the read ends as truncated, shows no box and keeps the
// complete aircraft before it.
TEST_F(ExternalFile, IncompleteEndDropsTheLastAircraftSilently) {
    const std::vector<std::string> third = Aircraft("Cut");
    const std::string complete = Format2File({Aircraft("A"), Aircraft("B")});
    const std::vector<std::pair<std::string, std::string>> endings = {
        {"empty line after the last aircraft", complete + "\r\n"},
        {"blank lines after the last aircraft", complete + "   \r\n\r\n"},
        {"truncated last aircraft", complete + CrLfLines({third[0], third[1], third[2], third[3]})},
    };
    for (const auto& [label, text] : endings) {
        SCOPED_TRACE(label);
        // Each ending needs an empty group again, since the round before has filled slots 207 and
        // 208.
        PrepareGroup(207);
        WriteFile(text);
        EXPECT_EQ(Read(), ExternalReadOutcome::Truncated);
        EXPECT_EQ(Lib().LibraryCount, 208);
        EXPECT_EQ(Lib().LibACName[208], "B");
        EXPECT_EQ(FileText(), text);
    }
    EXPECT_TRUE(dialogs.Messages().empty());
}

// The counter alone decides the slots: from 300 the two aircraft go to 301 and 302, and the cut
// one does not count. LibraryCount, which was not passed, keeps 206.
TEST_F(ExternalFile, ACounterOfItsOwnLeavesLibraryCount) {
    WriteFile(Format2File({Aircraft("A"), Aircraft("B")}) + "Cut\r\n");
    Integer counter = 300;
    EXPECT_EQ(ReadExternalLibraryFile(*state, dialogs, counter), ExternalReadOutcome::Truncated);
    EXPECT_EQ(counter, 302);
    EXPECT_EQ(Lib().LibraryCount, 206);
    EXPECT_EQ(Lib().LibACName[302], "B");
}

// A missing file gives an outcome and a box of its own, apart from an empty one. The text shown
// for the file earlier is not cleared.
TEST_F(ExternalFile, MissingFileIsReported) {
    state->LibraryFiles.ExternalFileText = "earlier";
    dialogs.ExpectMessages(1);
    EXPECT_EQ(Read(), ExternalReadOutcome::Missing);
    ASSERT_EQ(dialogs.Messages().size(), 1u);
    EXPECT_EQ(dialogs.Messages()[0].title, "No External Aircraft Library File");
    EXPECT_EQ(dialogs.Messages()[0].text,
              "An external aircraft library file named Lib.ext\r\n"
              "does not exist in " +
                  folder.Folder() + ".");
    EXPECT_EQ(dialogs.Messages()[0].buttons, MsgButtons::OK);
    EXPECT_EQ(Lib().LibraryCount, 206);
    EXPECT_EQ(state->LibraryFiles.ExternalFileText, "earlier");
}

TEST_F(ExternalFile, EmptyFileChangesNothingAndIsReported) {
    // A byte-order mark alone is an empty text too.
    dialogs.ExpectMessages(2);
    for (const std::string content : {"", "\xEF\xBB\xBF"}) {
        // Either content must survive the read byte for byte: an empty file is not replaced by the
        // standard header.
        WriteFile(content);
        state->LibraryFiles.ExternalFileText = "earlier";
        EXPECT_EQ(Read(), ExternalReadOutcome::Empty);
        EXPECT_EQ(Lib().LibraryCount, 206);
        EXPECT_EQ(state->LibraryFiles.ExternalFileText, "earlier");
        EXPECT_EQ(FileText(), content);
    }
    ASSERT_EQ(dialogs.Messages().size(), 2u);
    for (const auto& shown : dialogs.Messages()) {
        EXPECT_EQ(shown.title, "External Aircraft Library File");
        EXPECT_EQ(
            shown.text,
            "File " + Path() + " is empty or does not exist.\r\n\r\nNo action will be taken now.");
    }
}

// Without the skip the mark would belong to the first line, which would then not be recognised as
// Format2, and each aircraft would be read with one percentage and no departures.
TEST_F(ExternalFile, AByteOrderMarkBeforeTheFirstLineIsSkipped) {
    const std::string text = Format2File({Aircraft("A"), Aircraft("B")});
    WriteFile("\xEF\xBB\xBF" + text);
    EXPECT_EQ(Read(), ExternalReadOutcome::Complete);
    EXPECT_EQ(Lib().LibraryCount, 208);
    EXPECT_EQ(state->LibraryFiles.ExternalFileFormatName, "TORVELFormat2");
    EXPECT_EQ(Lib().LibACName[207], "A");
    EXPECT_TRUE(dialogs.Messages().empty());
    // Rewritten as the writer writes it, without the mark.
    EXPECT_EQ(FileText().substr(0, 15), "TORVELFormat2\r\n");
}

TEST_F(ExternalFile, TireCoordinatesUpTo1000InchesEitherWayAreRead) {
    std::vector<std::string> wide = Aircraft("Wide");
    wide[5] = "-1000 1000";
    wide[6] = "1000 -1000";
    WriteFile(Format2File({wide}));
    EXPECT_EQ(Read(), ExternalReadOutcome::Complete);
    EXPECT_EQ(Lib().LibTX(207, 1), -1000.0f);
    EXPECT_EQ(Lib().LibTY(207, 2), -1000.0f);
}

// Each case spoils one line of the middle aircraft and names the error number that the box must
// show.
struct ReadErrorCase {
    const char* label;
    int line;  // line of the second aircraft to replace
    const char* text;
    int code;
};

class ExternalReadErrors : public ExternalFile,
                           public ::testing::WithParamInterface<ReadErrorCase> {};

// The aircraft before the faulty one stays loaded, the faulty one is not counted, and the one
// after it is not read. The file is left alone, so nothing in it is lost.
TEST_P(ExternalReadErrors, AreReportedAndKeepTheAircraftBefore) {
    const ReadErrorCase& c = GetParam();
    std::vector<std::string> second = Aircraft("Bad");
    second[static_cast<std::size_t>(c.line)] = c.text;
    const std::string text = Format2File({Aircraft("Good"), second, Aircraft("After")});
    WriteFile(text);
    // A counter of its own shows both effects apart: it moves from 206 to 207 for "Good", while
    // LibraryCount stays at 206.
    Integer counter = 206;
    dialogs.ExpectMessages(1);
    EXPECT_EQ(ReadExternalLibraryFile(*state, dialogs, counter), ExternalReadOutcome::Failed);
    EXPECT_EQ(counter, 207);
    EXPECT_EQ(Lib().LibraryCount, 206);
    ASSERT_EQ(dialogs.Messages().size(), 1u);
    EXPECT_EQ(dialogs.Messages()[0].title, "File Error");
    EXPECT_EQ(dialogs.Messages()[0].text,
              "Error # " + std::to_string(c.code) + " occurred reading\r\nfile " + Path() +
                  ".\r\n\r\nIt may have been caused by a corrupted file or by\r\n"
                  "a file with incorrect format. Please check the file.\r\n\r\n"
                  "If the error occurred during startup, try loading\r\n"
                  "another file or create a new file from scratch.");
    EXPECT_EQ(state->MsgAnswer, 3);
    EXPECT_EQ(FileText(), text);
}

// The number depends on the fault: 9 for a tire count outside the tables, 11 for main gears or a
// pressure that is zero or would be written as zero, since the load area is divided by both, 13
// for text where a number is needed, 6 for a weight too large for 32 bits, and 5 for a tire more
// than 1000 inches out.
INSTANTIATE_TEST_SUITE_P(
    Faults, ExternalReadErrors,
    ::testing::Values(ReadErrorCase{"TwentyFiveTires", 4, "25", 9},
                      ReadErrorCase{"NegativeTireCount", 4, "-1", 9},
                      ReadErrorCase{"ZeroTirePressure", 9, "0", 11},
                      ReadErrorCase{"ZeroMainGears", 2, "0", 11},
                      // Written back as "0" and "0.000", so zero already.
                      ReadErrorCase{"MainGearsBelowOneHalf", 2, "0.4", 11},
                      ReadErrorCase{"TirePressureBelowTheWrittenPrecision", 9, "0.0004", 11},
                      ReadErrorCase{"WordForAWeight", 1, "heavy", 13},
                      ReadErrorCase{"EmptyFieldBetweenCommas", 3, "95,,95", 13},
                      ReadErrorCase{"WeightBeyondA32BitFloat", 1, "1E39", 6},
                      // The wheel editors' range is 1000 in either way.
                      ReadErrorCase{"TransverseTireBeyond1000Inches", 5, "-1000.5 0", 5},
                      ReadErrorCase{"LongitudinalTireBeyond1000Inches", 6, "10 2.2e9", 5}),
    [](const auto& info) { return std::string(info.param.label); });

// lineEnd ends every line of the converted file; lastLineEnded set to false removes the final one,
// so that the last number is closed by the end of the file.
struct LineEndCase {
    const char* label;
    const char* lineEnd;
    bool lastLineEnded;
};

class ExternalLineEnds : public ExternalFile, public ::testing::WithParamInterface<LineEndCase> {};

TEST_P(ExternalLineEnds, ReadLikeCrLf) {
    std::string text = Format2File({Aircraft("A"), Aircraft("B")});
    std::string converted;
    for (const std::string& line : SplitLines(text)) converted += line + GetParam().lineEnd;
    // The length of the line end is removed, not one character, because CR LF takes two.
    if (!GetParam().lastLineEnded)
        converted.resize(converted.size() - std::strlen(GetParam().lineEnd));
    WriteFile(converted);
    EXPECT_EQ(Read(), ExternalReadOutcome::Complete);
    EXPECT_EQ(Lib().LibraryCount, 208);
    EXPECT_EQ(Lib().LibAnnualDepartures[208], 1200);
    EXPECT_EQ(state->LibraryFiles.ExternalFileText.substr(0, 12), "File Name = ");
    // Whatever line ends came in, the rewritten file has CR LF, and the weight stands in its 12
    // columns.
    EXPECT_NE(FileText().find("\r\nB\r\n      200000\r\n"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Ends, ExternalLineEnds,
                         ::testing::Values(LineEndCase{"CrLfNoLastEnd", "\r\n", false},
                                           LineEndCase{"Lf", "\n", true},
                                           LineEndCase{"LfNoLastEnd", "\n", false},
                                           LineEndCase{"Cr", "\r", true}),
                         [](const auto& info) { return std::string(info.param.label); });

// A number that fills or exceeds its 12 columns must still have a blank before it, or it would run
// into its neighbour and the two would read back as one.
TEST_F(ExternalFile, LongNumbersKeepABlankBeforeThemAndReadBack) {
    Lib().LibraryCount = 207;
    Lib().LibACName[207] = "Big";
    Lib().LibGrossWeight[207] = 1000;
    Lib().LibNMainGears[207] = 1;
    Lib().LibPcntOnMainGears(207, 1) = 100;
    Lib().LibPcntOnMainGears(207, 2) = 100;
    Lib().LibNTires[207] = 1;
    Lib().LibTX(207, 1) = 1000.0f;
    Lib().LibTY(207, 1) = -1000.0f;
    Lib().LibTirePressure[207] = 100;
    Lib().LibContactArea[207] = 10;
    Lib().LibXGridMax[207] = 1e11;
    Lib().LibXGridPoints[207] = 5;
    Lib().LibYGridOrigin[207] = 12345678.0;
    Lib().LibYGridMax[207] = -1234567.0;
    Lib().LibAnnualDepartures[207] = 1200;
    ASSERT_TRUE(WriteExternalLibraryFile(*state, dialogs));
    const std::vector<std::string> lines = SplitLines(FileText());
    EXPECT_EQ(lines[34], "    1000.000   -1000.000");
    // 100000000000.000 has 16 characters and widens the line, while 12345678.000 and -1234567.000
    // fill the 12 columns exactly. All three have a blank in front.
    EXPECT_EQ(lines[37], "       0.000 100000000000.000           5");
    EXPECT_EQ(lines[38], " 12345678.000 -1234567.000           0");

    PrepareGroup(207);
    ASSERT_EQ(Read(), ExternalReadOutcome::Complete);
    EXPECT_EQ(Lib().LibTX(207, 1), 1000.0f);
    EXPECT_EQ(Lib().LibTY(207, 1), -1000.0f);
    EXPECT_EQ(Lib().LibYGridOrigin[207], 12345678.0);
    EXPECT_EQ(Lib().LibYGridMax[207], -1234567.0);
    EXPECT_EQ(Lib().LibXGridOrigin[207], 0);
    EXPECT_EQ(Lib().LibXGridMax[207], 1e11);
    EXPECT_EQ(Lib().LibXGridPoints[207], 5);
}

// The largest 32-bit float is written with 15 digits, a little above it, and must read back.
TEST_F(ExternalFile, ExtremeValuesReadBackAfterTheRewrite) {
    std::vector<std::string> aircraft = Aircraft("Extreme");
    // Rounded to 15 digits this becomes 3.40282346638529e38, just above the largest float. The
    // reader has to accept it as that float, although a weight of 1E39 is an overflow.
    aircraft[1] = "3.4028234663852886e38";
    // The Y grid limits are held in double precision, so 1e300 is in range here.
    aircraft[12] = "-1e300 1e300 0";
    WriteFile(Format2File({aircraft}));
    ASSERT_EQ(Read(), ExternalReadOutcome::Complete);
    EXPECT_EQ(Lib().LibGrossWeight[207], std::numeric_limits<float>::max());
    // The text written after the first read. Reading it into a fresh library and writing again
    // must give the same text, so repeated reads do not let the values drift.
    const std::string rewritten = FileText();
    PrepareGroup(207);
    ASSERT_EQ(Read(), ExternalReadOutcome::Complete);
    EXPECT_EQ(Lib().LibGrossWeight[207], std::numeric_limits<float>::max());
    EXPECT_EQ(FileText(), rewritten);
}

// With the aircraft window open, even a complete read leaves the file as it is. The text shown is
// therefore the original one and not the writer's layout.
TEST_F(ExternalFile, ListEditorReadsIntoItsBlockWithoutRewriting) {
    const std::string text = Format2File({Aircraft("A"), Aircraft("B")});
    WriteFile(text);
    state->LibraryFiles.AircraftWindowOpen = true;
    state->LibraryFiles.ACWStart = 207;
    Integer counter = 206;
    EXPECT_EQ(ReadExternalLibraryFile(*state, dialogs, counter), ExternalReadOutcome::Complete);
    EXPECT_EQ(counter, 208);
    // LibraryCount ends at 208 as well, although the counter passed is the caller's own.
    EXPECT_EQ(Lib().LibraryCount, 208);
    EXPECT_EQ(state->LibraryFiles.ExternalFileFormatName, "TORVELFormat2");
    EXPECT_EQ(state->LibraryFiles.ExternalFileText, "File Name = " + Path() + "\r\n" + text);
    EXPECT_EQ(FileText(), text);

    // The writer takes the block ACWStart .. ACWStart + ACWCount - 1.
    state->LibraryFiles.ACWStart = 208;
    // A block of one aircraft from slot 208 leaves out "A" in slot 207, although both are still in
    // the library.
    state->LibraryFiles.ACWCount = 1;
    state->LibraryFiles.ExternalFileText = "kept";
    ASSERT_TRUE(WriteExternalLibraryFile(*state, dialogs));
    const std::vector<std::string> lines = SplitLines(FileText());
    // Two header lines and 14 for an aircraft with four tires. The file had no information lines,
    // and the writer keeps it that way instead of adding the standard header.
    ASSERT_EQ(lines.size(), 2u + 14u);
    EXPECT_EQ(lines[2], "B");
    // The text shown is left alone too; with the window closed a write replaces it.
    EXPECT_EQ(state->LibraryFiles.ExternalFileText, "kept");
}

// The count of 206 lies below the group's start, so there is no aircraft to write and the file
// ends with the marker.
TEST_F(ExternalFile, EmptyGroupWritesTheHeaderAlone) {
    ASSERT_TRUE(WriteExternalLibraryFile(*state, dialogs));
    EXPECT_EQ(SplitLines(FileText()).size(), 29u);
}

TEST_F(ExternalFile, StarterLibraryReadsAndIsRewrittenUnchanged) {
    // The repository's data folder, two up from this file.
    const auto repo = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();
    // Opened in binary mode so that the line ends arrive unchanged; the comparison after the
    // rewrite is byte for byte.
    std::ifstream in(repo / "data" / "TORVELaircraft.Ext", std::ios::binary);
    std::ostringstream starter;
    starter << in.rdbuf();
    // Also catches a file that could not be opened, since nothing is copied then and the text
    // stays empty.
    ASSERT_FALSE(starter.str().empty());
    WriteFile(starter.str());
    EXPECT_EQ(Read(), ExternalReadOutcome::Complete);
    // From 206 this makes five aircraft, in slots 207 to 211.
    EXPECT_EQ(Lib().LibraryCount, 211);
    EXPECT_EQ(FileText(), starter.str());
    EXPECT_TRUE(dialogs.Messages().empty());
}

// After a read that stopped early, the next write keeps the whole old file beside it, once.
TEST_F(ExternalFile, APartlyReadFileIsKeptBeforeItIsWrittenOver) {
    struct Case {
        const char* label;
        int first;  // slot of the group's first aircraft
        int boxesOfTheRead;
    };
    // The two ways to stop early: in the first case aircraft 2 cannot be read, in the second "A"
    // and "B" take slots 511 and 512 and "C" finds no room.
    for (const Case& c : {Case{"typo in aircraft 2 of 3", 207, 1}, Case{"512 limit", 511, 1}}) {
        SCOPED_TRACE(c.label);
        // The scratch folder outlives the round. A copy left by the first case would make the
        // second one choose another file name.
        std::filesystem::remove(folder.Path("Lib (partly read).Ext"));
        PrepareGroup(c.first);
        // The message counts below are per round, so the boxes of the round before must go.
        dialogs.shown.clear();
        // The read's own box, then the note on the kept copy.
        dialogs.ExpectMessages(c.boxesOfTheRead + 1);
        std::vector<std::string> second = Aircraft("B");
        // The letter O among the zeros makes the weight unreadable.
        if (c.first == 207) second[1] = "2000O0";
        const std::string text = Format2File({Aircraft("A"), second, Aircraft("C")});
        WriteFile(text);
        Read();
        EXPECT_EQ(Lib().LibACName[c.first], "A");
        ASSERT_TRUE(WriteExternalLibraryFile(*state, dialogs));

        const std::string copy = folder.Path("Lib (partly read).Ext");
        EXPECT_EQ(folder.Read("Lib (partly read).Ext"), text);
        ASSERT_EQ(dialogs.Messages().size(), static_cast<std::size_t>(c.boxesOfTheRead + 1));
        const auto told = dialogs.Messages().back();
        EXPECT_EQ(told.title, "External Aircraft Library File");
        EXPECT_EQ(told.text, "Not every aircraft of " + Path() +
                                 "\r\ncould be read, so the library does not hold them all.\r\n"
                                 "\r\nBefore the file is written over, its old content has been "
                                 "kept in\r\n" +
                                 copy + ".");
        // The file itself now holds what the library holds.
        EXPECT_EQ(FileText(), ExternalLibraryFileContent(*state));

        // Once kept, later writes are ordinary ones.
        Lib().LibACName[c.first] = "A renamed";
        // The first write has settled the matter: this one shows no further box and leaves the
        // copy with the original text, although the library has changed since.
        ASSERT_TRUE(WriteExternalLibraryFile(*state, dialogs));
        EXPECT_EQ(dialogs.Messages().size(), static_cast<std::size_t>(c.boxesOfTheRead + 1));
        EXPECT_EQ(folder.Read("Lib (partly read).Ext"), text);
    }
}

// A copy with other content blocks its name, so the new one gets a number in the parentheses and
// both survive.
TEST_F(ExternalFile, AnOlderKeptCopyIsNotWrittenOver) {
    folder.Write("Lib (partly read).Ext", "an earlier copy\r\n");
    std::vector<std::string> second = Aircraft("B");
    second[4] = "25";
    const std::string text = Format2File({Aircraft("A"), second});
    WriteFile(text);
    dialogs.ExpectMessages(2);  // the read's error, the note on the kept copy
    EXPECT_EQ(Read(), ExternalReadOutcome::Failed);
    ASSERT_TRUE(WriteExternalLibraryFile(*state, dialogs));
    EXPECT_EQ(folder.Read("Lib (partly read).Ext"), "an earlier copy\r\n");
    EXPECT_EQ(folder.Read("Lib (partly read 2).Ext"), text);
    // That file exists by now, but it holds the same text, so its name is returned again instead
    // of a third one.
    EXPECT_EQ(KeptCopyPath(Path(), text), folder.Path("Lib (partly read 2).Ext"));
    // With no copy in the way the plain name is used, and the extension keeps its own spelling.
    EXPECT_EQ(KeptCopyPath(folder.Path("x.ext"), "new"), folder.Path("x (partly read).ext"));
}

// A complete read ends the need for a copy, so the following write goes straight over the file.
TEST_F(ExternalFile, AFileReadToItsEndIsWrittenWithoutACopy) {
    std::vector<std::string> second = Aircraft("B");
    second[4] = "25";
    WriteFile(Format2File({Aircraft("A"), second}));
    dialogs.ExpectMessages(1);  // the read's error
    EXPECT_EQ(Read(), ExternalReadOutcome::Failed);
    // A complete read of the mended file: nothing is lost any more.
    PrepareGroup(207);
    WriteFile(Format2File({Aircraft("A"), Aircraft("B")}));
    EXPECT_EQ(Read(), ExternalReadOutcome::Complete);
    ASSERT_TRUE(WriteExternalLibraryFile(*state, dialogs));
    EXPECT_FALSE(folder.Has("Lib (partly read).Ext"));
    // The one box is that of the failed read; the complete read and the write add none.
    EXPECT_EQ(dialogs.Messages().size(), 1u);
}

// Two ways to fail, each with its own box: a folder that does not exist is named as a missing
// path, and a target that cannot be opened gives an error number.
TEST_F(ExternalFile, WriteFailuresAreReported) {
    state->LibraryFiles.ExternalAircraftFolder = folder.Folder() + "nowhere/";
    dialogs.ExpectMessages(2);
    EXPECT_FALSE(WriteExternalLibraryFile(*state, dialogs));
    // A directory with the file's name makes the path valid but keeps the writer from opening it
    // as a file.
    std::filesystem::create_directory(folder.Path("Dir.Ext"));
    state->LibraryFiles.ExternalAircraftFolder = folder.Folder();
    state->LibraryFiles.ExternalAircraftFileName = "Dir";
    EXPECT_FALSE(WriteExternalLibraryFile(*state, dialogs));
    ASSERT_EQ(dialogs.Messages().size(), 2u);
    EXPECT_EQ(dialogs.Messages()[0].text,
              "The path for " + folder.Folder() + "nowhere/Lib.Ext doesn't exist.");
    EXPECT_EQ(dialogs.Messages()[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(dialogs.Messages()[1].text,
              "Error # 75 occurred writing\r\nfile " + folder.Path("Dir.Ext") + ".");
    EXPECT_EQ(dialogs.Messages()[1].title, "File Error");
}

}  // namespace
}  // namespace torvel
