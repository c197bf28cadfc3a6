// The PCN and Life runs as a user starts them: the checks, Life of one aircraft or the group,
// PCN for a critical aircraft and as a batch, the state each run ends in, and the files.

// GCC 12 warns falsely inside std::regex when built with the sanitizers.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <regex>

#include "evaluation/pcn_life_reports.h"
#include "gui/pcn_fixture.h"
#include "support/format.h"

namespace torvel::testing {
namespace {

constexpr int kACN = 0, kThickness = 1, kPCN = 2, kMGW = 3, kLife = 6;

std::vector<TestAircraft> ThreeTestAircraft() {
    return {
        {"Test Single", 60000, 2, 95, {{0, 0}}, 120, 0, 1200},
        {"Test Dual", 120000, 2, 94, {{-13, 0}, {13, 0}}, 160, 0, 2500},
        {"Test Tandem", 300000, 2, 94, {{-14, 0}, {14, 0}, {-14, 50}, {14, 50}}, 190, 0, 3000},
    };
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    for (std::size_t at; (at = text.find("\r\n", from)) != std::string::npos; from = at + 2) {
        lines.push_back(text.substr(from, at - from));
    }
    if (from < text.size()) lines.push_back(text.substr(from));
    return lines;
}

int CountLinesStartingWith(const std::string& text, const std::string& start) {
    int n = 0;
    for (const std::string& line : Lines(text)) n += line.rfind(start, 0) == 0;
    return n;
}

class PCNLifeTest : public PCNWindowTest {
protected:
    // The external library's aircraft, the first selected; CBR 8, k 200, and an evaluation
    // thickness [in] near what the three test aircraft need on a flexible pavement.
    void StartOn(const std::vector<TestAircraft>& aircraft, const std::string& thickness = "24") {
        Start(aircraft);
        SelectGroup("External Library");
        ClickRow(0);
        EnterCBR("8");
        EnterK("200");
        EnterEvaluationThickness(thickness);
        ASSERT_TRUE(dialogs.AllAnswersUsed());
        dialogs.shown.clear();
    }
    std::string OnlyFile(const std::string& prefix) {
        const std::vector<std::string> names = FilesStartingWith(prefix);
        EXPECT_EQ(names.size(), 1u) << prefix;
        return names.empty() ? std::string() : names[0];
    }
};

// What a user sees of each check; nothing else changes.
TEST_F(PCNLifeTest, ChecksEndTheRunWithTheirBoxes) {
    StartOn(ThreeTestAircraft());
    const struct {
        const char* name;
        int mode;
        bool rigid;
        double thickness, cbr, k;
        const char* title;
        const char* text;
    } cases[] = {
        {"thin", kPCN, false, 0.09, 8, 200, "Thickness Too Small",
         "Evaluation thickness cannot be less than 0.10 in.\r\nThe operation will be aborted."},
        {"no critical aircraft", kPCN, false, 12, 8, 200, "Critical Airplane not Selected",
         "Right click an entry in the Library Aircraft\r\n"
         "list box to select the critical aircraft. The\r\n"
         "PCN operation cannot be completed without\r\n"
         "a critical aircraft and is being aborted.\r\n"
         "so that a critical aircraft can be selected."},
        {"no CBR", kLife, false, 12, 0, 200, "Input CBR Value Required",
         "Please click on the CBR title cell in the\r\noutput grid and enter a CBR value."},
        {"no k", kLife, true, 12, 8, 0, "Input k Value Required",
         "Please click on the k Value title cell\r\nin the output grid and enter a k value."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ChooseMode(c.mode);
        EvaluationParametersRecord& ev = state->EvaluationParameters;
        ev.EvaluationThickness = c.thickness;
        ev.SubgradeCBR = c.cbr;
        ev.SubgradeK = c.k;
        dialogs.shown.clear();
        dialogs.ExpectMessages(1);
        Click(c.rigid ? gear->cmdRigidCompute : gear->cmdFlexibleCompute);
        ASSERT_EQ(Boxes().size(), 1u);
        EXPECT_EQ(Boxes()[0].title, c.title);
        EXPECT_EQ(Boxes()[0].text, c.text);
        EXPECT_TRUE(gear->optCalcMode.Value(c.mode));
        EXPECT_EQ(gear->lstLibFile.ListIndex(), 0);
        EXPECT_EQ(state->PavementResults.PCNText, "");
        EXPECT_EQ(state->PavementResults.LifeText, "");
        EXPECT_TRUE(FilesStartingWith("PCN Results").empty());
        EXPECT_TRUE(FilesStartingWith("Life Results").empty());
    }
    // In metric units the limit is shown in millimetres.
    Click(gear->chkUnitsConversion);
    state->EvaluationParameters.EvaluationThickness = 0.09;
    dialogs.shown.clear();
    dialogs.ExpectMessages(1);
    Click(gear->cmdFlexibleCompute);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].text,
              "Evaluation thickness cannot be less than 2.5 mm.\r\nThe operation will be aborted.");
}

// A Life run without an evaluation thickness opens its editor first, then goes on.
TEST_F(PCNLifeTest, EmptyThicknessOpensTheEditor) {
    Start(ThreeTestAircraft());
    SelectGroup("External Library");
    ClickRow(1);
    EnterCBR("8");
    ChooseMode(kLife);
    gear->txtEvaluationThickness.SetText("");  // as a fresh window would show it
    dialogs.shown.clear();
    dialogs.AnswerInput("12");
    Click(gear->cmdFlexibleCompute);
    ExpectAllAnswersUsed();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].title, "Changing Evaluation Thickness");
    EXPECT_EQ(gear->lblMessage.Caption().rfind("Covs to Failure = \r\n", 0), 0u);
}

// Life of the selected aircraft: one report row, the life in the status line, the file.
TEST_F(PCNLifeTest, LifeOfOneAircraft) {
    StartOn(ThreeTestAircraft());
    ClickRow(1);
    ChooseMode(kLife);
    Click(gear->cmdFlexibleCompute);
    EXPECT_TRUE(Boxes().empty());

    const std::string& report = state->PavementResults.LifeText;
    const std::vector<std::string> lines = Lines(report);
    ASSERT_GE(lines.size(), 13u);
    EXPECT_EQ(lines[9], "Results Table: Life Computations");
    EXPECT_EQ(lines[12], std::string(106, '-'));
    ASSERT_EQ(lines.size(), 14u);  // the head, the table head and one row
    const std::string& row = lines[13];
    EXPECT_EQ(row.substr(0, 26), "  2  Test Dual            ");
    EXPECT_EQ(row.substr(26, 27), "  120,000   94.00     160.0");
    // The life is where the required thickness equals the evaluation thickness: 24.00 in.
    EXPECT_EQ(row.substr(81, 8), "   24.00");
    const std::string life = row.substr(89);
    EXPECT_EQ(gear->lblMessage.Caption(),
              "Covs to Failure = \r\n" + life.substr(life.find_first_not_of(' ')));

    const std::string file = OnlyFile("Life Results Flexible ");
    EXPECT_TRUE(std::regex_match(file, std::regex("Life Results Flexible \\d{1,2}-\\d{1,2}-\\d{2} "
                                                  "\\d{2};\\d{2};\\d{2}\\.txt")))
        << file;
    EXPECT_EQ(lines[0], "This file name = " + file);
    EXPECT_EQ(scratch.Read(file), report + "\r\n");
    // It ends in Life mode on the aircraft it started from, the Life text preselected.
    EXPECT_TRUE(gear->optCalcMode.Value(kLife));
    EXPECT_EQ(gear->lstLibFile.ListIndex(), 1);
    EXPECT_EQ(state->CurrentGear.AircraftName, "Test Dual");
    EXPECT_TRUE(gear->frmACN.optCalcMode.Value(kDetailLifeOption));
    EXPECT_FALSE(state->RunControl.FlexibleComputing);
}

// With Batch every aircraft has a row and the status line is left alone.
TEST_F(PCNLifeTest, LifeOfTheGroupRigid) {
    StartOn(ThreeTestAircraft(), "12");
    SetBox(gear->chkPCAThicknessDesign, 1);
    ClickRow(2);
    ChooseMode(kLife);
    Click(gear->chkBatch);
    Click(gear->cmdRigidCompute);
    EXPECT_TRUE(Boxes().empty());
    const std::string& report = state->PavementResults.LifeText;
    EXPECT_NE(report.find("Evaluation pavement type is rigid\r\n"
                          "Equivalent coverages computed with the PCA interior stress design "
                          "method.\r\n"),
              std::string::npos);
    for (const char* row : {"  1  Test Single", "  2  Test Dual", "  3  Test Tandem"}) {
        EXPECT_EQ(CountLinesStartingWith(report, row), 1) << row;
    }
    EXPECT_EQ(gear->lblMessage.Caption(), "Rigid Computation Finished");
    EXPECT_TRUE(gear->optCalcMode.Value(kLife));
    EXPECT_EQ(gear->lstLibFile.ListIndex(), 2);
    EXPECT_TRUE(gear->cmdRigidCompute.Enabled());
    OnlyFile("Life Results Rigid ");
}

// PCN for the aircraft picked by a right click: all rows in Table 1, the critical one in
// Tables 2 and 4; it ends in PCN mode on the critical aircraft, with no critical caption.
TEST_F(PCNLifeTest, PCNForTheCriticalAircraft) {
    StartOn(ThreeTestAircraft());
    ChooseMode(kPCN);
    RightClickRow(1);
    ASSERT_EQ(gear->lblCriticalAircraftText.Caption(), "Test Dual");
    const Double coverages = state->EvaluationParameters.FlexibleCoverages;
    Click(gear->cmdFlexibleCompute);
    EXPECT_TRUE(Boxes().empty());

    const std::string& report = state->PavementResults.PCNText;
    EXPECT_EQ(CountLinesStartingWith(report, "  1  Test Single"), 1);  // Table 1
    EXPECT_EQ(CountLinesStartingWith(report, "  2  Test Dual"), 2);    // Tables 1 and 2
    EXPECT_EQ(CountLinesStartingWith(report, "  3  Test Tandem"), 1);
    EXPECT_EQ(CountLinesStartingWith(report, "2,Test Dual,"), 1);  // Table 4
    EXPECT_EQ(CountLinesStartingWith(report, "1,Test Single,"), 0);
    // A gear of 4 wheels is in the list.
    EXPECT_NE(report.find("At least one aircraft has 4 or more wheels per gear."),
              std::string::npos);
    EXPECT_GT(state->Evaluation.MaxAllowableGrossWeight[1], 0);
    EXPECT_EQ(state->Evaluation.MaxAllowableGrossWeight[0], 0);  // not a candidate

    EXPECT_TRUE(gear->optCalcMode.Value(kPCN));
    EXPECT_EQ(gear->lstLibFile.ListIndex(), 1);
    EXPECT_EQ(gear->lblCriticalAircraftText.Caption(), "");
    EXPECT_EQ(state->CurrentGear.GrossWeight, 120000);
    EXPECT_EQ(state->EvaluationParameters.FlexibleCoverages, coverages);
    EXPECT_TRUE(gear->frmACN.optCalcMode.Value(kDetailPCNOption));
    OnlyFile("PCN Results Flexible ");
    OnlyFile("TORVELaircraft - Summary Results ");
}

// "PCN Rigid Batch" from the short panel: every aircraft is a candidate; the Batch box is
// back as it was and the first row is selected.
TEST_F(PCNLifeTest, PCNRigidBatchFromTheShortPanel) {
    StartOn(ThreeTestAircraft(), "12");
    ClickRow(2);
    Click(gear->btnLESS);
    Click(gear->btnPCN_rigid);
    EXPECT_TRUE(Boxes().empty());
    const std::string& report = state->PavementResults.PCNText;
    for (const char* row : {"1,Test Single,", "2,Test Dual,", "3,Test Tandem,"}) {
        EXPECT_EQ(CountLinesStartingWith(report, row), 1) << row;
    }
    EXPECT_EQ(gear->chkBatch.Value(), 0);
    EXPECT_TRUE(gear->optCalcMode.Value(kPCN));
    EXPECT_EQ(gear->lstLibFile.ListIndex(), 0);
    EXPECT_EQ(state->CurrentGear.GrossWeight, 60000);
    // With Batch, Table 3 is a fresh ACN table of the group, which writes its own files.
    EXPECT_NE(report.find("Results Table 3. Rigid ACN at Indicated Gross Weight and Strength"),
              std::string::npos);
    EXPECT_TRUE(scratch.Has("RigidBatchACNOutput.txt"));
    EXPECT_TRUE(gear->cmdRigidCompute.Enabled());
    EXPECT_TRUE(gear->cmdFlexibleCompute.Enabled());
}

// The status line switches to the exponent form one coverage earlier than the table.
TEST(LifeCoveragesTest, ExponentFormFromItsSwitchPoint) {
    const std::string table = "#,###,##0.0E+000";
    const std::string status = "#,###,###,###,##0.0E+000";
    const struct {
        double coverages;
        std::string inTable, inStatus;
    } cases[] = {
        {46, "46", "46"},
        {9999998, "9,999,998", "9,999,998"},
        {9999999, "9,999,999", Format(9999999, status)},
        {10000000, Format(10000000, table), Format(10000000, status)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.coverages);
        EXPECT_EQ(LifeTableCoverages(c.coverages), c.inTable);
        EXPECT_EQ(LifeStatusCoverages(c.coverages), c.inStatus);
    }
    EXPECT_NE(Format(9999999, status).find('E'), std::string::npos);
}

TEST(ResultFileStampTest, ShortDateWithDashesThenTheTime) {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // The US short date is M/d/yy.
    EXPECT_EQ(ResultFileStamp({2011, 1, 20, 14, 5, 9}), "1-20-11 14;05;09");
    EXPECT_EQ(ResultFileStamp({2026, 12, 29, 0, 0, 0}), "12-29-26 00;00;00");
    // The German one is dd.MM.yy: nothing to replace.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(ResultFileStamp({2011, 1, 20, 14, 5, 9}), "20.01.11 14;05;09");
    QLocale::setDefault(QLocale::system());
}

}  // namespace
}  // namespace torvel::testing

namespace torvel::testing {
namespace {

// Clicks on a list row, a mode option and a compute command, and keys, at a yield of a PCN
// batch do nothing: the run ends with exactly the results of a run without them.
TEST_F(PCNLifeTest, CommandsAreHeldOffDuringARun) {
    StartOn(ThreeTestAircraft());
    ChooseMode(kPCN);
    Click(gear->chkBatch);
    Click(gear->cmdFlexibleCompute);
    ASSERT_TRUE(Boxes().empty());
    const EvaluationState quiet = state->Evaluation;

    YieldProbe user;
    bool clicked = false;
    user.Arm([&] {
        const int row = gear->lstLibFile.ListIndex();
        const ComputationModesRecord modes = state->ComputationModes;
        const std::string caption = gear->lblMessage.Caption();
        ClickRow((row + 1) % 3);
        MouseClick(gear->optCalcMode[kThickness].Widget());
        MouseClick(gear->cmdRigidCompute.Widget());
        MouseClick(gear->chkBatch.Widget());
        // Keys that would move the list's row or press a button are held off too.
        TypeKey(LibList(), Qt::Key_Down, QString());
        TypeKey(gear->chkBatch.Widget(), Qt::Key_Space, " ");
        EXPECT_EQ(gear->lstLibFile.ListIndex(), row);
        EXPECT_EQ(state->ComputationModes.PCNMode, modes.PCNMode);
        EXPECT_EQ(state->ComputationModes.ACNMode, modes.ACNMode);
        EXPECT_EQ(gear->lblMessage.Caption(), caption);
        EXPECT_EQ(gear->chkBatch.Value(), 1);
        clicked = true;
        return true;
    });
    Click(gear->cmdFlexibleCompute);
    EXPECT_TRUE(clicked);
    EXPECT_TRUE(Boxes().empty());
    const EvaluationState& after = state->Evaluation;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(after.TotalEquivalentCoverages[i], quiet.TotalEquivalentCoverages[i]);
        EXPECT_EQ(after.MaxAllowableGrossWeight[i], quiet.MaxAllowableGrossWeight[i]);
        for (int r = 1; r <= 4; ++r) EXPECT_EQ(after.PCNValues(i, r), quiet.PCNValues(i, r));
    }
    EXPECT_TRUE(gear->optCalcMode.Value(kPCN));
    EXPECT_EQ(gear->lstLibFile.ListIndex(), 0);
    // After the run the same clicks work again.
    ClickRow(2);
    EXPECT_EQ(gear->lstLibFile.ListIndex(), 2);
}

}  // namespace
}  // namespace torvel::testing

namespace torvel::testing {
namespace {

std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t from = 0;
    for (std::size_t at; (at = line.find(',', from)) != std::string::npos; from = at + 1) {
        fields.push_back(line.substr(from, at - from));
    }
    fields.push_back(line.substr(from));
    return fields;
}

// "PCN Flexible Batch" over the 16 aircraft of the library's "Generic" group. Each candidate's
// total is its own coverages to failure times the damage of the whole mix, the sum of the
// aircraft's 20-year coverages over their coverages to failure: Table 4's figures (six digits)
// give it to 1 part in 10,000.
TEST_F(PCNLifeTest, PCNFlexibleBatchOverALibraryGroup) {
    Start();
    SelectGroup("Generic");
    EnterCBR("8");
    EnterEvaluationThickness("20");
    dialogs.shown.clear();
    Click(gear->btnLESS);
    Click(gear->btnPCN_flexible);
    EXPECT_TRUE(Boxes().empty());

    const std::string& text = state->PavementResults.PCNText;
    const std::string head =
        "Num,Plane,GWin,ACNin,ADin,PVt,COV20yr,COVtoF,CDFt,GWcdf,PCNcdf,"
        "EVALt,SUBcode,KorCBR,PtoTC,FlexOrRig";
    const std::vector<std::string> lines = Lines(text.substr(text.find(head)));
    ASSERT_EQ(lines.size(), 17u);
    std::vector<double> c20, toFailure;
    double damage = 0;
    for (int i = 0; i < 16; ++i) {
        const std::vector<std::string> f = Fields(lines[i + 1]);
        ASSERT_EQ(f.size(), 16u) << lines[i + 1];
        EXPECT_EQ(f[0], std::to_string(i + 1));
        EXPECT_EQ(f[1], gear->lstLibFile.List(i));
        c20.push_back(std::stod(f[6]));
        toFailure.push_back(std::stod(f[7]));
        damage += c20.back() / toFailure.back();
    }
    for (int i = 0; i < 16; ++i) {
        SCOPED_TRACE(i);
        const double total = state->Evaluation.TotalEquivalentCoverages[i];
        EXPECT_NEAR(total / (toFailure[i] * damage), 1, 1e-4);
        EXPECT_GT(state->Evaluation.PCNValues(i, 1), 0);
    }
    EXPECT_TRUE(gear->optCalcMode.Value(kPCN));
    EXPECT_EQ(gear->lstLibFile.ListIndex(), 0);
    EXPECT_EQ(gear->chkBatch.Value(), 0);
    EXPECT_TRUE(gear->fraPCNBatchMode.Visible());
}

}  // namespace
}  // namespace torvel::testing
