// The allowable gross weight (MGW mode) as a user runs it: the weight at which the design needs
// exactly the evaluation thickness, the rigid methods chosen by "PCA MGW", the status line in
// both unit systems, the boxes of the checks and failures, and a design that finds nothing.

// GCC 12 warns falsely inside std::regex when built with the sanitizers.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <regex>

#include "evaluation/allowable_gross_weight.h"
#include "gui/pcn_fixture.h"
#include "support/format.h"

namespace torvel::testing {
namespace {

class AllowableGrossWeightTest : public PCNWindowTest {
protected:
    // Generic "D-100" (100,000 lb) in MGW mode, CBR 8, k 200 pci, evaluation thickness 12 in.
    void StartOnD100() {
        Start();
        SelectGroup("Generic");
        ClickRow(RowOf("D-100"));
        ChooseMode(kMGW);
        EnterCBR("8");
        EnterK("200");
        EnterEvaluationThickness("12");
        ASSERT_TRUE(dialogs.AllAnswersUsed());
        dialogs.shown.clear();
        weight = state->CurrentGear.GrossWeight;
        departures = state->EvaluationParameters.AnnualDepartures;
    }
    // The allowable gross weight of the state as it stands, by the iteration itself.
    Double Allowable(bool flexible) {
        state->Evaluation.MGWFlexible = flexible;
        Double allowable = 0, atStart = 0;
        ComputeAllowableGrossWeight(*gear, *state, dialogs, allowable, atStart);
        return allowable;
    }
    void ExpectEntryValuesBack() {
        EXPECT_EQ(state->CurrentGear.GrossWeight, weight);
        EXPECT_EQ(state->EvaluationParameters.AnnualDepartures, departures);
        EXPECT_EQ(gear->grdParms.TextMatrix(state->Ui.RowGrossWeight, 1),
                  Format(weight * state->Units.WeightFactor, state->Units.WeightFormat));
    }
    static constexpr int kMGW = 3;
    Double weight = 0, departures = 0;
};

TEST_F(AllowableGrossWeightTest, FlexibleWeightNeedsTheEvaluationThickness) {
    StartOnD100();
    const int row = gear->lstLibFile.ListIndex();
    state->EvaluationParameters.CriticalAircraftIndex = row + 3;  // picked before, elsewhere
    Click(gear->cmdFlexibleCompute);

    // The iteration ends when the last design is within 0.0001 in of the target: the rows of
    // that design are still there.
    EXPECT_NEAR(state->PavementResults.FlexibleThicknessResult[1], 12, 0.0001);
    const std::string caption = gear->lblMessage.Caption();
    ASSERT_EQ(caption.rfind("MGW = ", 0), 0u) << caption;
    EXPECT_EQ(caption, "MGW = " + Format(Allowable(true), "#,###,##0") + " lbs");
    // 12 in is thinner than the 100,000 lb aircraft needs at CBR 8: it carries less.
    EXPECT_LT(Allowable(true), weight);
    EXPECT_EQ(state->EvaluationParameters.CriticalAircraftIndex, row);
    ExpectEntryValuesBack();
    EXPECT_TRUE(Boxes().empty());
}

// "PCA MGW" chooses the rigid method; "PCA Thick" is as the user left it afterwards.
TEST_F(AllowableGrossWeightTest, RigidMethodFollowsPCAMGW) {
    StartOnD100();
    std::string byMethod[2];  // status line by "PCA MGW", from the runs with "PCA Thick" ticked
    for (int pcaThick : {1, 0}) {
        for (int pcaMGW : {1, 0}) {
            SCOPED_TRACE("PCA Thick " + std::to_string(pcaThick) + ", PCA MGW " +
                         std::to_string(pcaMGW));
            SetBox(gear->chkPCAThicknessDesign, pcaThick);
            SetBox(gear->chkPCAforGrossWeight, pcaMGW);
            Click(gear->cmdRigidCompute);
            EXPECT_EQ(gear->chkPCAThicknessDesign.Value(), pcaThick);
            // Either the interpolation end, which sets the target itself, or convergence.
            const Double t = state->PavementResults.RigidThicknessResult[1];
            EXPECT_TRUE(t == 12 || std::abs(t - 12) < 0.0001) << t;
            const std::string caption = gear->lblMessage.Caption();
            EXPECT_EQ(caption.rfind("MGW = ", 0), 0u) << caption;
            if (pcaThick == 1) byMethod[pcaMGW] = caption;
            if (pcaThick == 0) {
                EXPECT_EQ(caption, byMethod[pcaMGW]);
            }
            ExpectEntryValuesBack();
            EXPECT_TRUE(Boxes().empty());
        }
    }
    EXPECT_NE(byMethod[0], byMethod[1]);
}

// Metric display: tonnes with "#,##0.000"; the numbers are those of the English run.
TEST_F(AllowableGrossWeightTest, MetricStatusLineInTonnes) {
    StartOnD100();
    Click(gear->chkUnitsConversion);
    Click(gear->cmdFlexibleCompute);
    const Double allowable = Allowable(true);
    EXPECT_EQ(gear->lblMessage.Caption(),
              "MGW = " + Format(allowable * (1 / 2204.6225), "#,##0.000") + " tonnes");
    // The rigid iteration too, with "PCA Thick" as it was afterwards.
    SetBox(gear->chkPCAThicknessDesign, 1);
    Click(gear->cmdRigidCompute);
    const Double rigid = Allowable(false);
    EXPECT_EQ(gear->lblMessage.Caption(),
              "MGW = " + Format(rigid * (1 / 2204.6225), "#,##0.000") + " tonnes");
    EXPECT_EQ(gear->chkPCAThicknessDesign.Value(), 1);
    Click(gear->chkUnitsConversion);
    EXPECT_EQ(Allowable(true), allowable);
    EXPECT_EQ(Allowable(false), rigid);
}

TEST_F(AllowableGrossWeightTest, EvaluationThicknessOutOfRangeIsRefused) {
    StartOnD100();
    const struct {
        double thickness;  // [in]
        bool refused;
        const char* box;  // title of the one box shown, "" for none
    } cases[] = {{0.09, true, "Enter Evaluation Thickness"},
                 // 0.1 in is far too thin for 100,000 lb: the run goes on and cannot converge.
                 {0.1, false, "Cannot Converge"},
                 {260, false, ""},
                 {260.01, true, "Enter Evaluation Thickness"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.thickness);
        state->EvaluationParameters.EvaluationThickness = c.thickness;
        state->EvaluationParameters.CriticalAircraftIndex = 7;
        dialogs.shown.clear();
        if (*c.box) dialogs.ExpectMessages(1);
        Click(gear->cmdFlexibleCompute);
        const bool refusal = !Boxes().empty() && Boxes()[0].title == "Enter Evaluation Thickness";
        EXPECT_EQ(refusal, c.refused);
        if (*c.box) {
            ASSERT_EQ(Boxes().size(), 1u);
            EXPECT_EQ(Boxes()[0].title, c.box);
        } else {
            EXPECT_TRUE(Boxes().empty());
        }
        if (c.refused) {
            ASSERT_EQ(Boxes().size(), 1u);
            EXPECT_EQ(Boxes()[0].text, "Please enter a valid evaluation thickness.");
            EXPECT_EQ(gear->lblMessage.Caption(), "");
            EXPECT_EQ(state->EvaluationParameters.CriticalAircraftIndex, 7);
        } else {
            EXPECT_EQ(gear->lblMessage.Caption().rfind("MGW = ", 0), 0u);
        }
        ExpectEntryValuesBack();
    }
}

// 3 mm is far too thin for 100,000 lb: 49 Newton points do not reach it.
TEST_F(AllowableGrossWeightTest, CannotConvergeShowsTheLastThicknessesInDisplayUnits) {
    StartOnD100();
    Click(gear->chkUnitsConversion);
    EnterEvaluationThickness("3");
    dialogs.shown.clear();
    dialogs.ExpectMessages(1);
    Click(gear->cmdFlexibleCompute);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].title, "Cannot Converge");
    EXPECT_TRUE(std::regex_match(Boxes()[0].text,
                                 std::regex("The gross weight iteration cannot converge\\.\r\n\r\n"
                                            "The last two thickness values were:\r\n\r\n"
                                            "[0-9,]+\\.[0-9] and [0-9,]+\\.[0-9] mm")))
        << Boxes()[0].text;
    EXPECT_EQ(gear->lblMessage.Caption().rfind("MGW = ", 0), 0u);
    EXPECT_NE(gear->lblMessage.Caption().find(" tonnes"), std::string::npos);
    ExpectEntryValuesBack();
    ExpectAllAnswersUsed();
}

// Esc at every yield stops every design at its first test: the probe changes nothing.
TEST_F(AllowableGrossWeightTest, ThicknessMayBeTooLargeWhenTheProbeChangesNothing) {
    StartOnD100();
    YieldProbe escape;
    escape.Arm([&] {
        TypeKey(gear->window.Widget(), Qt::Key_Escape, QString(QChar(27)));
        return false;
    });
    dialogs.ExpectMessages(1);
    Click(gear->cmdFlexibleCompute);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].title, "Thickness May Be Too Large");
    EXPECT_EQ(Boxes()[0].text,
              "Two successive thickness evaluations gave the same thickness.\r\n"
              "The calculation of allowable gross weight cannot converge.\r\n"
              "The evaluation thickness may be too large.");
    // The last point is the probe, 1 % above the entry weight.
    EXPECT_EQ(gear->lblMessage.Caption(), "MGW = 101,000 lbs");
    ExpectEntryValuesBack();
}

// At 10^12 coverages the PCA design finds no thickness at any weight: the user is told, and
// no weight is shown as the result. Stopped by Esc, the same end stays silent.
TEST_F(AllowableGrossWeightTest, RigidDesignThatFindsNoThickness) {
    StartOnD100();
    SetBox(gear->chkPCAforGrossWeight, 1);
    SetBox(gear->chkPCAThicknessDesign, 0);
    state->EvaluationParameters.RigidCoverages = 1e12;  // beyond what departures can give
    dialogs.ExpectMessages(1);
    Click(gear->cmdRigidCompute);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].title, "No Allowable Gross Weight");
    EXPECT_EQ(Boxes()[0].text,
              "No allowable gross weight was found for D-100.\r\n\r\n"
              "The rigid thickness design found no thickness at its coverages.");
    EXPECT_EQ(gear->lblMessage.Caption(), "No MGW found");
    EXPECT_EQ(gear->chkPCAThicknessDesign.Value(), 0);
    ExpectEntryValuesBack();

    dialogs.shown.clear();
    state->EvaluationParameters.RigidCoverages = 1e6;
    YieldProbe escape;
    escape.Arm([&] {
        TypeKey(gear->window.Widget(), Qt::Key_Escape, QString(QChar(27)));
        return false;
    });
    Click(gear->cmdRigidCompute);
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(gear->lblMessage.Caption(), "MGW = 101,000 lbs");
    ExpectEntryValuesBack();
}

// On a slab of 0.1 in the edge-stress designs of the last two steps lie on a line that
// reaches 0.1 in only below zero weight. A weight of 0 or less is no answer: the steps go on
// to a small positive weight, less than a thicker slab carries.
TEST_F(AllowableGrossWeightTest, ThinSlabByEdgeStressEndsAtAPositiveWeight) {
    StartOnD100();
    SetBox(gear->chkPCAforGrossWeight, 0);
    auto shownWeight = [&] {
        const std::string caption = gear->lblMessage.Caption();
        EXPECT_EQ(caption.rfind("MGW = ", 0), 0u) << caption;
        EXPECT_EQ(caption.substr(caption.size() - 4), " lbs") << caption;
        std::string digits;
        for (char c : caption) {
            if (c == '-' || (c >= '0' && c <= '9')) digits += c;
        }
        return std::stod(digits);
    };
    EnterEvaluationThickness("0.5");
    Click(gear->cmdRigidCompute);
    const double atHalfInch = shownWeight();
    EnterEvaluationThickness("0.1");
    Click(gear->cmdRigidCompute);
    const double atTenthInch = shownWeight();
    EXPECT_GT(atTenthInch, 0);
    EXPECT_LT(atTenthInch, atHalfInch);
    EXPECT_NEAR(state->PavementResults.RigidThicknessResult[1], 0.1, 0.1);
    ExpectEntryValuesBack();
    EXPECT_TRUE(Boxes().empty());
}

}  // namespace
}  // namespace torvel::testing
