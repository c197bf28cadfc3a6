// The aircraft list window as a user works with it: opening and closing it from the main
// window, inserting the current aircraft, cut, copy and paste by button, key and double
// click, clearing, and the five cell editors with their prompts, limits and refusals.
#include <gtest/gtest.h>

#include <QScrollBar>
#include "gui/aircraft_window_fixture.h"

#include "gui/screenshots.h"
#include "support/text_file.h"

namespace torvel {
namespace {

using testing::AircraftWindowTest;
using testing::FileText;
using testing::ThreeAircraft;
using Texts = std::vector<std::string>;

// Closing sentence of the percent, pressure and departures prompts; the gross load prompt ends
// without it.
const std::string kCancel = "\r\n\r\nClick Cancel at any time to retain the old value.";
// Closing sentence of the limit boxes for percent, pressure and departures. The box for gross load
// has a wording of its own.
const std::string kRetained = "\r\n\r\nThe old value has been retained.";

TEST(AircraftListCaptionTest, ThePathOrAsMuchOfItsEndAsFits) {
    // n = width / 120 - 13 - 8, to the nearest whole number: 9198 twips give 55.65 -> 56.
    const std::string fits(56, 'p');
    // 57 characters, one more than fit, so exactly the leading slash is lost and the end equals
    // the path that fits.
    const std::string longer = "/" + fits;
    const struct {
        std::string path;
        double width;
        std::string caption;
    } cases[] = {
        {fits, 9198, "Aircraft Data - " + fits},
        {longer, 9198, "Aircraft Data - ..." + fits},
        {"/a/b.Ext", 9198, "Aircraft Data - /a/b.Ext"},
        // 2580 / 120 - 21 = 0.5, halves to even: nothing of the path.
        {"/a/b.Ext", 2580, "Aircraft Data - ..."},
    };
    for (const auto& c : cases) {
        // Rounding a half upwards would leave one character in the last case, and its caption
        // would end in "...t".
        EXPECT_EQ(AircraftListCaption(c.path, c.width), c.caption) << c.path << " " << c.width;
    }
}

TEST_F(AircraftWindowTest, OpensWithTheExternalGroupAndLocksTheMainWindowUntilClosed) {
    StartWith(ThreeAircraft());
    // Read before the window opens, for comparison after it has been closed again.
    const std::string before = FileText(folder + "TORVELaircraft.Ext");
    frmAircraft& list = OpenList();

    EXPECT_TRUE(list.Visible());
    const std::string path = folder + "TORVELaircraft.Ext";
    EXPECT_EQ(list.Caption(), AircraftListCaption(path, list.Width()));
    EXPECT_EQ(list.Caption().substr(0, 16), "Aircraft Data - ");
    EXPECT_TRUE(state->LibraryFiles.AircraftWindowOpen);
    EXPECT_EQ(state->LibraryFiles.ACWStart, 210);  // 206 built-in + 3 external + 1
    EXPECT_EQ(list.Count(), 3);
    // Placed by the main window and its aircraft list (2415 twips wide), within a pixel.
    const Window& main = gear->window;
    // The numbers leave the main window's aircraft list uncovered: the left edge moves in by 2415
    // x 1.14 = 2753 twips and the width shrinks by 2898, so the right edges differ by about 145
    // twips. Top and height change by the same 450, which lines up the bottom edges.
    EXPECT_NEAR(list.Left(), main.Left() + 2415 * 1.14, 15);
    EXPECT_NEAR(list.Top(), main.Top() + 450, 15);
    EXPECT_NEAR(list.Width(), main.Width() - 2415 * 1.2, 15);
    EXPECT_NEAR(list.Height(), main.Height() - 450, 15);
    // Controls that could change the gear or the library are locked while the list is open.
    for (Control* c : std::initializer_list<Control*>{&gear->grdParms, &gear->fraEditWheels,
                                                      &gear->fraLibraryFunctions, &gear->fraOptions,
                                                      &gear->fraPCNBatchMode, &gear->fraCompMode}) {
        EXPECT_FALSE(c->Enabled());
    }
    // The aircraft list of the main window is the exception, because the aircraft to be added is
    // chosen there.
    EXPECT_TRUE(gear->lstLibFile.Usable());

    EXPECT_EQ(Names(), (Texts{"Test Single", "Test Dual", "Test Tandem"}));
    EXPECT_EQ(Row(2), (Texts{"2", "Test Dual", "120,000", "94.00", "160.0", "2,500", "2", "2"}));
    // Each header text has two lines, which is why row 0 is checked below for twice the height of
    // a data row.
    EXPECT_EQ(Row(0),
              (Texts{"\r\nNo.", "Aircraft\r\nName", "Gross\r\nWeight (lbs)",
                     "Percent\r\nGW on Gears", "Tire\r\nPress. (psi)", "Annual\r\nDepartures",
                     "No. of Tires\r\non Gear", "Number\r\nof Gears"}));
    const double widths[] = {400, 2200, 1310, 1100, 1000, 1000, 1000, 1000};
    for (int c = 0; c < 8; ++c) {
        EXPECT_EQ(ListGrid().ColWidth(c), widths[c]);
        // Names stand at the left, numbers in the middle. The header cells are centred in every
        // column, the name column included.
        const auto data = c == 1 ? Grid::Alignment::LeftCenter : Grid::Alignment::CenterCenter;
        EXPECT_EQ(ListGrid().ColAlignment(c), data);
        EXPECT_EQ(ListGrid().FixedAlignment(c), Grid::Alignment::CenterCenter);
    }
    EXPECT_EQ(ListGrid().RowHeight(0), 2 * ListGrid().RowHeight(1));
    EXPECT_EQ(ListGrid().FixedRows(), 1);
    EXPECT_EQ(ListGrid().FixedCols(), 1);
    EXPECT_EQ(ListGrid().Col(), 2);
    EXPECT_EQ(list.lblACWHelp.Caption(),
              "To add, select from the lists on the far left. To remove, select by clicking the "
              "No. column in the table above. To change the contents of a cell click the "
              "appropriate cell in the table.");
    EXPECT_EQ(list.fraInsertPosition.Caption(), "Position to Insert Aircraft");
    // "Start" is chosen on opening, so an insertion goes to row 1 unless a test picks another
    // position.
    EXPECT_EQ(list.optPosition.Chosen(), 0);
    const std::pair<CommandButton*, const char*> buttons[] = {
        {&list.cmdAddAircraft, "Add the Selected Aircraft"},
        {&list.cmdRemoveAircraft, "Remove (Cut) the Selected Aircraft"},
        {&list.cmdCopy, "Copy"},
        {&list.cmdPaste, "Paste"},
        {&list.cmdClearList, "Clear the List"},
        {&list.cmdOpenExternalFile, "Open an External File"},
        {&list.cmdAppendExtFile, "Append an External File to the List"},
        {&list.cmdReturnAndReplaceCurrent, "Return and Replace the Current External File"},
        {&list.cmdSaveAsExternalFile, "Save the List as a New External File"},
        {&list.cmdReturnAndDiscard, "Return and Discard the List"}};
    for (const auto& [button, caption] : buttons) EXPECT_EQ(button->Caption(), caption);
    // Three rows under the grid: frame and Copy, then Open, then Replace.
    EXPECT_GT(list.fraInsertPosition.Top(), ListGrid().Top() + ListGrid().Height());
    EXPECT_GT(list.cmdOpenExternalFile.Top(), list.fraInsertPosition.Top());
    EXPECT_GT(list.cmdReturnAndReplaceCurrent.Top(), list.cmdOpenExternalFile.Top());

    // The close box: the main window is usable again and nothing is written.
    ASSERT_TRUE(list.Unload());
    EXPECT_FALSE(list.Visible());
    EXPECT_FALSE(state->LibraryFiles.AircraftWindowOpen);
    // Start and count of the scratch block go back to zero, so nothing takes the slots above the
    // library for a list any more.
    EXPECT_EQ(state->LibraryFiles.ACWStart, 0);
    EXPECT_EQ(state->LibraryFiles.ACWCount, 0);
    EXPECT_TRUE(gear->fraLibraryFunctions.Enabled());
    EXPECT_TRUE(gear->grdParms.Enabled());
    EXPECT_TRUE(gear->fraCompMode.Enabled());
    EXPECT_EQ(FileText(folder + "TORVELaircraft.Ext"), before);
    // Closing asks nothing.
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(AircraftWindowTest, MetricUnitsShowInTheHeaderAndTheRows) {
    StartWith(ThreeAircraft());
    // Switched on before the list opens, so header and rows are filled in metric units from the
    // start.
    gear->chkUnitsConversion.SetValue(1);
    OpenList();
    EXPECT_EQ(ListGrid().TextMatrix(0, 2), "Gross\r\nWeight (tns)");
    EXPECT_EQ(ListGrid().TextMatrix(0, 4), "Tire\r\nPress. (kPa)");
    // 120,000 lb / 2204.6225 = 54.4311 t; 160 psi x 6.894757 = 1103.16 kPa.
    EXPECT_EQ(Row(2), (Texts{"2", "Test Dual", "54.431", "94.00", "1,103", "2,500", "2", "2"}));
}

TEST_F(AircraftWindowTest, AnEmptyExternalGroupGivesOneBlankRowThatNothingReadsPast) {
    // An external library file without any aircraft.
    StartWith({});
    OpenList();
    EXPECT_EQ(List().Count(), 0);
    // The grid keeps one data row even for an empty list, so the number of rows does not tell the
    // number of entries; Count() does.
    EXPECT_EQ(Row(1), Texts(8, ""));
    // Copy, cut, a double click, the editors: nothing to act on, no box.
    Press(List().cmdCopy);
    Press(List().cmdRemoveAircraft);
    DoubleClickCell(1, 0);
    // Columns 1 to 5 are the five with an editor. On a blank row a click must open none of them,
    // as there is no entry whose value could be shown.
    for (int col = 1; col <= 5; ++col) ClickCell(1, col);
    EXPECT_FALSE(List().ClipboardFull());
    EXPECT_TRUE(dialogs.shown.empty());
    // "After" with no entry to follow takes the first place.
    ChoosePosition(3);
    Press(List().cmdAddAircraft);
    EXPECT_EQ(List().Count(), 1);
    // The blank row is replaced, not pushed down: one name is left and no empty text after it.
    EXPECT_EQ(Names(), (Texts{"SWL-50"}));
}

// One insert position with its outcome. The option is the index of the position button: 0 start, 1
// end, 2 before and 3 after the current row. The last field is the row of the new entry, which
// becomes the current row.
struct ListInsertCase {
    const char* label;
    int option;
    Texts names;
    int currentRow;
};

// Takes the window helpers from the fixture and the case from the parameter interface, so the test
// body below runs once for each position.
class ListInsertTest : public AircraftWindowTest,
                       public ::testing::WithParamInterface<ListInsertCase> {};

// The current aircraft is SWL-50 of the "Generic" group; row 2 of the list is current.
TEST_P(ListInsertTest, PutsTheCurrentAircraftAtItsPlaceAndRenumbers) {
    const ListInsertCase& c = GetParam();
    StartWith(ThreeAircraft());
    SelectGroup("Generic");
    OpenList();
    ClickCell(2, 0);  // the "No." column: the row becomes current, no editor opens
    ChoosePosition(c.option);
    Press(List().cmdAddAircraft);
    EXPECT_EQ(Names(), c.names);
    // The numbers follow the rows and not the aircraft, so an insertion in the middle still reads
    // 1 to 4.
    EXPECT_EQ(Column(0), (Texts{"1", "2", "3", "4"}));
    EXPECT_EQ(ListGrid().Row(), c.currentRow);
    // The current row after the insertion is also the index of the new entry, in the grid as in
    // the scratch block, both counted from 1.
    const ACWAircraftRecord& added = List().Entry(c.currentRow);
    EXPECT_EQ(added.GrossWeight, 50000);
    EXPECT_EQ(added.NTires, state->CurrentGear.NTires);
    // The axes change over between the two records: the list's TY holds the gear's WheelX and its
    // TX the WheelY. Copying X to X would turn the gear by a quarter and fail here.
    EXPECT_EQ(added.TY[1], state->CurrentGear.WheelX[1]);
    EXPECT_EQ(added.TX[1], state->CurrentGear.WheelY[1]);
    // Its neighbour at the old place keeps no grid of its own, so neither does the new one.
    EXPECT_EQ(added.XGridPoints, 0);
    EXPECT_TRUE(dialogs.shown.empty());
}

// "Before" and "After" are measured from row 2, "Test Dual": before it the new entry takes row 2
// itself, after it row 3. The label becomes part of the test's name, so it must be unique and made
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Positions, ListInsertTest,
    ::testing::Values(
        ListInsertCase{"Start", 0, {"SWL-50", "Test Single", "Test Dual", "Test Tandem"}, 1},
        ListInsertCase{"End", 1, {"Test Single", "Test Dual", "Test Tandem", "SWL-50"}, 4},
        ListInsertCase{"Before", 2, {"Test Single", "SWL-50", "Test Dual", "Test Tandem"}, 2},
        ListInsertCase{"After", 3, {"Test Single", "Test Dual", "SWL-50", "Test Tandem"}, 3}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(AircraftWindowTest, AGearOfMoreThan24WheelsIsNotAdded) {
    StartWith(ThreeAircraft());
    OpenList();
    CurrentGearRecord& g = state->CurrentGear;
    // Written straight into the current gear, one wheel above the limit of 24.
    g.NTires = 25;
    // Wheel arrays are counted from 1. Each wheel gets a different position, 10 to 250, so no two
    // of them coincide.
    for (int n = 1; n <= 25; ++n) g.WheelY[n] = static_cast<Single>(10 * n);
    dialogs.AnswerMessage(kMsgOK);
    Press(List().cmdAddAircraft);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].title, "Too Many Wheels");
    EXPECT_EQ(Messages()[0].text,
              "The current gear has 25 wheels.\r\nAn aircraft in the library can have at most 24 "
              "wheels.\r\n\r\nThe aircraft has not been added to the list.");
    // Entries and grid rows are counted separately, since a refusal must leave both as they were.
    EXPECT_EQ(List().Count(), 3);
    EXPECT_EQ(Names().size(), 3u);
}

TEST_F(AircraftWindowTest, CuttingTheOnlyEntryLeavesABlankRowAndPasteBringsItBack) {
    StartWith({testing::TestAircraft{"Lonely", 80000}});
    OpenList();
    Press(List().cmdPaste);  // nothing copied yet: nothing happens
    EXPECT_EQ(List().Count(), 1);
    EXPECT_EQ(Names(), (Texts{"Lonely"}));

    // The cut both removes the entry and keeps it for pasting, as the clipboard check below shows.
    Press(List().cmdRemoveAircraft);
    EXPECT_EQ(List().Count(), 0);
    EXPECT_EQ(Row(1), Texts(8, ""));
    EXPECT_TRUE(List().ClipboardFull());
    Press(List().cmdPaste);
    EXPECT_EQ(List().Count(), 1);
    // The test gave only name and weight; the other values are the defaults of a test aircraft.
    // They show that the paste brings back the complete record, in row 1 in place of the blank
    // one.
    EXPECT_EQ(Row(1), (Texts{"1", "Lonely", "80,000", "95.00", "150.0", "1,200", "1", "2"}));
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(AircraftWindowTest, CtrlKeysCutCopyAndPasteFromAnywhereInTheWindow) {
    StartWith(ThreeAircraft());
    OpenList();
    ClickCell(3, 0);
    TypeCtrl(ListGrid().Widget(), 'C');           // copy "Test Tandem"
    // Typed into a button, not the grid: the keys must work wherever the focus is. The row goes to
    // the start since no other position was chosen.
    TypeCtrl(List().cmdClearList.Widget(), 'V');  // pasted at the start
    EXPECT_EQ(Names(), (Texts{"Test Tandem", "Test Single", "Test Dual", "Test Tandem"}));
    // The pasted row becomes current, so the cut that follows takes the copy in row 1 and restores
    // the original order.
    EXPECT_EQ(ListGrid().Row(), 1);
    TypeCtrl(List().lblACWHelp.Widget(), 'X');  // cut the current row again
    EXPECT_EQ(Names(), (Texts{"Test Single", "Test Dual", "Test Tandem"}));
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(AircraftWindowTest, ADoubleClickInTheNumberColumnCutsThatRow) {
    StartWith(ThreeAircraft());
    OpenList();
    // The first press of the double click makes row 2 current without an editor, and the second
    // cuts it.
    DoubleClickCell(2, 0);
    EXPECT_EQ(Names(), (Texts{"Test Single", "Test Tandem"}));
    EXPECT_EQ(Column(0), (Texts{"1", "2"}));
    EXPECT_EQ(List().Count(), 2);
    // In the name column the first press opens the name editor; the double click cuts nothing.
    dialogs.AnswerInput("");
    DoubleClickCell(1, 1);
    EXPECT_EQ(Names(), (Texts{"Test Single", "Test Tandem"}));
    // A single input box: the second press neither opens the editor again nor cuts the row.
    EXPECT_EQ(dialogs.shown.size(), 1u);
}

TEST_F(AircraftWindowTest, HeadersAndTheNumberColumnOpenNoEditor) {
    StartWith(ThreeAircraft());
    OpenList();
    for (int col = 0; col < 8; ++col) ClickCell(0, col);
    for (int row = 1; row <= 3; ++row) ClickCell(row, 0);
    // Below the last row.
    testing::MouseClick(ListGrid().Widget(), CellCentre(3, 2) + QPoint(0, 40));
    // The two count columns cannot be edited.
    ClickCell(1, 6);
    ClickCell(1, 7);
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(AircraftWindowTest, ClearingAsksFirstWithNoAsTheDefault) {
    StartWith(ThreeAircraft());
    OpenList();
    // The answers are used in order: the first press gets No and keeps the three aircraft, the
    // second gets Yes.
    dialogs.AnswerMessage(kMsgNo);
    dialogs.AnswerMessage(kMsgYes);
    Press(List().cmdClearList);
    EXPECT_EQ(List().Count(), 3);
    Press(List().cmdClearList);
    ASSERT_EQ(Messages().size(), 2u);
    EXPECT_EQ(Messages()[0].title, "Clearing the List");
    EXPECT_EQ(Messages()[0].text,
              "All aircraft will be removed\r\nfrom the list.\r\n\r\nDo you want to do this?");
    EXPECT_EQ(Messages()[0].buttons, MsgButtons::YesNo);
    // Button 2 of a Yes/No box is No, so pressing Enter without reading does not clear the list.
    EXPECT_EQ(Messages()[0].defaultButton, 2);
    EXPECT_EQ(List().Count(), 0);
    // The header and the one blank row of an empty list.
    EXPECT_EQ(ListGrid().Rows(), 2);
    EXPECT_EQ(Row(1), Texts(8, ""));
}

TEST_F(AircraftWindowTest, RenamingRefusesAnotherEntrysNameSilently) {
    StartWith(ThreeAircraft());
    OpenList();
    // The cases build on each other, as each starts from the name its predecessor left in row 2.
    // Their order therefore matters.
    const struct {
        const char* answer;
        const char* name;
    } cases[] = {{"Test Tandem", "Test Dual"},  // another entry's name: nothing changes
                 {"", "Test Dual"},             // Cancel
                 {"TEST DUAL", "TEST DUAL"},    // its own name in other letters: taken
                 {"test tandem", "test tandem"}};
    // Names are compared with upper and lower case kept apart: "Test Tandem" is refused because
    // row 3 has just that name, while "test tandem" is taken beside it.
    for (const auto& c : cases) {
        dialogs.shown.clear();
        dialogs.AnswerInput(c.answer);
        ClickCell(2, 1);
        // One dialog, the input box itself. A refused name leads to no message.
        ASSERT_EQ(dialogs.shown.size(), 1u) << c.answer;
        EXPECT_EQ(dialogs.shown[0].title, "Changin Aircraft Name");
        EXPECT_EQ(dialogs.shown[0].text,
                  "Enter a new name for the aircraft.\r\n\r\nThis will be used as the name\r\n"
                  "saved in the external library.");
        EXPECT_EQ(ListGrid().TextMatrix(2, 1), c.name) << c.answer;
        // The cell and the stored entry are checked together, as a rename has to reach both.
        EXPECT_EQ(List().Entry(2).ACName, c.name);
    }
    // The record holds the last round only. Its default text is the name as it stood before that
    // answer, so this editor offers the current name for changing.
    EXPECT_EQ(dialogs.shown[0].defaultText, "TEST DUAL");
    EXPECT_EQ(Names(), (Texts{"Test Single", "test tandem", "Test Tandem"}));
}

// A column, a unit system and the complete prompt expected for them. The metric flag sets the
// units check box before the list opens.
struct ListPromptCase {
    const char* label;
    int col;
    bool metric;
    const char* title;
    std::string prompt;
};

// Runs the prompt test once for each case; the window helpers come from the fixture.
class ListEditorPromptTest : public AircraftWindowTest,
                             public ::testing::WithParamInterface<ListPromptCase> {};

// Row 2, "Test Dual": 120,000 lb, 94 %, 160 psi, 2,500 departures.
TEST_P(ListEditorPromptTest, ShowsTheValueAndTheRangeInDisplayUnits) {
    const ListPromptCase& c = GetParam();
    StartWith(ThreeAircraft());
    gear->chkUnitsConversion.SetValue(c.metric ? 1 : 0);
    OpenList();
    // The editor is cancelled at once, since only its prompt matters here.
    dialogs.AnswerInput("");
    ClickCell(2, c.col);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].title, c.title);
    EXPECT_EQ(dialogs.shown[0].text, c.prompt);
    // The number editors start with an empty field, unlike the name editor. The current value
    // appears in the prompt alone, and an empty answer counts as Cancel.
    EXPECT_EQ(dialogs.shown[0].defaultText, "");
}

const std::string kRange = "\r\n\r\nEnter a new value in the range:\r\n\r\n";

// Limits are fixed in English units and converted for display with the same decimals as the
// column: 50 psi = 344.7 kPa reads 345. The departures prompt is the one that quotes a default,
// 1,200, and not the 2,500 of the row.
INSTANTIATE_TEST_SUITE_P(
    Editors, ListEditorPromptTest,
    ::testing::Values(
        ListPromptCase{"GrossWeight", 2, false, "Changing Aircraft Gross Load",
                       "The current value of gross load for\r\nthis aircraft is 120,000 lbs." +
                           kRange + "100 to 10,000,000."},
        // 100 and 10,000,000 lb / 2204.6225 = 0.0454 and 4535.9237 t.
        ListPromptCase{"GrossWeightMetric", 2, true, "Changing Aircraft Gross Load",
                       "The current value of gross load for\r\nthis aircraft is 54.431 tonnes." +
                           kRange + "0.045 to 4,535.924."},
        ListPromptCase{"Percent", 3, false, "Changing Percent on Main Gears",
                       "The current value of percent gross weight on\r\nall of the main gears for "
                       "this aircraft is 94.00." +
                           kRange + "5.00 to 100.00." + kCancel},
        ListPromptCase{"Pressure", 4, false, "Changing Tire Pressure",
                       "The current value of tire pressure for\r\nthis aircraft is 160.0 psi." +
                           kRange + "50.0 to 500.0." + kCancel},
        // 50 and 500 psi x 6.894757 = 344.7 and 3447.4 kPa.
        ListPromptCase{"PressureMetric", 4, true, "Changing Tire Pressure",
                       "The current value of tire pressure for\r\nthis aircraft is 1,103 kPa." +
                           kRange + "345 to 3,447." + kCancel},
        ListPromptCase{"Departures", 5, false, "Changing Annual Departures",
                       "The default value for annual departures is 1,200." + kRange +
                           "1 to 1,000,000." + kCancel}),
    [](const auto& info) { return std::string(info.param.label); });

// One answer to an editor on row 2 and what follows from it: the text of the cell and the limit
// box. If a value is refused, the expected cell text is the old one.
struct ListEditCase {
    const char* label;
    int col;
    bool metric;
    const char* answer;
    const char* shown;    // the cell afterwards
    std::string refusal;  // the limit box, or "" for none
};

class ListEditorValueTest : public AircraftWindowTest,
                            public ::testing::WithParamInterface<ListEditCase> {};

TEST_P(ListEditorValueTest, TakesValuesWithinTheLimitsAndRefusesOthers) {
    const ListEditCase& c = GetParam();
    StartWith(ThreeAircraft());
    gear->chkUnitsConversion.SetValue(c.metric ? 1 : 0);
    OpenList();
    // A copy and not a reference, because the edit changes the entry and the old contact area is
    // needed afterwards.
    const ACWAircraftRecord before = List().Entry(2);
    dialogs.AnswerInput(c.answer);
    // Text that is no number leads to a box of its own, not to the limit box, so its cases leave
    // the refusal text empty and are told apart here.
    const bool notANumber = std::string(c.answer) == "abc";
    // An answer is queued only where a box is expected, so that none is left over for a later
    // dialog.
    if (!c.refusal.empty() || notANumber) dialogs.AnswerMessage(kMsgOK);
    ClickCell(2, c.col);
    EXPECT_EQ(ListGrid().TextMatrix(2, c.col), c.shown);
    const auto messages = Messages();
    if (notANumber) {
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].title, "Incorrect Data Entry");
    } else if (c.refusal.empty()) {
        // Accepted values and Cancel both end without a box.
        EXPECT_TRUE(messages.empty());
    } else {
        ASSERT_EQ(messages.size(), 1u);
        // The limit boxes have no title, in contrast to the one for an entry that is no number.
        EXPECT_EQ(messages[0].title, "");
        EXPECT_EQ(messages[0].buttons, MsgButtons::OK);
        EXPECT_EQ(messages[0].text, c.refusal);
    }
    const ACWAircraftRecord& after = List().Entry(2);
    // Percent goes into both columns; the contact area never follows the pressure.
    EXPECT_EQ(after.PcntOnMainGears[1], after.PcntOnMainGears[2]);
    // Changing the tire pressure does not recompute the contact area, nor does any other editor.
    EXPECT_EQ(after.ContactArea, before.ContactArea);
}

// Gross load has its own closing sentence. The limits in the text are the converted ones, so each
// unit system needs its own constant.
const std::string kWeightRefusal =
    "Gross load cannot be less than 100\r\nor greater than 10,000,000.\r\n\r\n"
    "The old value of gross load has been selected.";
const std::string kMetricWeightRefusal =
    "Gross load cannot be less than 0.045\r\nor greater than 4,535.924.\r\n\r\n"
    "The old value of gross load has been selected.";
const std::string kPercentRefusal =
    "Percent gross weight cannot be less than 5.00\r\nor greater than 100.00." + kRetained;
const std::string kPressureRefusal =
    "Tire pressure cannot be less than 50.0\r\nor greater than 500.0." + kRetained;
const std::string kMetricPressureRefusal =
    "Tire pressure cannot be less than 345\r\nor greater than 3,447." + kRetained;
// The limits in this box have three decimals and no thousands separators, whereas the prompt for
// the same column says "1 to 1,000,000".
const std::string kDeparturesRefusal =
    "Annual Departures cannot be less than 1.000\r\nor greater than 1000000.000." + kRetained;

// The limits themselves are accepted and the nearest values beyond them refused. The comparison is
// made in English units and not with the rounded limits on display, so 0.045 t is refused although
// the box names it as the lower limit, and 345 kPa passes because it is 50.04 psi.
INSTANTIATE_TEST_SUITE_P(
    Limits, ListEditorValueTest,
    ::testing::Values(
        ListEditCase{"Weight100", 2, false, "100", "100", ""},
        ListEditCase{"Weight99", 2, false, "99", "120,000", kWeightRefusal},
        ListEditCase{"WeightTenMillion", 2, false, "10,000,000", "10,000,000", ""},
        ListEditCase{"WeightAboveTenMillion", 2, false, "10000001", "120,000", kWeightRefusal},
        ListEditCase{"WeightNotANumber", 2, false, "abc", "120,000", ""},
        ListEditCase{"WeightCancel", 2, false, "", "120,000", ""},
        // 0.046 t = 101.4 lb is taken; 0.045 t = 99.2 lb is below 100 lb.
        ListEditCase{"MetricWeightLow", 2, true, "0.046", "0.046", ""},
        ListEditCase{"MetricWeightTooLow", 2, true, "0.045", "54.431", kMetricWeightRefusal},
        // x 2204.6225: 4,535.924 t = 10,000,000.11 lb, 10,000,000 in single precision, is
        // taken; 4,535.925 t = 10,000,002.3 lb is not.
        ListEditCase{"MetricWeightHigh", 2, true, "4,535.924", "4,535.924", ""},
        ListEditCase{"MetricWeightTooHigh", 2, true, "4535.925", "54.431", kMetricWeightRefusal},
        ListEditCase{"Percent5", 3, false, "5", "5.00", ""},
        ListEditCase{"Percent100", 3, false, "100", "100.00", ""},
        ListEditCase{"Percent499", 3, false, "4.99", "94.00", kPercentRefusal},
        ListEditCase{"PercentAbove100", 3, false, "100.01", "94.00", kPercentRefusal},
        ListEditCase{"Pressure50", 4, false, "50", "50.0", ""},
        ListEditCase{"Pressure500", 4, false, "500", "500.0", ""},
        ListEditCase{"PressureBelow50", 4, false, "49.9", "160.0", kPressureRefusal},
        ListEditCase{"PressureAbove500", 4, false, "500.1", "160.0", kPressureRefusal},
        // 345 kPa = 50.04 psi, 344 kPa = 49.89 psi; 3,447 kPa = 499.9 psi, 3,448 = 500.1.
        ListEditCase{"MetricPressureLow", 4, true, "345", "345", ""},
        ListEditCase{"MetricPressureTooLow", 4, true, "344", "1,103", kMetricPressureRefusal},
        ListEditCase{"MetricPressureHigh", 4, true, "3,447", "3,447", ""},
        ListEditCase{"MetricPressureTooHigh", 4, true, "3448", "1,103", kMetricPressureRefusal},
        ListEditCase{"Departures1", 5, false, "1", "1", ""},
        ListEditCase{"DeparturesMillion", 5, false, "1,000,000", "1,000,000", ""},
        ListEditCase{"DeparturesBelow1", 5, false, "0.5", "2,500", kDeparturesRefusal},
        ListEditCase{"DeparturesAboveMillion", 5, false, "1000001", "2,500", kDeparturesRefusal},
        ListEditCase{"DeparturesCancel", 5, false, "", "2,500", ""}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(AircraftWindowTest, EditsAreHeldInEnglishUnits) {
    StartWith(ThreeAircraft());
    gear->chkUnitsConversion.SetValue(1);
    OpenList();
    // Both answers are queued before the two clicks and used in that order: 50 for the weight,
    // 1,000 for the pressure.
    dialogs.AnswerInput("50");     // tonnes
    dialogs.AnswerInput("1,000");  // kPa
    ClickCell(2, 2);
    ClickCell(2, 4);
    // 50 t become 110,231.125 lb and 1,000 kPa about 145.04 psi. The comparison allows only the
    // last few bits of a double, so a pressure rounded for display or to single precision would
    // fail.
    EXPECT_DOUBLE_EQ(List().Entry(2).GrossWeight, 50 * 2204.6225);
    EXPECT_DOUBLE_EQ(List().Entry(2).TirePressure, 1000 / 6.894757);
}

TEST_F(AircraftWindowTest, ALongListScrollsAndAClickTakesTheRowShown) {
    std::vector<testing::TestAircraft> many;
    for (int i = 1; i <= 40; ++i) many.push_back({"A" + std::to_string(i)});
    StartWith(many);
    OpenList();
    // The search gives a null pointer if the grid has no scroll bar, so the assertion has to come
    // before its first use.
    auto* bar = ListGrid().Widget()->findChild<QScrollBar*>();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->minimum(), 1);
    // The bar's value is the row shown at the top, and at the maximum the last row stands at the
    // bottom. With 15 rows to a page that is 40 - 14 = 26, showing rows 26 to 40.
    EXPECT_EQ(bar->maximum(), 40 - (bar->pageStep() - 1));
    // Row 21 can be at the top only if at most 20 rows fit on a page, since 40 - 19 = 21. A taller
    // grid needs a longer list in this test.
    bar->setValue(21);
    EXPECT_EQ(ListGrid().TopRow(), 21);
    ClickCell(1, 0);  // where row 1 was: now row 21
    EXPECT_EQ(ListGrid().Row(), 21);
    Press(List().cmdRemoveAircraft);
    EXPECT_EQ(List().Count(), 39);
    // The rows below move up by one, so entry 21 is now the former 22nd, in the scratch block as
    // in the grid.
    EXPECT_EQ(List().Entry(21).ACName, "A22");
    EXPECT_EQ(ListGrid().TextMatrix(21, 1), "A22");
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(AircraftWindowTest, Screenshot) {
    StartWith(ThreeAircraft());
    SelectGroup("Generic");
    OpenList();
    // Insertion at the end puts the four aircraft below the first three in the order in which they
    // are chosen.
    ChoosePosition(1);
    for (int row = 0; row < 4; ++row) {
        // Choosing a row in the main window makes that aircraft the current one, which is what the
        // add button inserts.
        gear->lstLibFile.SetListIndex(row);
        Press(List().cmdAddAircraft);
    }
    // 3 from the file and 4 from the "Generic" group.
    EXPECT_EQ(List().Count(), 7);
    EXPECT_TRUE(testing::SaveScreenshot(List().Widget(), "aircraft_window"));
}

}  // namespace
}  // namespace torvel
