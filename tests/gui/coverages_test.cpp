// The coverages the designs work with, on the real main window: they follow an edit of the
// gross weight at once, and coverages too few for the CBR method give no thickness.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "evaluation/compute_drivers.h"
#include "gui/evaluation_fixture.h"
#include "gui/gui_helpers.h"
#include "support/parse.h"
#include "support/text_file.h"

namespace torvel::testing {
namespace {

class CoveragesTest : public EvaluationWindowTest {
protected:
    // A click on a cell of a grid, as the user makes it.
    void ClickCell(Grid& grid, int row, int col) {
        for (int y = 0; y < grid.Widget()->height(); ++y) {
            for (int x = 0; x < grid.Widget()->width(); ++x) {
                int r = -1, c = -1;
                if (grid.CellAt(x, y, r, c) && r == row && c == col) {
                    MouseClick(grid.Widget(), QPoint(x + 2, y + 2));
                    return;
                }
            }
        }
        FAIL() << "no cell " << row << ", " << col;
    }
};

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

// The chance that a tire of width w whose centre wanders normally with sigma about d covers
// the point 0.
double CoverChance(double d, double w) {
    const double sigma = 30.435;
    return (std::erf((d + w / 2) / (sigma * std::sqrt(2.0))) -
            std::erf((d - w / 2) / (sigma * std::sqrt(2.0)))) /
           2;
}

// The flexible passes per coverage of a gear's lateral tire positions for tires of the
// given contact radius: the scan of the most covered point in steps of sigma / 30 from the
// leftmost tire, with the exact normal probabilities.
double PassesPerCoverage(const std::vector<double>& lateral, double radius) {
    const double step = 30.435 / 30;
    const auto [lo, hi] = std::minmax_element(lateral.begin(), lateral.end());
    double best = 0;
    for (long i = 0; i <= std::lround((*hi - *lo) / step); ++i) {
        double sum = 0;
        for (double t : lateral) sum += CoverChance(t - (*lo + i * step), 2 * radius * 0.790569415);
        best = std::max(best, sum);
    }
    return 1 / best;
}

// A gross-weight edit changes the contact radius, and the coverages of the 20 years come
// from the new one at once: the B737-800 at 150,000 lb on CBR 6 gets one thickness whether
// the departures are entered again after the weight or not.
TEST_F(CoveragesTest, FollowAGrossWeightEditAtOnce) {
    gear->optCalcMode.Choose(1);  // Thickness
    SelectGroup("Boeing");
    for (int r = 0; r < gear->lstLibFile.ListCount(); ++r) {
        if (gear->lstLibFile.List(r) == "B737-800") gear->lstLibFile.SetListIndex(r);
    }
    const CurrentGearRecord& g = state->CurrentGear;
    ASSERT_EQ(g.AircraftName, "B737-800");
    EvaluationParametersRecord& ev = state->EvaluationParameters;
    dialogs.AnswerInput("6");
    ClickCell(gear->grdOutput, 0, 1);
    ASSERT_EQ(ev.SubgradeCBR, 6);
    const std::string departures = gear->grdParms.TextMatrix(state->Ui.RowAnnualDepartures, 1);
    const auto design = [&] {
        FlexibleACN(*gear, *state, dialogs);
        return state->PavementResults.FlexibleThicknessResult[1];
    };
    const auto edit = [&](int row, const std::string& answer) {
        dialogs.AnswerInput(answer);
        ClickCell(gear->grdParms, row, 1);
    };

    edit(state->Ui.RowGrossWeight, "150000");
    ASSERT_EQ(g.GrossWeight, 150000);
    std::vector<double> lateral;
    for (int i = 1; i <= g.NTires; ++i) lateral.push_back(g.WheelY[i]);
    const double radius = std::sqrt(150000 * g.PcntOnMainGears / 100 / g.NMainGears / g.NTires /
                                    g.TirePressure / 3.14159265358979);
    EXPECT_NEAR(ev.FlexiblePassToCoverage / PassesPerCoverage(lateral, radius), 1, 1e-4);
    const double weightOnly = design();
    EXPECT_GT(weightOnly, 0);

    edit(state->Ui.RowAnnualDepartures, departures);
    EXPECT_EQ(design(), weightOnly);
    edit(state->Ui.RowGrossWeight, "150000");
    EXPECT_EQ(design(), weightOnly);
    EXPECT_TRUE(dialogs.Messages().empty());
    EXPECT_TRUE(dialogs.AllAnswersUsed());
}

// With one departure a year and 0.01 passes per traffic cycle, a single wheel of 95,000 lb
// at 200 psi (contact radius 8.7 in, covered about 0.18 of the passes) gets 20 x 0.01 / 5.6
// = 0.036 coverages, where alpha = 0.15 + 0.23 log10 0.036 = -0.18: below the CBR method.
// Such a design shows and writes no thickness, and the user is told once.
class TooFewCoveragesTest : public EvaluationWindowTest {
protected:
    TooFewCoveragesTest() {
        WriteTextFile(scratch.Folder() + "Light.Ext",
                      LibraryFileText({{"Rare One", 100000, 2, 95, {{0, 0}}, 200, 0, 1},
                                       {"Busy", 100000, 2, 95, {{0, 0}}, 200, 0, 100000},
                                       {"Rare Two", 100000, 2, 95, {{0, 0}}, 200, 0, 1}}));
        dialogs.AnswerFile(scratch.Folder() + "Light.Ext");
        gear->cmdLoadACfromLibrary_Click();
        state->EvaluationParameters.PassToTrafficCycle = 0.01;
        SelectGroup("External Library");
        gear->lstLibFile.SetListIndex(1);  // each load takes the coverages from the new ratio
        gear->lstLibFile.SetListIndex(0);
        state->EvaluationParameters.SubgradeCBR = 6;
        dialogs.shown.clear();
    }
};

TEST_F(TooFewCoveragesTest, ASingleDesignShowsNoThicknessAndSaysWhy) {
    gear->lstLibFile.SetListIndex(2);
    ASSERT_LT(state->EvaluationParameters.FlexibleCoverages, 0.05);
    dialogs.ExpectMessages(1);
    FlexibleACN(*gear, *state, dialogs);
    ASSERT_EQ(dialogs.Messages().size(), 1u);
    EXPECT_EQ(dialogs.Messages()[0].title, "Too Few Coverages");
    EXPECT_EQ(dialogs.Messages()[0].text,
              "The flexible coverages lie below what the CBR method covers: its load repetition "
              "factor (alpha) is 0 or less there.\r\n\r\nNo thickness has been designed.");
    EXPECT_EQ(state->PavementResults.FlexibleThicknessResult[1], 0);
    EXPECT_EQ(Out(4, 2), "");
    EXPECT_EQ(state->PavementResults.FlexibleESWL, 0);
    // The report gives the alpha found, and no depth below it.
    const std::string report = state->PavementResults.FlexibleACNText;
    EXPECT_NE(report.find("Alpha Value for Gear = -0.1"), std::string::npos);
    const std::string rows = report.substr(report.find("   ESWL"));
    EXPECT_EQ(rows.find('-'), std::string::npos) << rows;
}

TEST_F(TooFewCoveragesTest, ABatchTellsOnceAndLeavesThoseRowsEmpty) {
    gear->chkBatch.SetValue(1);
    dialogs.ExpectMessages(1);
    gear->cmdFlexibleCompute.Press();
    ASSERT_EQ(dialogs.Messages().size(), 1u);
    EXPECT_EQ(dialogs.Messages()[0].title, "Too Few Coverages");
    EXPECT_EQ(dialogs.Messages()[0].text,
              "For 2 aircraft the flexible coverages lie below what the CBR method covers: its "
              "load repetition factor (alpha) is 0 or less there.\r\n\r\nNo thickness has "
              "been designed for them; their rows stay empty.");
    const std::vector<std::string> comma = SplitLines(scratch.Read("FlexBatchOutputComma.txt"));
    ASSERT_GE(comma.size(), 3u);
    for (int row : {0, 2}) {
        EXPECT_EQ(Fields(comma[row]).back(), "") << comma[row];
        EXPECT_EQ(comma[row].find('-'), std::string::npos) << comma[row];
    }
    EXPECT_GT(ParseNumber(Fields(comma[1]).back()).value_or(0), 0) << comma[1];
    const std::vector<std::string> lines = SplitLines(state->PavementResults.ThicknessText);
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[2].find('-'), std::string::npos) << lines[2];
    EXPECT_TRUE(dialogs.AllAnswersUsed());
}

}  // namespace
}  // namespace torvel::testing
