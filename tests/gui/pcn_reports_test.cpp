// The PCN report and its files as a user gets them: a one-aircraft run compared line by line
// with a text built by hand, a pavement far thicker than needed, the advice and P/TC lines,
// a candidate the rigid design finds no weight for, and a result file that cannot be written.

// GCC 12 warns falsely inside std::regex when built with the sanitizers.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <regex>

#include "evaluation/pcn_life_reports.h"
#include "gui/pcn_fixture.h"
#include "support/format.h"

namespace torvel::testing {
namespace {

constexpr int kACN = 0, kThickness = 1, kPCN = 2, kMGW = 3;

std::string RJ(std::size_t width, const std::string& s) {
    return s.size() >= width ? s : std::string(width - s.size(), ' ') + s;
}
std::string LJ(std::size_t width, const std::string& s) {
    return s.size() >= width ? s : s + std::string(width - s.size(), ' ');
}

class PCNReportTest : public PCNWindowTest {
protected:
    void StartOn(const std::vector<TestAircraft>& aircraft, const std::string& thickness) {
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
    std::string Head(const std::string& fileName) const {
        return "This file name = " + fileName + "\r\nLibrary file name = " + scratch.Folder() +
               "TORVELaircraft.Ext\r\n\r\n";
    }
};

const TestAircraft kSoloDual = {"Solo Dual", 120000, 2, 94, {{-13, 0}, {13, 0}}, 160, 0, 2500};

// One aircraft, flexible, English units. Its total equivalent coverages are its own 20-year
// coverages, so the thickness for them is its 20-year thickness (a Thickness run shows it),
// and its allowable gross weight is the one MGW mode finds at those coverages.
TEST_F(PCNReportTest, OneAircraftReportAndFilesByHand) {
    StartOn({kSoloDual}, "24");
    // The user's own runs first: Thickness, then MGW, both at the 20-year coverages.
    ChooseMode(kThickness);
    Click(gear->cmdFlexibleCompute);
    const Double thickness20 = state->PavementResults.FlexibleThicknessResult[1];
    const Double coverages20 = state->EvaluationParameters.FlexibleCoverages;
    ChooseMode(kMGW);
    Click(gear->cmdFlexibleCompute);
    const std::string mgwCaption = gear->lblMessage.Caption();
    ChooseMode(kACN);
    Click(gear->cmdFlexibleCompute);
    const Double acnC = state->Evaluation.ACNValues(0, 2);  // CBR 8 is category C
    ChooseMode(kPCN);
    Click(gear->chkBatch);
    dialogs.shown.clear();
    state->PavementResults.ACNBatchText = "";

    Click(gear->cmdFlexibleCompute);
    EXPECT_TRUE(Boxes().empty());

    const EvaluationState& ev = state->Evaluation;
    EXPECT_DOUBLE_EQ(ev.TotalEquivalentCoverages[0], coverages20);
    EXPECT_EQ(mgwCaption, "MGW = " + Format(ev.MaxAllowableGrossWeight[0], "#,###,##0") + " lbs");
    const std::string pcnFile = OnlyFile("PCN Results Flexible ");
    const std::string summaryFile = OnlyFile("TORVELaircraft - Summary Results ");
    EXPECT_TRUE(std::regex_match(summaryFile,
                                 std::regex("TORVELaircraft - Summary Results \\d{1,2}-\\d{1,2}-"
                                            "\\d{2} \\d{2};\\d{2};\\d{2}\\.txt")));

    const std::string weight = Format(ev.MaxAllowableGrossWeight[0], "#,###,##0");
    const std::string t20 = Format(thickness20, "#,##0.00");
    const std::string c20 = Format(coverages20, "#,###,##0");
    const std::string& text = state->PavementResults.PCNText;
    // The CDF is 20-year coverages over coverages to failure; taken from the row here and
    // checked against Table 4's coverages to failure below.
    const std::size_t cdfAt = text.find("\r\n", text.find("  1  Solo Dual", text.find("Table 2.")));
    ASSERT_NE(cdfAt, std::string::npos);
    const std::string cdf = text.substr(cdfAt - 9, 9);
    auto pcn = [&](int r) { return Format(ev.PCNValues(0, r), "#,###,##0.0"); };

    std::string report = Head(pcnFile);
    report +=
        "Evaluation pavement type is flexible and design procedure is CBR\r\n"
        "Alpha Values are those approved by the ICAO in 2007.\r\n"
        "\r\n"
        "                                         CBR = 8.00 (Subgrade Category is C)\r\n"
        "               Evaluation pavement thickness = 24.00 in\r\n"
        "         Pass to Traffic Cycle (PtoTC) Ratio = 1.00\r\n"
        "           Maximum number of wheels per gear = 2\r\n"
        "        Maximum number of gears per aircraft = 2\r\n"
        "\r\n"
        "No aircraft have 4 or more wheels per gear.  The KTA recommends a reference "
        "section assuming\r\n"
        "3 inches of HMA and 6 inches of crushed aggregate for equivalent thickness "
        "calculations.\r\n"
        "\r\n"
        "Results Table 1. Input Traffic Data\r\n"
        "                            Gross   Percent    Tire     Annual      20-yr     PV\r\n"
        " No.  Aircraft Name         Weight  Gross Wt   Press     Deps     Coverages  "
        "Thick\r\n" +
        std::string(81, '-') + "\r\n" + "  1  " + LJ(20, "Solo Dual") + RJ(10, "120,000") +
        RJ(7, "94.00") + RJ(10, "160.0") + RJ(10, "2,500") + RJ(12, c20) + RJ(8, t20) + "\r\n\r\n" +
        "Results Table 2. PCN Values\r\n"
        "                          Critical        Thickness      Maximum    \r\n"
        "                       Aircraft Total     for Total     Allowable       PCN at "
        "Indicated Code\r\n"
        " No. Aircraft Name       Equiv. Covs.    Equiv. Covs.  Gross Weight    A(15)  "
        "B(10)  C(6)   D(3)    CDF\r\n" +
        std::string(105, '-') + "\r\n" + "  1  " + LJ(20, "Solo Dual") + RJ(11, c20) + RJ(13, t20) +
        RJ(16, weight) + RJ(10, pcn(4)) + RJ(7, pcn(3)) + RJ(7, pcn(2)) + RJ(7, pcn(1)) + cdf +
        "\r\n";
    // Table 3 with Batch is the group's fresh ACN table.
    ASSERT_EQ(text.substr(0, report.size()), report);
    const std::string acnTable = state->PavementResults.ACNBatchText;
    EXPECT_EQ(acnTable.rfind("Results Table 3. Flexible ACN at Indicated Gross Weight", 0), 0u);
    report += "\r\n" + acnTable;
    EXPECT_EQ(scratch.Read(pcnFile), report + "\r\n");

    const std::string table4Head =
        "Num,Plane,GWin,ACNin,ADin,PVt,COV20yr,COVtoF,CDFt,GWcdf,PCNcdf,EVALt,SUBcode,KorCBR,"
        "PtoTC,FlexOrRig\r\n";
    const std::string summary = scratch.Read(summaryFile);
    ASSERT_EQ(summary.rfind(table4Head, 0), 0u) << summary;
    const std::string row = summary.substr(table4Head.size());
    const std::smatch m = [&] {
        std::smatch match;
        std::regex_match(row, match,
                         std::regex("1,Solo Dual,120000\\.000,([^,]*),2500,([^,]*),([^,]*),"
                                    "([^,]*),([^,]*),([^,]*),([^,]*),24\\.0,C,8\\.00,1\\.00,F"
                                    "\r\n\r\n"));
        return match;
    }();
    ASSERT_EQ(m.size(), 8u) << row;
    EXPECT_EQ(m[1].str(), Format(acnC, "0.0"));
    EXPECT_EQ(m[2].str(), Format(thickness20, "0.00"));
    EXPECT_EQ(m[3].str(), Format(coverages20, "0.00000E+000"));
    const double toFailure = std::stod(m[4].str());
    EXPECT_NEAR(std::stod(cdf), coverages20 / toFailure, 0.0001);
    EXPECT_EQ(m[5].str(), Format(thickness20, "0.00"));
    EXPECT_EQ(m[6].str(), Format(ev.MaxAllowableGrossWeight[0], "0.000"));
    EXPECT_EQ(m[7].str(), Format(ev.PCNValues(0, 2), "0.0"));
    EXPECT_EQ(text.substr(report.size()),
              "\r\nResults Table 4. Summary Output for Copy and Paste Into the Support Spread "
              "Sheet\r\n" +
                  summary.substr(0, summary.size() - 2));
}

// 100 in of pavement under one aircraft: the iteration climbs to x = 700, coverages to failure
// 2.7182818285^700 = e^700 x (1 + 700 x 4.1e-11 / e) = 1.01423E+304, the note and Table 2a.
// Its equivalent coverages, 1.01423E+304 x 14,097 / 1.01423E+304, stay in range.
TEST_F(PCNReportTest, FarThickerPavementReachesTheCap) {
    StartOn({kSoloDual}, "100");
    ChooseMode(kPCN);
    RightClickRow(0);
    Click(gear->cmdFlexibleCompute);
    EXPECT_TRUE(Boxes().empty());
    const std::string c20 = Format(state->EvaluationParameters.FlexibleCoverages, "#,###,##0");
    const std::string& text = state->PavementResults.PCNText;
    EXPECT_TRUE(std::regex_search(
        text, std::regex("\r\n  1  Solo Dual +" + c20 +
                         " +[0-9.]+ +[0-9,]+ +[0-9.,]+ +[0-9.,]+ +[0-9.,]+ +[0-9.,]+   0\\.0000\r\n"
                         "\r\n"
                         "When computing the numbers of coverages to failure, the coverages for "
                         "none\r\n")))
        << text;
    const std::size_t tableAt = text.find(
        "aircraft are as follows.\r\n\r\nResults Table 2a. Thicknesses for Unlimited "
        "Operations\r\n");
    ASSERT_NE(tableAt, std::string::npos);
    EXPECT_TRUE(std::regex_search(text.substr(tableAt),
                                  std::regex("Operations\r\nSolo Dual +[0-9]+\\.[0-9]{2}\r\n")));
    EXPECT_NE(text.find(",1.01423E+304,"), std::string::npos) << text;
    EXPECT_TRUE(gear->optCalcMode.Value(kPCN));
    OnlyFile("PCN Results Flexible ");
}

// 400,000 departures a year at the cap: 1.01423E+304 times 20-year coverages of millions is
// beyond the range of numbers. The user is told; the run ends with the window usable.
TEST_F(PCNReportTest, CoverageSumOverflow) {
    StartOn(
        {{"Busy Quad", 200000, 2, 94, {{-14, 0}, {14, 0}, {-14, 50}, {14, 50}}, 190, 0, 400000}},
        "30");
    ChooseMode(kPCN);
    RightClickRow(0);
    dialogs.ExpectMessages(1);
    Click(gear->cmdFlexibleCompute);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].title, "Coverage Overflow");
    EXPECT_NE(Boxes()[0].text.find("exceed the range of numbers:\r\nBusy Quad\r\n"),
              std::string::npos);
    const std::string& text = state->PavementResults.PCNText;
    EXPECT_NE(text.find("  1  Busy Quad            >5,000,000            -               -"
                        "         -      -      -      -   0.0000\r\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(",1.01423E+304,,,,30.0,C,"), std::string::npos);
    EXPECT_TRUE(gear->optCalcMode.Value(kPCN));
    EXPECT_TRUE(gear->cmdFlexibleCompute.Enabled());
    EXPECT_FALSE(state->RunControl.FlexibleComputing);
    OnlyFile("PCN Results Flexible ");
    OnlyFile("TORVELaircraft - Summary Results ");
}

// The advice follows the largest gear and the unit system; P/TC 2.5 is non-standard; a total
// above 5,000,000 is shown as such. 600,000 departures a year give 20-year coverages of
// 12,000,000 passes over a pass-to-coverage ratio below 2.4, so above 5,000,000; 25 in is
// about what they need, and one aircraft's total is its own 20-year coverages.
TEST_F(PCNReportTest, AdviceRatioAndLargeTotals) {
    const TestAircraft busyQuad = {
        "Busy Quad", 200000, 2, 94, {{-14, 0}, {14, 0}, {-14, 50}, {14, 50}}, 190, 0, 600000};
    const struct {
        const char* name;
        TestAircraft aircraft;
        bool metric;
        const char* advice;
        const char* ratio;  // typed into the P/TC editor, "" for none
        const char* ratioLine;
    } cases[] = {
        {"dual, English", kSoloDual, false,
         "No aircraft have 4 or more wheels per gear.  The KTA recommends a reference section "
         "assuming\r\n3 inches of HMA and 6 inches of crushed aggregate for equivalent thickness "
         "calculations.",
         "2.5", "Ratio = 2.50 (non-standard)\r\n"},
        {"dual, metric", kSoloDual, true,
         "No aircraft have 4 or more wheels per gear.  The KTA recommends a reference section "
         "assuming\r\n76 mm of HMA and 152 mm of crushed aggregate for equivalent thickness "
         "calculations.",
         "2", "Ratio = 2.00\r\n"},
        {"four wheels, English", busyQuad, false,
         "At least one aircraft has 4 or more wheels per gear.  The KTA recommends a reference "
         "section assuming\r\n5 inches of HMA and 8 inches of crushed aggregate for equivalent "
         "thickness calculations.",
         "", "Ratio = 1.00\r\n"},
        {"four wheels, metric", busyQuad, true,
         "At least one aircraft has 4 or more wheels per gear.  The KTA recommends a reference "
         "section assuming\r\n127 mm of HMA and 203 mm of crushed aggregate for equivalent "
         "thickness calculations.",
         "", "Ratio = 1.00\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        gear.reset();
        StartOn({c.aircraft}, "25");
        if (*c.ratio) {
            dialogs.AnswerInput(c.ratio);
            ClickCell(gear->grdParms, state->Ui.RowPassToTrafficCycle, 1);
        }
        if (c.metric) Click(gear->chkUnitsConversion);
        Click(gear->btnLESS);
        dialogs.shown.clear();
        Click(gear->btnPCN_flexible);
        ExpectAllAnswersUsed();
        EXPECT_TRUE(Boxes().empty());
        const std::string& text = state->PavementResults.PCNText;
        EXPECT_NE(text.find(std::string("\r\n\r\n") + c.advice + "\r\n\r\nResults Table 1."),
                  std::string::npos)
            << text;
        EXPECT_NE(text.find(std::string("         Pass to Traffic Cycle (PtoTC) ") + c.ratioLine),
                  std::string::npos);
        const bool busy = c.aircraft.departures == 600000;
        EXPECT_EQ(text.find("  1  Busy Quad            >5,000,000") != std::string::npos, busy);
        if (busy) {
            EXPECT_GT(state->Evaluation.TotalEquivalentCoverages[0], 5000000);
        }
    }
}

// Two aircraft on 12 in of concrete, coverages by edge stress and weights by PCA: the light
// one's total equivalent coverages (its own life, about 4E+008, times the heavy one's damage)
// are beyond what the PCA design can carry.
TEST_F(PCNReportTest, CandidateWithoutAllowableGrossWeight) {
    StartOn({{"Light", 30000, 2, 95, {{0, 0}}, 120, 0, 1200},
             {"Heavy", 400000, 2, 94, {{-14, 0}, {14, 0}, {-14, 50}, {14, 50}}, 200, 0, 3000}},
            "12");
    SetBox(gear->chkPCAThicknessDesign, 0);
    SetBox(gear->chkPCAforGrossWeight, 1);
    Click(gear->btnLESS);
    dialogs.ExpectMessages(1);
    Click(gear->btnPCN_rigid);
    ASSERT_EQ(Boxes().size(), 1u);  // one box for the run, naming the aircraft
    EXPECT_EQ(Boxes()[0].title, "No Allowable Gross Weight");
    EXPECT_EQ(Boxes()[0].text.rfind("No allowable gross weight was found for these aircraft:\r\n"
                                    "Light\r\n\r\n",
                                    0),
              0u);
    const std::string& text = state->PavementResults.PCNText;
    EXPECT_TRUE(std::regex_search(
        text, std::regex("\r\n  1  Light {16}>5,000,000 +[0-9.]+ {15}- {9}- {6}- {6}- {6}- +[0-9.]+"
                         "\r\n")))
        << text;
    EXPECT_TRUE(
        std::regex_search(text, std::regex("\r\n1,Light,30000\\.000,[^,]*,1200,[^,]*,[^,]*,"
                                           "[^,]*,[^,]*,,,12\\.0,C,200\\.00,1\\.00,R\r\n")));
    // The heavy aircraft's results are computed as usual.
    EXPECT_GT(state->Evaluation.MaxAllowableGrossWeight[1], 0);
    EXPECT_GT(state->Evaluation.PCNValues(1, 2), 0);
    EXPECT_EQ(state->Evaluation.MaxAllowableGrossWeight[0], 0);
    EXPECT_EQ(gear->chkPCAThicknessDesign.Value(), 0);
}

// The summary file's folder is gone: the user is told, and the report, its text and the PCN
// file are still there.
TEST_F(PCNReportTest, SummaryFileThatCannotBeWritten) {
    StartOn({kSoloDual}, "24");
    ChooseMode(kPCN);
    RightClickRow(0);
    state->LibraryFiles.ExternalAircraftFolder = scratch.Folder() + "gone/";
    dialogs.ExpectMessages(1);
    Click(gear->cmdFlexibleCompute);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].title, "File Error");
    EXPECT_NE(Boxes()[0].text.find(scratch.Folder() + "gone/TORVELaircraft - Summary Results "),
              std::string::npos);
    EXPECT_NE(state->PavementResults.PCNText.find("Results Table 4."), std::string::npos);
    OnlyFile("PCN Results Flexible ");
    EXPECT_TRUE(gear->optCalcMode.Value(kPCN));
    EXPECT_TRUE(gear->cmdFlexibleCompute.Enabled());
}

}  // namespace
}  // namespace torvel::testing
