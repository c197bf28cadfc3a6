// The ACN tables and the thickness design tables on the real main window: the batch tables of
// the "Generic" group line by line against what the grids show for each aircraft, the comma
// twins, the files, single runs, a stop inside a batch, long names, an empty list, the
// missing CBR and k messages, and result files that cannot be written.
#include "evaluation/batch_tables.h"

#include <cmath>
#include <cstdio>

#include "common/program_fixture.h"
#include "gui/evaluation_fixture.h"
#include "support/format.h"
#include "support/parse.h"

namespace torvel::testing {
namespace {

// Fills with spaces on the left, so PadLeft("7", 3) gives two spaces and the 7. Text that already
// has the width comes back whole and is never cut; the size test also keeps width - s.size() from
// wrapping round, as both are unsigned.
std::string PadLeft(const std::string& s, std::size_t width) {
    return s.size() >= width ? s : std::string(width - s.size(), ' ') + s;
}

// The same for left-aligned names: "D-50" in a field of 20 gets 16 spaces after it. A longer name
// is returned uncut, which is what makes the later columns move right on its line.
std::string PadRight(const std::string& s, std::size_t width) {
    return s.size() >= width ? s : s + std::string(width - s.size(), ' ');
}

// Text that is no number fails the test through EXPECT_TRUE, but the helper still returns 0, so
// the caller goes on and the quoted text appears in the failure output.
double Number(const std::string& gridText) {
    const std::optional<double> value = ParseNumber(gridText);
    EXPECT_TRUE(value) << "'" << gridText << "'";
    return value.value_or(0);
}

// Rounded to the nearest whole number, a half to the even one (the default rounding mode).
std::string Whole(const std::string& gridText) {
    // With the default rounding mode 2.5 becomes "2" and 3.5 becomes "4". The cast to long long
    // then leaves no decimals or separators for to_string to print.
    return std::to_string(static_cast<long long>(std::nearbyint(Number(gridText))));
}

// Prints without a thousands separator, as the comma files need: Fixed(1200, 1) gives "1200.0".
// Output beyond 63 characters would be cut by the buffer, far more than a table value takes.
std::string Fixed(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// Strips spaces only, no tabs or line ends. A blank string is handled first, because substr called
// with npos as its start would throw.
std::string Trimmed(const std::string& s) {
    const std::size_t first = s.find_first_not_of(' ');
    return first == std::string::npos ? "" : s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// Begins with one empty field, so the result has one entry more than the line has commas, and
// empty fields are kept. "2,S-30,95,75,,,," has seven commas and gives eight fields, the last four
// empty. Quotes have no meaning here, so a name with a comma in it would be split.
std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields(1);
    for (char c : line) {
        if (c == ',') {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

// Holds what the ACN and the thickness tests share: access to the grid row numbers, reading result
// files back from the scratch folder, and finding an aircraft in the list.
class TableTest : public EvaluationWindowTest {
protected:
    const UiState& Ui() const { return state->Ui; }
    // Because a file ends with an extra line end, the last element is an empty string; tests that
    // count lines allow for one more than the number of aircraft.
    std::vector<std::string> FileLines(const std::string& name) const {
        return SplitLines(scratch.Read(name));
    }
    // A file holds its text and one more line end.
    void ExpectFileHolds(const std::string& name, const std::string& text) const {
        // A failed ASSERT leaves this helper only, not the calling test; it spares a pointless
        // comparison with a file that does not exist.
        ASSERT_TRUE(scratch.Has(name)) << name;
        EXPECT_EQ(scratch.Read(name), text + "\r\n") << name;
    }
    // Finds the list index by exact name, counted from 0, while the tables number their lines from
    // 1. A name not in the list fails the test and yields 0, so callers still have an index to go
    // on with.
    int Row(const std::string& name) const {
        for (int r = 0; r < gear->lstLibFile.ListCount(); ++r) {
            if (gear->lstLibFile.List(r) == name) return r;
        }
        ADD_FAILURE() << name;
        return 0;
    }
};

// ---- ACN tables ----

struct ACNCase {
    // Becomes the last part of the test's name, so it may hold letters, digits and underscores but
    // no spaces.
    const char* name;
    // Chooses the button, the files, the grid column and the result array together, and also which
    // weight figure the comma line carries.
    bool rigid;
    bool metric;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// struct. Without it a failing case would be printed as raw bytes.
void PrintTo(const ACNCase& c, std::ostream* out) {
    *out << c.name;
}

class ACNBatchTest : public TableTest, public ::testing::WithParamInterface<ACNCase> {
protected:
    // The same press gives a batch or a single run, depending on the state of chkBatch at that
    // moment.
    void Tabulate() {
        GetParam().rigid ? gear->cmdRigidCompute.Press() : gear->cmdFlexibleCompute.Press();
    }
    std::string TableFile() const {
        return GetParam().rigid ? "RigidBatchACNOutput.txt" : "FlexBatchACNOutput.txt";
    }
    std::string CommaFile() const {
        return GetParam().rigid ? "RigidBatchACNOutputComma.txt" : "FlexBatchACNOutputComma.txt";
    }
    // The column of the output grid that holds the ACN values, which differs between the two
    // pavement types.
    int AcnColumn() const { return GetParam().rigid ? 6 : 3; }
    // Returns a reference to the live results, so the next run changes what it shows. Elements 1
    // to 4 belong to the four subgrade strengths; element 0 is not compared.
    const Array1<Double, 0, 4>& Results() const {
        return GetParam().rigid ? state->PavementResults.RigidACNResult
                                : state->PavementResults.FlexibleACNResult;
    }

    // The table and comma lines of list row i, from what the grids show after its run.
    std::string ExpectedLine(int i) const {
        // The widths add up to 84 characters, the length of the dashed heading line: 3 + 1 + 20
        // for number and name, three columns of 10, then 9 + 3 x 7 for the ACNs.
        std::string line =
            PadLeft(std::to_string(i + 1), 3) + " " + PadRight(gear->lstLibFile.List(i), 20) +
            PadLeft(Parm(Ui().RowGrossWeight), 10) + PadLeft(Parm(Ui().RowPcntOnMainGears), 10) +
            PadLeft(Parm(Ui().RowTirePressure), 10) + PadLeft(Out(4, AcnColumn()), 9);
        // Counts down because grid row 4 belongs under the first strength column, A, and row 1
        // under the last, D. Row 4 is already placed above, in its wider field of 9.
        for (int row = 3; row >= 1; --row) line += PadLeft(Out(row, AcnColumn()), 7);
        return line;
    }
    // The third field depends on the pavement type: the gross weight for rigid, the percentage on
    // the main gears for flexible. S-30 therefore starts with "2,S-30,95,75" in the flexible file,
    // 95 being the percentage and 75 the tire pressure.
    std::string ExpectedComma(int i) const {
        std::string line =
            std::to_string(i + 1) + "," + gear->lstLibFile.List(i) + "," +
            Whole(Parm(GetParam().rigid ? Ui().RowGrossWeight : Ui().RowPcntOnMainGears)) + "," +
            Whole(Parm(Ui().RowTirePressure));
        for (int row = 4; row >= 1; --row) line += "," + Fixed(Number(Out(row, AcnColumn())), 2);
        return line;
    }
};

// Runs the batch once, keeps its output, then computes every aircraft singly and compares the two.
// The expected lines are built from the grids, so no ACN value is written into the test.
TEST_P(ACNBatchTest, GenericGroupTableMatchesTheGridsAndIsWritten) {
    ChooseMode(0);
    if (GetParam().metric) gear->chkUnitsConversion.SetValue(1);
    SelectAircraft("Generic", "D-50");
    // The batch moves the list selection from aircraft to aircraft, so the row chosen before it
    // must be found selected again at the end.
    const int remembered = gear->lstLibFile.ListIndex();
    const int n = gear->lstLibFile.ListCount();
    ASSERT_EQ(n, 16);
    // The files of the other pavement type are not touched.
    const std::string otherTable =
        GetParam().rigid ? "FlexBatchACNOutput.txt" : "RigidBatchACNOutput.txt";
    const std::string otherComma =
        GetParam().rigid ? "FlexBatchACNOutputComma.txt" : "RigidBatchACNOutputComma.txt";
    // Marker texts make any write to the other pavement type's files visible, even one that would
    // leave them empty.
    WriteTextFile(scratch.Folder() + otherTable, "older table");
    WriteTextFile(scratch.Folder() + otherComma, "older comma");
    gear->chkBatch.SetValue(1);

    Tabulate();

    EXPECT_TRUE(dialogs.Messages().empty());
    EXPECT_EQ(gear->lstLibFile.ListIndex(), remembered);
    EXPECT_EQ(state->CurrentGear.AircraftName, "D-50");
    EXPECT_TRUE(AllUsable());
    EXPECT_EQ(gear->frmACN.optCalcMode.Chosen(), 1);  // "ACN Batch"
    const std::string table = state->PavementResults.ACNBatchText;
    ExpectFileHolds(TableFile(), table);
    EXPECT_EQ(scratch.Read(otherTable), "older table");
    EXPECT_EQ(scratch.Read(otherComma), "older comma");

    const std::vector<std::string> lines = SplitLines(table);
    const std::vector<std::string> comma = FileLines(CommaFile());
    // Four heading lines come before the aircraft, so list row i stands at lines[4 + i].
    ASSERT_EQ(lines.size(), 4u + n);
    // One line per aircraft, then the empty line of the extra line end.
    ASSERT_EQ(comma.size(), n + 1u);
    EXPECT_EQ(comma.back(), "");
    EXPECT_EQ(lines[0], std::string("Results Table 3. ") +
                            (GetParam().rigid ? "Rigid" : "Flexible") +
                            " ACN at Indicated Gross Weight and Strength");
    EXPECT_EQ(lines[1], " No. Aircraft Name          Gross    % GW on     Tire     ");
    EXPECT_EQ(
        lines[2],
        GetParam().rigid
            ? "                            Weight  Main Gear  Pressure  A(552) B(295) C(147)  D(74)"
            : "                            Weight  Main Gear  Pressure   A(15)  B(10)   C(6)   "
              "D(3)");
    EXPECT_EQ(lines[3], std::string(84, '-'));

    // Held in an object of its own, because the single runs below rewrite the array in the state:
    // after a single run the rows of the other aircraft hold 0.
    const DynArray2<Double> batchACNs = state->Evaluation.ACNValues;
    // From here on a press of the button computes just the selected aircraft, which fills the
    // grids that ExpectedLine and ExpectedComma read.
    gear->chkBatch.SetValue(0);
    for (int i = 0; i < n; ++i) {
        gear->lstLibFile.SetListIndex(i);
        Tabulate();  // the single run of this aircraft shows what the batch showed
        EXPECT_EQ(lines[4 + i], ExpectedLine(i)) << "row " << i;
        EXPECT_EQ(comma[i], ExpectedComma(i)) << "row " << i;
        // Compared for exact equality: batch and single run must do the same arithmetic on the
        // same input, so not even a rounding difference is accepted.
        for (int r = 1; r <= 4; ++r) EXPECT_EQ(batchACNs(i, r), Results()[r]);
    }
}

// Two cases reach both pavement types and both unit systems without running all four combinations.
INSTANTIATE_TEST_SUITE_P(Tables, ACNBatchTest,
                         ::testing::Values(ACNCase{"FlexibleEnglish", false, false},
                                           ACNCase{"RigidMetric", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The array still gets a row for each of the 16 aircraft, indexes 0 to 15, but only the selected
// row is filled. The marker text and the missing files show that a single ACN run leaves the batch
// output alone.
TEST_F(TableTest, SingleACNRunRecordsTheSelectedRowOnlyAndWritesNoFile) {
    ChooseMode(0);
    SelectAircraft("Generic", "D-75");
    state->PavementResults.ACNBatchText = "earlier table";
    gear->cmdRigidCompute.Press();

    const int selected = Row("D-75");
    const DynArray2<Double>& acn = state->Evaluation.ACNValues;
    ASSERT_EQ(acn.Upper1(), 15);
    for (int i = 0; i <= 15; ++i) {
        for (int r = 1; r <= 4; ++r) {
            if (i == selected) {
                EXPECT_EQ(acn(i, r), state->PavementResults.RigidACNResult[r]);
                EXPECT_GT(acn(i, r), 0);
            } else {
                EXPECT_EQ(acn(i, r), 0) << i << " " << r;
            }
        }
    }
    EXPECT_EQ(state->PavementResults.ACNBatchText, "earlier table");
    EXPECT_FALSE(scratch.Has("RigidBatchACNOutput.txt"));
    EXPECT_FALSE(scratch.Has("RigidBatchACNOutputComma.txt"));
    EXPECT_TRUE(AllUsable());
}

// Esc while the second aircraft computes ends that aircraft only: its line shows the empty
// cells of the grid and its comma line empty ACN fields, and the batch goes on.
TEST_F(TableTest, StopInsideABatchLeavesThatLineBlankAndGoesOn) {
    ChooseMode(0);
    SelectGroup("Generic");
    gear->chkBatch.SetValue(1);
    YieldProbe probe;
    probe.Arm([&] {
        // Both conditions are needed: list index 1 is the second aircraft, and the running mark
        // tells that its design has begun. Returning false leaves the probe waiting for a later
        // yield.
        if (gear->lstLibFile.ListIndex() != 1 || !state->RunControl.FlexibleComputing) return false;
        PressEsc();
        return true;
    });
    gear->cmdFlexibleCompute.Press();

    ASSERT_TRUE(probe.Done());
    const std::vector<std::string> lines = SplitLines(state->PavementResults.ACNBatchText);
    const std::vector<std::string> comma = FileLines("FlexBatchACNOutputComma.txt");
    ASSERT_EQ(lines.size(), 20u);
    // Four heading lines and the first aircraft come before it, so the second aircraft is at index
    // 5.
    const std::string& stopped = lines[5];
    EXPECT_EQ(stopped.rfind("  2 S-30", 0), 0u);
    // The last 30 characters are the four ACN cells, 9 + 3 x 7 wide; a stopped run leaves them as
    // spaces, and the columns before them stay filled.
    EXPECT_EQ(stopped.substr(stopped.size() - 30), std::string(30, ' '));
    EXPECT_EQ(comma[1], "2,S-30,95,75,,,,");
    EXPECT_NE(lines[6].substr(lines[6].size() - 30), std::string(30, ' '));
    EXPECT_EQ(Fields(comma[2]).size(), 8u);
    // Field 4 is the first ACN; a value here shows that the stop did not carry over to the third
    // aircraft.
    EXPECT_NE(Fields(comma[2])[4], "");
}

// Between the aircraft of a batch the lists are usable again, but the mode panel, the metric
// switch and both compute buttons stay locked until the table ends.
TEST_F(TableTest, BatchKeepsTheModePanelLockedBetweenAircraft) {
    ChooseMode(0);
    SelectGroup("Generic");
    gear->chkBatch.SetValue(1);
    struct {
        // The starting values are the opposite of what is expected below, so a probe that never
        // fires cannot make the checks pass.
        bool seen = false, modePanel = true, metric = true, flexible = true, rigid = true;
        bool lists = false;
    } between;
    YieldProbe probe;
    probe.Arm([&] {
        // Waits for a yield at which the second aircraft is selected but no flexible design is
        // running, the gap this test is about.
        if (gear->lstLibFile.ListIndex() != 1 || state->RunControl.FlexibleComputing) return false;
        between = {true,
                   gear->fraCompMode.Enabled(),
                   gear->chkUnitsConversion.Enabled(),
                   gear->cmdFlexibleCompute.Enabled(),
                   gear->cmdRigidCompute.Enabled(),
                   gear->lstLibFile.Enabled() && gear->lstACGroup.Enabled()};
        return true;
    });
    gear->cmdFlexibleCompute.Press();

    ASSERT_TRUE(between.seen);
    EXPECT_FALSE(between.modePanel);
    EXPECT_FALSE(between.metric);
    EXPECT_FALSE(between.flexible);
    EXPECT_FALSE(between.rigid);
    EXPECT_TRUE(between.lists);
    EXPECT_TRUE(AllUsable());
}

// Names are written in full; the columns after a long one move right on its line.
class ExternalTableTest : public TableTest {
protected:
    // The file must exist and the answer to the file dialog must be queued before the load is
    // called, since the load asks for the file. Clearing the shown boxes afterwards leaves the
    // tests with their own messages only.
    ExternalTableTest() {
        WriteTextFile(scratch.Folder() + "Longer.Ext",
                      LibraryFileText({{"A Very Long Aircraft Name Indeed",
                                        120000,
                                        2,
                                        94,
                                        {{-13, 0}, {13, 0}},
                                        160,
                                        0,
                                        2500},
                                       {"Short", 60000, 2, 95, {{0, 0}}, 120, 0, 1200}}));
        dialogs.AnswerFile(scratch.Folder() + "Longer.Ext");
        gear->cmdLoadACfromLibrary_Click();
        SelectGroup("External Library");
        dialogs.shown.clear();
    }
};

// The first name has 32 characters, 12 more than its field, so its numbers stand 12 places further
// right than those of "Short". Only the start of each line is compared, up to the tire pressure.
TEST_F(ExternalTableTest, LongNameIsWrittenInFull) {
    ChooseMode(0);
    gear->chkBatch.SetValue(1);
    gear->cmdFlexibleCompute.Press();
    const std::vector<std::string> lines = SplitLines(state->PavementResults.ACNBatchText);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(
        lines[4].rfind("  1 A Very Long Aircraft Name Indeed   120,000     94.00     160.0", 0), 0u)
        << lines[4];
    EXPECT_EQ(lines[5].rfind("  2 Short                   60,000     95.00     120.0", 0), 0u)
        << lines[5];
    EXPECT_EQ(Fields(FileLines("FlexBatchACNOutputComma.txt")[0])[1],
              "A Very Long Aircraft Name Indeed");
}

// An empty aircraft list: a batch writes the heading lines only; a single run computes the
// gear the window shows and has no row to record.
TEST_F(TableTest, EmptyListGivesHeadingsOnly) {
    ChooseMode(0);
    SelectAircraft("Generic", "D-50");
    SelectGroup("External Library");
    ASSERT_EQ(gear->lstLibFile.ListCount(), 0);

    gear->cmdFlexibleCompute.Press();
    EXPECT_NE(Out(1, 3), "");
    // An upper bound below the lower one is how the array says it has no rows.
    EXPECT_TRUE(state->Evaluation.ACNValues.Upper1() < state->Evaluation.ACNValues.Lower1());

    gear->chkBatch.SetValue(1);
    gear->cmdFlexibleCompute.Press();
    EXPECT_EQ(SplitLines(state->PavementResults.ACNBatchText).size(), 4u);
    ExpectFileHolds("FlexBatchACNOutput.txt", state->PavementResults.ACNBatchText);
    // With no aircraft the comma text is empty, and the file holds just the final line end.
    ExpectFileHolds("FlexBatchACNOutputComma.txt", "");
    EXPECT_TRUE(state->Evaluation.ACNValues.Upper1() < state->Evaluation.ACNValues.Lower1());

    ChooseMode(1);
    // A k value must be present, or the run would end by asking for one and the message check
    // below would fail.
    state->EvaluationParameters.SubgradeK = 200;
    gear->cmdRigidCompute.Press();
    // The thickness tables have two heading lines, against four in the ACN tables.
    EXPECT_EQ(SplitLines(state->PavementResults.ThicknessText).size(), 2u);
    ExpectFileHolds("RigidBatchOutputComma.txt", "");
    EXPECT_TRUE(dialogs.Messages().empty());
    EXPECT_TRUE(AllUsable());
}

TEST_F(TableTest, FilesThatCannotBeWrittenAreReportedAndTheTableIsKept) {
    ChooseMode(0);
    SelectGroup("Generic");
    const std::string missing = scratch.Folder() + "no such folder/";
    // The result files are written to this folder, so pointing it at one that does not exist makes
    // both writes fail.
    state->LibraryFiles.ExternalAircraftFolder = missing;
    gear->chkBatch.SetValue(1);
    gear->cmdFlexibleCompute.Press();

    const auto boxes = dialogs.Messages();
    // Both failures are gathered in one box that names the two files, and the table in the state
    // is kept so that it can still be shown.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "File Error");
    EXPECT_NE(boxes[0].text.find(missing + "FlexBatchACNOutput.txt"), std::string::npos);
    EXPECT_NE(boxes[0].text.find(missing + "FlexBatchACNOutputComma.txt"), std::string::npos);
    EXPECT_EQ(SplitLines(state->PavementResults.ACNBatchText).size(), 20u);
    EXPECT_EQ(gear->frmACN.optCalcMode.Chosen(), 1);
    EXPECT_TRUE(AllUsable());
}

// ---- Thickness tables ----

constexpr const char* kFlexibleColumns =
    " No.     Aircraft Name     Gross Wt.  Ann. Deps.  Coverages    CBR      ESWL  Des. "
    "Thickness";
// Has no ESWL column, unlike the flexible heading. A single run appends "   RRS" to it.
constexpr const char* kRigidColumns =
    " No.     Aircraft Name     Gross Wt.  Ann. Deps.  Coverages   k Value  Des. Thickness";

// Compares the batch with 16 single runs, as the ACN test does, with the ESWL converted from
// pounds because it is taken from the state and not from a grid.
TEST_F(TableTest, FlexibleThicknessBatchInMetricUnits) {
    gear->chkUnitsConversion.SetValue(1);
    SelectAircraft("Generic", "S-45");
    const int remembered = gear->lstLibFile.ListIndex();
    state->EvaluationParameters.SubgradeCBR = 6;
    gear->chkBatch.SetValue(1);
    gear->cmdFlexibleCompute.Press();

    EXPECT_TRUE(dialogs.Messages().empty());
    EXPECT_EQ(gear->lstLibFile.ListIndex(), remembered);
    EXPECT_EQ(state->EvaluationParameters.SubgradeCBR, 6);
    EXPECT_EQ(gear->frmACN.optCalcMode.Chosen(), 2);  // "Thickness"
    const std::string table = state->PavementResults.ThicknessText;
    ExpectFileHolds("FlexBatchOutput.txt", table);
    const std::vector<std::string> lines = SplitLines(table);
    const std::vector<std::string> comma = FileLines("FlexBatchOutputComma.txt");
    ASSERT_EQ(lines.size(), 18u);
    ASSERT_EQ(comma.size(), 17u);
    EXPECT_EQ(comma.back(), "");
    EXPECT_EQ(lines[0],
              "  Flexible Pavement Thickness Design by the CBR Method - Units are Metric");
    EXPECT_EQ(lines[1], kFlexibleColumns);

    gear->chkBatch.SetValue(0);
    for (int i = 0; i < 16; ++i) {
        gear->lstLibFile.SetListIndex(i);
        // Set again after the selection, so the single run uses the batch's CBR of 6 whatever
        // selecting a row does to it.
        state->EvaluationParameters.SubgradeCBR = 6;
        gear->cmdFlexibleCompute.Press();
        const UiState& ui = Ui();
        const double eswlTonnes = state->PavementResults.FlexibleESWL / 2204.6225;
        const std::string name = gear->lstLibFile.List(i);
        EXPECT_EQ(lines[2 + i], PadLeft(std::to_string(i + 1), 3) + "  " + PadRight(name, 20) +
                                    PadLeft(Parm(ui.RowGrossWeight), 10) +
                                    PadLeft(Parm(ui.RowAnnualDepartures), 10) +
                                    PadLeft(Parm(ui.RowFlexibleCoverages), 12) + "     6.000" +
                                    PadLeft(Format(eswlTonnes, "#,##0.000"), 10) +
                                    PadLeft(Out(4, 2), 10))
            << "row " << i;
        // The single run's table: the same line, numbered 1.
        const std::vector<std::string> single = SplitLines(state->PavementResults.ThicknessText);
        ASSERT_EQ(single.size(), 3u);
        EXPECT_EQ(single[2], "  1" + lines[2 + i].substr(3));
        // The ESWL goes through std::round first, which takes halves away from zero: 2.5 tonnes
        // would be written as 3, whereas the other whole-number fields would round it to the even
        // 2.
        EXPECT_EQ(comma[i], std::to_string(i + 1) + "," + name + "," +
                                Whole(Parm(ui.RowGrossWeight)) + "," +
                                Fixed(Number(Parm(ui.RowAnnualDepartures)), 0) + "," +
                                Fixed(Number(Parm(ui.RowFlexibleCoverages)), 0) + ",6.000," +
                                Fixed(std::round(eswlTonnes), 0) + "," + Trimmed(Out(4, 2)))
            << "row " << i;
    }
}

// The method line follows "PCA Thick"; a single run adds the RRS column, a batch has none.
struct RigidCase {
    const char* name;
    // The value given to the "PCA Thick" box: 1 selects the interior stress method, 0 the edge
    // stress method.
    int pcaThick;
    bool batch;
    bool metric;
    // Ends in "Units are ", and the test adds "Metric" or "English" to complete the line.
    const char* methodLine;
};

void PrintTo(const RigidCase& c, std::ostream* out) {
    *out << c.name;
}

class RigidThicknessTest : public TableTest, public ::testing::WithParamInterface<RigidCase> {};

// Checks the heading, then the line of D-100, then for a batch also its comma line. A single run
// returns early, as it has no batch files to read.
TEST_P(RigidThicknessTest, TableAndCommaLines) {
    const RigidCase& c = GetParam();
    SelectAircraft("Generic", "D-100");
    gear->chkPCAThicknessDesign.SetValue(c.pcaThick);
    if (c.metric) gear->chkUnitsConversion.SetValue(1);
    // A k of 1,000 pci or more has a thousands separator in the table only; in metric units
    // it is 1200 x 0.27144716 = 325.736592 MN/m^3.
    const double k = 1200;
    // The table text is 11 characters wide in both unit systems. The comma text has no thousands
    // separator, which would otherwise split 1,200.0 into two fields.
    const std::string kTable = c.metric ? "      325.7" : "    1,200.0";
    const std::string kComma = c.metric ? "325.7" : "1200.0";
    state->EvaluationParameters.SubgradeK = k;
    gear->chkBatch.SetValue(c.batch ? 1 : 0);
    gear->cmdRigidCompute.Press();

    const std::vector<std::string> lines = SplitLines(state->PavementResults.ThicknessText);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], std::string(c.methodLine) + (c.metric ? "Metric" : "English"));
    EXPECT_EQ(lines[1], std::string(kRigidColumns) + (c.batch ? "" : "   RRS"));
    EXPECT_EQ(gear->frmACN.optCalcMode.Chosen(), 2);
    EXPECT_EQ(scratch.Has("RigidBatchOutput.txt"), c.batch);
    // The state keeps k in pci even under metric display; only the printed value is converted.
    EXPECT_EQ(state->EvaluationParameters.SubgradeK, k);

    const int row = c.batch ? Row("D-100") : 0;
    if (c.batch) {
        ASSERT_EQ(lines.size(), 18u);
        // Has to come before the single run below, which replaces ThicknessText; the lines
        // compared later were already split off above.
        ExpectFileHolds("RigidBatchOutput.txt", state->PavementResults.ThicknessText);
        gear->chkBatch.SetValue(0);
        gear->cmdRigidCompute.Press();  // D-100 again, alone
    }
    const UiState& ui = Ui();
    std::string expected =
        PadLeft(std::to_string(row + 1), 3) + "  " + PadRight("D-100", 20) +
        PadLeft(Parm(ui.RowGrossWeight), 10) + PadLeft(Parm(ui.RowAnnualDepartures), 10) +
        PadLeft(Parm(ui.RowRigidCoverages), 12) + kTable + PadLeft(Out(4, 5), 12);
    if (!c.batch) {
        // The thickness in the state is in inches in both unit systems, so RRS is computed in
        // inches and turned into millimetres at the end. For example, h = 12 and k = 1200 give
        // (6.912e9 / 14076)^0.25 = 26.47 in, or 672.4 mm.
        const double h = state->PavementResults.RigidThicknessResult[1];
        ASSERT_GT(h, 0);
        const double rrs = std::pow(h * h * h * 4000000 / (k * 11.73), 0.25);
        expected += PadLeft(c.metric ? Fixed(rrs * 25.4, 1) : Fixed(rrs, 2), 12);
        EXPECT_EQ(lines[2], expected);
        return;
    }
    EXPECT_EQ(lines[2 + row], expected);
    const std::vector<std::string> fields = Fields(FileLines("RigidBatchOutputComma.txt")[row]);
    ASSERT_EQ(fields.size(), 7u);
    EXPECT_EQ(fields[0], std::to_string(row + 1));
    EXPECT_EQ(fields[1], "D-100");
    EXPECT_EQ(fields[2], c.metric ? "45" : "100000");  // 100,000 lb = 45.359 tonnes
    EXPECT_EQ(fields[3], Whole(Parm(ui.RowAnnualDepartures)));
    EXPECT_EQ(fields[4], Whole(Parm(ui.RowRigidCoverages)));
    EXPECT_EQ(fields[5], kComma);
    EXPECT_EQ(fields[6], Trimmed(Out(4, 5)));
    EXPECT_NE(fields[6], "");
}

// The four cases take each method through a single run and a batch, and through both unit systems,
// with half of the eight possible combinations.
INSTANTIATE_TEST_SUITE_P(
    Tables, RigidThicknessTest,
    ::testing::Values(
        RigidCase{"PCASingle", 1, false, false,
                  "  Rigid Pavement Thickness Design by the PCA Interior Stress Method - Units "
                  "are "},
        RigidCase{"EdgeStressBatch", 0, true, false,
                  "  Rigid Pavement Thickness Design by the AC PV-2209/2210 Edge Stress Method - "
                  "Units are "},
        RigidCase{"EdgeStressSingleMetric", 0, false, true,
                  "  Rigid Pavement Thickness Design by the AC PV-2209/2210 Edge Stress Method - "
                  "Units are "},
        RigidCase{"PCABatchMetric", 1, true, true,
                  "  Rigid Pavement Thickness Design by the PCA Interior Stress Method - Units "
                  "are "}),
    [](const auto& info) { return std::string(info.param.name); });

// In the stress modes the grid leaves the rigid thickness empty, so the table does too.
TEST_F(TableTest, EdgeStressModeLeavesTheThicknessColumnBlank) {
    SelectAircraft("Generic", "D-100");
    ChooseMode(5);
    state->EvaluationParameters.SubgradeK = 200;
    state->EvaluationParameters.EvaluationThickness = 12;
    gear->cmdRigidCompute.Press();
    const std::vector<std::string> lines = SplitLines(state->PavementResults.ThicknessText);
    ASSERT_EQ(lines.size(), 3u);
    // Thickness and RRS fields: the RRS of a slab of thickness 0 is 0.00.
    EXPECT_EQ(lines[2].substr(lines[2].size() - 24), std::string(12, ' ') + "        0.00");
    // The stress box is filled, so the blank thickness comes from the mode and not from a run that
    // never took place.
    EXPECT_NE(gear->txtStress.Text(), "");
}

TEST_F(TableTest, MissingSubgradeValueIsAskedForAndNothingRuns) {
    const struct {
        // The table functions are called directly, without pressing a button, so one loop can
        // serve both pavement types.
        void (*tabulate)(frmGear&, ProgramState&, Dialogs&);
        const char* title;
        const char* text;
    } cases[] = {
        {&TabulateFlexibleThickness, "Input CBR Value Required",
         "Please click on the CBR title cell\r\nin the output grid and enter a CBR value."},
        {&TabulateRigidThickness, "Input k Value Required",
         "Please click on the k Value title cell\r\nin the output grid and enter a k value."},
    };
    SelectAircraft("Generic", "D-100");
    state->PavementResults.ThicknessText = "earlier";
    for (const auto& c : cases) {
        dialogs.shown.clear();
        c.tabulate(*gear, *state, dialogs);
        const auto boxes = dialogs.Messages();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].title, c.title);
        EXPECT_EQ(boxes[0].text, c.text);
        EXPECT_EQ(boxes[0].buttons, MsgButtons::OK);
        // The marker text is still there, so the missing value was noticed before any new table
        // was begun.
        EXPECT_EQ(state->PavementResults.ThicknessText, "earlier");
        EXPECT_TRUE(AllUsable());
    }
}

// Entered while the rigid button reads "Stop Rigid", the rigid design table only clears the
// rigid running mark, the edge-stress design's stop signal.
TEST_F(TableTest, SecondRigidEntryClearsTheRunningMark) {
    SelectAircraft("Generic", "D-100");
    state->EvaluationParameters.SubgradeK = 0;
    state->PavementResults.ThicknessText = "earlier";
    // The caption and the running mark are set by hand to imitate a design in progress; the
    // function is then entered a second time, as a click on the stop button would do.
    gear->cmdRigidCompute.SetCaption("Stop Rigid");
    state->RunControl.RigidComputing = true;
    TabulateRigidThickness(*gear, *state, dialogs);
    EXPECT_FALSE(state->RunControl.RigidComputing);
    EXPECT_TRUE(dialogs.Messages().empty());
    EXPECT_EQ(state->PavementResults.ThicknessText, "earlier");
}

// Text that is no number, such as "Not Appl." or an empty cell, gives an empty field and not a 0,
// which is why a stopped aircraft ends in bare commas. Halves go to the even number: 2.5 becomes 2
// and 3.5 becomes 4.
TEST(CommaFieldTest, GridTextsReadAsNumbers) {
    const struct {
        const char* text;
        const char* whole;
        const char* twoDecimals;
    } cases[] = {
        {"1,200", "1200", "1200.00"}, {"  2.5", "2", "2.50"}, {"3.5", "4", "3.50"},
        {"351.534", "352", "351.53"}, {"", "", ""},           {"Not Appl.", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WholeNumberField(c.text), c.whole) << c.text;
        EXPECT_EQ(PatternField(c.text, "0.00"), c.twoDecimals) << c.text;
    }
    EXPECT_EQ(TrimmedField("   12.34 "), "12.34");
    EXPECT_EQ(TrimmedField("    "), "");
}

}  // namespace
}  // namespace torvel::testing
