// The main window: its controls at their design places, the parameter and result grids in
// both unit systems and in ACN and the other modes, the layout that follows the window size,
// the Esc key and the discarded keys, help and closing.
#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QListWidget>
#include <QStyle>

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <memory>

#include "common/program_fixture.h"
#include "common/test_gear.h"
#include "gui/gui_helpers.h"
#include "ui/main_window.h"

namespace torvel {
namespace {

// A desktop without help viewers that remembers what it was asked.
class QuietDesktop : public HelpDesktop {
public:
    // Exactly one path exists, the one in guide, so guide has to be set before the desktop is
    // handed over.
    bool FileExists(const std::string& path) const override { return path == guide; }
    std::string FindProgram(const std::string&) const override { return ""; }
    bool StartViewer(const std::string&, const std::string&) override { return false; }
    bool ViewerRunning() const override { return false; }
    // Counts through the shared pointer; the fixture holds the same counter and sees the new
    // value.
    void CloseViewers() override { ++*closes; }
    bool OpenInBrowser(const std::string& file) override {
        browsed->push_back(file);
        return true;
    }
    std::string guide;
    // Shared, because the window owns the desktop after the fixture's constructor and the test
    // needs its own way to the list.
    std::shared_ptr<std::vector<std::string>> browsed =
        std::make_shared<std::vector<std::string>>();
    std::shared_ptr<int> closes = std::make_shared<int>(0);
};

class MainWindowTest : public testing::ProgramTest {
protected:
    MainWindowTest() {
        auto desktop = std::make_unique<QuietDesktop>();
        desktop->guide = "/opt/torvel/TORVEL.html";
        // Both pointers have to be copied before the move below, which leaves desktop null.
        browsed = desktop->browsed;
        closes = desktop->closes;
        CreateWindows(std::move(desktop));
    }

    // A dual-tandem main gear of 775,000 lb.
    void LoadDualTandem() {
        // Fills the program state only. The grids show nothing of it until a fill runs, so tests
        // call this before SetMode or follow it with FillParmsGrid. The wheels stand at the
        // corners of a 58 by 44 rectangle.
        testing::SetGear(state->CurrentGear,
                         {"B747-400", 775000, 93.9, 4, 200, {{0, 0}, {0, 44}, {58, 0}, {58, 44}}});
        EvaluationParametersRecord& ev = state->EvaluationParameters;
        ev.AlphaUsed = 0.82;
        ev.RigidCutoff = 3;
        ev.ConcreteFlexStrength = 650;
        ev.AnnualDepartures = 1200;
    }

    // Setting the flag does not touch the controls. The units handler, called here without a
    // change of the tick, lays out and fills the grids for the new mode, so whatever they should
    // show must be in the state beforehand.
    void SetMode(bool acn) {
        state->ComputationModes.ACNMode = acn;
        gear->chkUnitsConversion_Click();
    }

    std::shared_ptr<std::vector<std::string>> browsed;
    std::shared_ptr<int> closes;
};

TEST_F(MainWindowTest, ControlsStandAtTheirDesignPlacesWithTheirCaptions) {
    // The button and frame are references to the window's own controls, so the table is good only
    // while gear lives.
    struct Place {
        const CommandButton& button;
        const char* caption;
        const Frame& frame;
        QRect pixels;  // design place / 15
    };
    const Place places[] = {
        {gear->cmdFlexibleCompute, "&Flexible", gear->fraCompMode, {136, 40, 89, 27}},
        {gear->cmdRigidCompute, "&Rigid", gear->fraCompMode, {240, 40, 89, 27}},
        {gear->btnLESS, "LESS <<<", gear->fraCompMode, {344, 40, 49, 33}},
        {gear->btnPCN_flexible, "PCN Flexible Batch", gear->fraPCNBatchMode, {16, 24, 140, 49}},
        {gear->btnMORE, "MORE >>>", gear->fraPCNBatchMode, {320, 32, 73, 25}},
        {gear->cmdSelectWheel, "Se&lect", gear->fraEditWheels, {8, 56, 73, 30}},
        {gear->cmdRemoveACfromLibrary,
         "Remove Aircraft",
         gear->fraLibraryFunctions,
         {88, 56, 73, 30}},
        {gear->cmdOpenAircraftWindow,
         "Open Aircraft Window",
         gear->fraLibraryFunctions,
         {16, 96, 137, 25}},
        {gear->cmdOutputDetails, "&Details", gear->fraMiscellaneousFunctions, {8, 16, 73, 30}},
        {gear->cmdExit, "E&xit", gear->fraMiscellaneousFunctions, {88, 16, 73, 30}},
        {gear->cmdHelp, "&Help", gear->fraMiscellaneousFunctions, {8, 56, 73, 30}},
        {gear->cmdAbout, "About", gear->fraMiscellaneousFunctions, {88, 56, 73, 30}},
    };
    // A widget's geometry is relative to its parent, so the rectangle means something only
    // together with the parent check: {8, 56, 73, 30} occurs both in the wheel frame and in the
    // miscellaneous one.
    for (const Place& p : places) {
        EXPECT_EQ(p.button.Caption(), p.caption);
        EXPECT_EQ(p.button.Widget()->parentWidget(), p.frame.Widget()) << p.caption;
        EXPECT_EQ(p.button.Widget()->geometry(), p.pixels) << p.caption;
    }
    const char* modes[] = {"ACN", "Thickness", "PCN", "MGW", "Int. Stress", "Edge Stress", "Life"};
    // The position in this list is the option's index, the number that Choose and Chosen use: 4 is
    // "Int. Stress" and 5 is "Edge Stress".
    for (int i = 0; i < 7; ++i) EXPECT_EQ(gear->optCalcMode[i].Caption(), modes[i]);
    EXPECT_EQ(gear->optCalcMode.Chosen(), 1);
    EXPECT_EQ(gear->optCalcMode[5].Widget()->geometry(), QRect(296, 16, 97, 20));
    EXPECT_EQ(gear->chkUnitsConversion.Caption(), "Metric");
    EXPECT_EQ(gear->chkUnitsConversion.Value(), 0);
    EXPECT_EQ(gear->chkPCAThicknessDesign.Widget()->geometry(), QRect(80, 16, 85, 25));
    // Direct children of the window in pixels; times 15 they give the units of the layout: the
    // list's top of 160 is 2400 and its height of 368 is 5520.
    EXPECT_EQ(gear->lstLibFile.Widget()->geometry(), QRect(10, 160, 161, 368));
    EXPECT_EQ(gear->picGear.Widget()->geometry(), QRect(180, 16, 465, 377));
    EXPECT_EQ(gear->lblEvaluationThickness.Caption(), "Evaluation Thickness =");
    EXPECT_EQ(gear->lblLibAircraft.BackColor(), kLightYellow);
    EXPECT_EQ(gear->window.BackColor(), kGrey);
}

// Liberation Sans at the classic sizes: every caption fits inside its control, buttons on at
// most as many lines as their height holds.
TEST_F(MainWindowTest, EveryCaptionFitsItsControl) {
    // The width is taken from the text ShownCaption returns, not from the stored caption with its
    // & mark.
    const auto shown = [](const std::string& caption) {
        return QString::fromStdString(ShownCaption(caption));
    };
    // Option buttons and check boxes are gathered in one list because the same rule holds for
    // both: indicator, spacing and text must fit on one line.
    std::vector<std::pair<const Control*, std::string>> oneLine;
    for (int i = 0; i < gear->optCalcMode.Count(); ++i) {
        oneLine.emplace_back(&gear->optCalcMode[i], gear->optCalcMode[i].Caption());
    }
    for (const CheckBox* box : {&gear->chkBatch, &gear->chkPCAThicknessDesign,
                                &gear->chkPCAforGrossWeight, &gear->chkUnitsConversion}) {
        oneLine.emplace_back(box, box->Caption());
    }
    for (const auto& [control, caption] : oneLine) {
        QWidget* widget = control->Widget();
        const QStyle* style = widget->style();
        // The style has separate sizes for round and square indicators, so the kind of control
        // decides which pair is added to the text width.
        const bool radio = dynamic_cast<const OptionButton*>(control) != nullptr;
        const int indicator = radio ? style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) +
                                          style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing)
                                    : style->pixelMetric(QStyle::PM_IndicatorWidth) +
                                          style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing);
        const int text = widget->fontMetrics().horizontalAdvance(shown(caption));
        EXPECT_LE(indicator + text, widget->width()) << caption;
    }
    for (const Label* label : {&gear->lblACGroup, &gear->lblLibAircraft, &gear->lblCriticalAircraft,
                               &gear->lblEvaluationThickness, &gear->lblStress}) {
        const int text = label->Widget()->fontMetrics().horizontalAdvance(shown(label->Caption()));
        // Labels have no indicator; two pixels are kept free beside the text.
        EXPECT_LE(text + 2, label->Widget()->width()) << label->Caption();
    }
    for (const Frame* frame :
         {&gear->fraCompMode, &gear->fraPCNBatchMode, &gear->fraEditWheels,
          &gear->fraLibraryFunctions, &gear->fraMiscellaneousFunctions, &gear->fraOptions}) {
        const int text = frame->Widget()->fontMetrics().horizontalAdvance(shown(frame->Caption()));
        // A frame's title needs more room at its ends than a label, so 16 pixels are kept free
        // here.
        EXPECT_LE(text + 16, frame->Widget()->width()) << frame->Caption();
    }
    for (const CommandButton* button :
         {&gear->cmdFlexibleCompute, &gear->cmdRigidCompute, &gear->btnLESS, &gear->btnPCN_flexible,
          &gear->btnPCN_rigid, &gear->btnMORE, &gear->cmdAddWheel, &gear->cmdRemoveWheel,
          &gear->cmdSelectWheel, &gear->cmdMoveWheel, &gear->cmdLoadACfromLibrary,
          &gear->cmdSaveACinLibrary, &gear->cmdAddACtoLibrary, &gear->cmdRemoveACfromLibrary,
          &gear->cmdOpenAircraftWindow, &gear->cmdOutputDetails, &gear->cmdExit, &gear->cmdHelp,
          &gear->cmdAbout}) {
        // Leaves a margin of 3 pixels at the sides and 2 above and below: a button of 89 by 27 has
        // 83 by 23 left for its text.
        const QRect area = button->Widget()->rect().adjusted(3, 2, -3, -2);
        // With word wrap the text may take several lines. The rectangle returned grows beyond area
        // when the lines are too many or a single word is too wide, and the contains check then
        // fails.
        const QRect needed = button->Widget()->fontMetrics().boundingRect(
            area, Qt::AlignCenter | Qt::TextWordWrap, shown(button->Caption()));
        EXPECT_TRUE(area.contains(needed)) << button->Caption();
    }
}

TEST_F(MainWindowTest, LoadShowsTheShortBatchPanelInThePlaceOfTheModePanel) {
    EXPECT_EQ(state->Ui.TitlePrefix, "TORVEL 3.0, Jan. 20, 2011 - ");
    // The two panels share one place, 6360 by 6000, so one has to be hidden while the other shows.
    EXPECT_FALSE(gear->fraCompMode.Visible());
    EXPECT_TRUE(gear->fraPCNBatchMode.Visible());
    EXPECT_DOUBLE_EQ(gear->fraPCNBatchMode.Left(), 6360);
    EXPECT_DOUBLE_EQ(gear->fraPCNBatchMode.Top(), 6000);
    EXPECT_EQ(gear->lblMessage.BackColor(), kGrey);
    EXPECT_EQ(gear->lblXSelected.BackColor(), kGrey);
}

TEST_F(MainWindowTest, ParameterGridInACNMode) {
    // The gear goes in before the mode is set, since the handler run by SetMode is what copies the
    // state into the grid.
    LoadDualTandem();
    SetMode(true);
    const UiState& ui = state->Ui;
    EXPECT_EQ(gear->grdParms.Rows(), 11);
    // Row numbers are read from the UI state rather than written as literals. The loop below then
    // checks that they run from 0 to 10 in the order of this table, so a row inserted in the
    // middle shows up here.
    const std::pair<Integer, const char*> captions[] = {
        {ui.RowGrossWeight, " Gross Weight (lbs)"},
        {ui.RowPcntOnMainGears, " % GW on Main Gears"},
        {ui.RowNMainGears, " No. Main Gears"},
        {ui.RowNTires, " Wheels on Main Gear"},
        {ui.RowTirePressure, " Tire Pressure (psi)"},
        {ui.RowAlphaUsed, " Alpha Used"},
        {ui.RowPassToTrafficCycle, " Pass/Traffic Cycle (P/TC)"},
        {ui.RowAnnualDepartures, " Annual Departures"},
        {ui.RowFlexibleCoverages, ""},  // no ratios yet
        {ui.RowRigidCoverages, ""},
        {ui.RowRigidCutoff, " Rigid Cutoff (times rrs)"},
    };
    for (int row = 0; row < 11; ++row) {
        EXPECT_EQ(captions[row].first, row);
        EXPECT_EQ(Parm(row, 0), captions[row].second) << row;
    }
    // ACN mode does not show the stored traffic data: the departures read "Not Appl." although
    // 1200 is in the state, and both coverages read 10,000 although the gear set-up gave none.
    const char* values[] = {"775,000",   "93.90",     "4",      "4",      "200.0", "0.820",
                            "Not Appl.", "Not Appl.", "10,000", "10,000", "3.00"};
    for (int row = 0; row < 11; ++row) EXPECT_EQ(Parm(row), values[row]) << row;
    // The P/TC of 0 was stored as 1, though ACN mode does not show it.
    EXPECT_EQ(state->EvaluationParameters.PassToTrafficCycle, 1.0);
}

TEST_F(MainWindowTest, CoverageCaptionsWaitForBothRatios) {
    LoadDualTandem();
    SetMode(false);
    EvaluationParametersRecord& ev = state->EvaluationParameters;
    // Only the flexible ratio is set. Neither caption may appear yet, not even the flexible one.
    ev.FlexiblePassToCoverage = 1.234;
    gear->FillParmsGrid();
    EXPECT_EQ(Parm(8, 0), "");
    // With both ratios above 0 the two captions appear together, rounded to two decimals: 1.234
    // gives 1.23 and 3.456 gives 3.46.
    ev.RigidPassToCoverage = 3.456;
    gear->FillParmsGrid();
    EXPECT_EQ(Parm(8, 0), " Flex 20yr Covs, P/C = 1.23");
    EXPECT_EQ(Parm(9, 0), " Rig 20yr Covs,  P/C = 3.46");
    // A ratio back at 0 leaves the captions as they were.
    ev.FlexiblePassToCoverage = 0;
    gear->FillParmsGrid();
    EXPECT_EQ(Parm(8, 0), " Flex 20yr Covs, P/C = 1.23");
}

// The grids show what the program had when it filled them, whenever they are read or shown,
// and a fill that sets fewer cells leaves the others as the fill before it set them.
TEST_F(MainWindowTest, GridsShowWhatTheirLastFillTook) {
    LoadDualTandem();
    SetMode(false);
    EvaluationParametersRecord& ev = state->EvaluationParameters;
    ev.FlexiblePassToCoverage = 1.234;
    ev.RigidPassToCoverage = 3.456;
    // Writes the captions that the next fill, with one ratio at 0, has to leave standing.
    gear->FillParmsGrid();
    ev.FlexiblePassToCoverage = 0;  // no captions from this fill
    // The second fill skips the captions but still refreshes the values, so the weight changes to
    // 800,000 beside the older caption.
    state->CurrentGear.GrossWeight = 800000;
    gear->FillParmsGrid();
    state->CurrentGear.GrossWeight = 1;  // after the last fill: not shown
    EXPECT_EQ(Parm(8, 0), " Flex 20yr Covs, P/C = 1.23");
    EXPECT_EQ(Parm(0), "800,000");

    PavementResultsRecord& r = state->PavementResults;
    r.RigidThicknessResult[1] = 12.5;
    r.RigidACNResult[1] = 52.04;
    // This fill puts 12.50 into the thickness cell, so that the next one, in stress mode, has
    // something to keep.
    gear->FillOutputGrid();
    state->ComputationModes.StressMode = true;  // keeps the thickness cell
    r.RigidThicknessResult[1] = 14;
    r.RigidACNResult[1] = 61.06;
    gear->FillOutputGrid();
    // Changed after the last fill; the cell must go on showing 61.1, the rounded 61.06.
    r.RigidACNResult[1] = 0;
    // The state holds 14 by now, but the cell still shows the value from before stress mode.
    EXPECT_EQ(Out(4, 5), "12.50");
    EXPECT_EQ(Out(4, 6), "61.1");
}

// A fill outside ACN mode lays out both grids again: what was changed in them since their
// layout is put back.
TEST_F(MainWindowTest, FillPutsBackWhatChangedTheGridLayout) {
    LoadDualTandem();
    SetMode(false);
    Grid& parms = gear->grdParms;
    // Noted after SetMode has laid the grid out; these are the sizes the fill must restore.
    const double width = parms.ColWidth(0);
    const double height = parms.Height();
    parms.SetColWidth(0, 100);
    parms.SetTextMatrix(0, 0, "changed");
    parms.SetHeight(300);
    // The result grid is changed too, although only FillParmsGrid is called next: outside ACN mode
    // that call lays out both grids.
    gear->grdOutput.SetTextMatrix(0, 2, "changed");
    gear->FillParmsGrid();
    EXPECT_DOUBLE_EQ(parms.ColWidth(0), width);
    EXPECT_EQ(Parm(0, 0), " Gross Weight (lbs)");
    EXPECT_DOUBLE_EQ(parms.Height(), height);
    EXPECT_EQ(Out(0, 2), "Flex t, in");
}

TEST_F(MainWindowTest, ParameterGridInThicknessMode) {
    LoadDualTandem();
    EvaluationParametersRecord& ev = state->EvaluationParameters;
    // These go into the state before SetMode, which does the filling. The fractions test the
    // rounding to whole coverages: 25000.4 becomes 25,000 and 12345.6 becomes 12,346.
    ev.PassToTrafficCycle = 2;
    ev.FlexibleCoverages = 25000.4;
    ev.RigidCoverages = 12345.6;
    SetMode(false);
    // Outside ACN mode a twelfth row, number 11, is added at the end for the concrete strength;
    // the rows before it keep their numbers.
    EXPECT_EQ(gear->grdParms.Rows(), 12);
    EXPECT_EQ(state->Ui.RowConcreteFlexStrength, 11);
    EXPECT_EQ(Parm(6), "2.00");
    EXPECT_EQ(Parm(7), "1,200");
    EXPECT_EQ(Parm(8), "25,000");
    EXPECT_EQ(Parm(9), "12,346");
    EXPECT_EQ(Parm(11, 0), " Concrete Flex. Str. (psi)");
    EXPECT_EQ(Parm(11), "650.0");
    // One more row makes the grid one row height taller.
    const double twelveRows = gear->grdParms.Height();
    SetMode(true);
    EXPECT_EQ(gear->grdParms.Rows(), 11);
    EXPECT_DOUBLE_EQ(twelveRows - gear->grdParms.Height(), gear->grdParms.RowHeight(0));
    // The height is the sum of the rows plus 6 pixels, which is 90 units.
    EXPECT_DOUBLE_EQ(gear->grdParms.Height(), 11 * gear->grdParms.RowHeight(0) + 6 * 15);
}

TEST_F(MainWindowTest, GrossWeightAndPressuresInBothUnitSystems) {
    LoadDualTandem();
    SetMode(false);
    EXPECT_EQ(Parm(0), "775,000");
    gear->chkUnitsConversion.SetValue(1);  // as the user's tick: the handler runs
    EXPECT_TRUE(state->Units.Metric);
    EXPECT_EQ(Parm(0, 0), " Gross Weight (tonnes)");
    EXPECT_EQ(Parm(0), "351.534");  // 775000 / 2204.6225
    EXPECT_EQ(Parm(4, 0), " Tire Pressure (kPa)");
    // Pressures lose their decimal in kPa: 1378.95 shows as 1,379, where psi shows 200.0.
    EXPECT_EQ(Parm(4), "1,379");  // 200 x 6.894757
    EXPECT_EQ(Parm(11, 0), " Concrete Flex. Str. (kPa)");
    EXPECT_EQ(Parm(11), "4,482");  // 650 x 6.894757
    EXPECT_EQ(Out(0, 2), "Flex t, mm");
    EXPECT_EQ(Out(0, 4), "k, MN/m^3");
    // Taking the tick away must bring back the first texts, in the parameter grid as well as in
    // the titles of the result grid.
    gear->chkUnitsConversion.SetValue(0);
    EXPECT_EQ(Parm(0), "775,000");
    EXPECT_EQ(Out(0, 4), "k, lbs/in^3");
}

TEST_F(MainWindowTest, ColumnWidthsComeFromFixedSamplesInWholeTwips) {
    SetMode(true);
    // The widths are saved before the tick, to be compared with those after the metric layout.
    std::vector<double> english;
    for (int c = 0; c < 7; ++c) english.push_back(gear->grdOutput.ColWidth(c));
    gear->chkUnitsConversion.SetValue(1);
    for (int c = 0; c < 7; ++c) {
        EXPECT_DOUBLE_EQ(gear->grdOutput.ColWidth(c), english[c]) << c;  // whatever the units
        // A width that equals its own rounded value is a whole number of units.
        EXPECT_DOUBLE_EQ(english[c], std::round(english[c])) << c;
    }
    // The thickness and ACN columns of both pavements share their samples.
    EXPECT_DOUBLE_EQ(english[2], english[5]);
    EXPECT_DOUBLE_EQ(english[3], english[6]);
    EXPECT_GT(english[1], english[0]);  // "CBR" x 1.6 against "SG" x 1.5
    const Grid& out = gear->grdOutput;
    // Column 6 is the last, so its right edge plus 6 pixels gives the width. The height follows
    // the same rule from row 4, the last of the five rows.
    EXPECT_DOUBLE_EQ(out.Width(), out.ColPos(6) + out.ColWidth(6) + 6 * 15);
    EXPECT_DOUBLE_EQ(out.Height(), out.RowPos(4) + out.RowHeight(4) + 6 * 15);
}

TEST_F(MainWindowTest, EvaluationThicknessShowsAsPlainNumber) {
    // The state keeps the thickness in inches, and the tick makes the handler write the box anew:
    // 10 x 25.4 = 254, without trailing decimals.
    state->EvaluationParameters.EvaluationThickness = 10;
    gear->chkUnitsConversion.SetValue(1);
    EXPECT_EQ(gear->txtEvaluationThickness.Text(), "254");
    // A thickness of 0 must appear as "0", not as an empty box. The result grid differs here, as
    // it leaves a cell blank for a result of 0.
    state->EvaluationParameters.EvaluationThickness = 0;
    gear->chkUnitsConversion.SetValue(0);
    EXPECT_EQ(gear->txtEvaluationThickness.Text(), "0");
}

TEST_F(MainWindowTest, ResultGridInACNModeWhileBAndAAreStillComputing) {
    SetMode(true);
    PavementResultsRecord& r = state->PavementResults;
    // Results are numbered from 1 and go to the grid row of the same number: 1 is subgrade D, 2 is
    // C, 3 is B and 4 is A.
    r.CBRResult[1] = 3;
    r.FlexibleThicknessResult[1] = 30.123;
    r.FlexibleACNResult[1] = 45.25;
    r.KResult[1] = 73.679;
    r.RigidThicknessResult[1] = 12.5;
    r.RigidACNResult[1] = 52.04;
    // Subgrade C gets only a CBR and an ACN. Its thickness stays 0, so that single cell has to be
    // blank between two filled ones.
    r.CBRResult[2] = 6;
    r.FlexibleACNResult[2] = 38;
    gear->FillOutputGrid();
    const char* titles[] = {"SG",          "CBR",       "Flex t, in", "ACN Flex",
                            "k, lbs/in^3", "Rig t, in", "ACN Rig"};
    for (int c = 0; c < 7; ++c) EXPECT_EQ(Out(0, c), titles[c]);
    const char* letters[] = {"", "D", "C", "B", "A"};
    for (int row = 1; row <= 4; ++row) EXPECT_EQ(Out(row, 0), letters[row]);
    // CBR and k carry leading spaces that are part of the text, so the comparison includes them.
    // Thickness has two decimals and ACN one: 30.123 gives 30.12 and 45.25 gives 45.3.
    const char* rowD[] = {"D", " 3.0", "30.12", "45.3", "   73.7", "12.50", "52.0"};
    for (int c = 0; c < 7; ++c) EXPECT_EQ(Out(1, c), rowD[c]) << c;
    EXPECT_EQ(Out(2, 1), " 6.0");
    EXPECT_EQ(Out(2, 2), "");
    EXPECT_EQ(Out(2, 3), "38.0");
    // B and A have no results yet: their letters are there, but the other cells are blank rather
    // than 0.
    for (int row = 3; row <= 4; ++row) {
        for (int c = 1; c <= 6; ++c) EXPECT_EQ(Out(row, c), "") << row << c;
    }
    // In millimetres the thickness has one decimal instead of two. No separate FillOutputGrid is
    // needed, as the handler of the tick fills the grid.
    gear->chkUnitsConversion.SetValue(1);
    EXPECT_EQ(Out(1, 2), "765.1");    // 30.123 x 25.4
    EXPECT_EQ(Out(1, 4), "   20.0");  // 73.679 x 0.27144716
    EXPECT_EQ(Out(1, 5), "317.5");
}

TEST_F(MainWindowTest, ResultGridInThicknessModeShowsTheSubgradeInRowFour) {
    SetMode(false);
    PavementResultsRecord& r = state->PavementResults;
    r.FlexibleACNResult[1] = 45;  // not shown outside ACN mode
    // Outside ACN mode there is a single result, stored at index 1 but shown in row 4.
    r.FlexibleThicknessResult[1] = 20;
    gear->FillOutputGrid();
    // The subgrade values are inputs and show even at 0, whereas the flexible ACN next to them
    // stays blank although 45 is stored.
    EXPECT_EQ(Out(4, 1), "0.00");
    EXPECT_EQ(Out(4, 4), "0.0");
    EXPECT_EQ(Out(4, 2), "20.00");
    EXPECT_EQ(Out(4, 3), "");
    // The subgrade letters belong to ACN mode, so column 0 is empty below its title.
    for (int row = 1; row <= 4; ++row) EXPECT_EQ(Out(row, 0), "");
    for (int row = 1; row <= 3; ++row) EXPECT_EQ(Out(row, 1), "");
    // The inputs change after a fill, so another FillOutputGrid is needed before the cells follow.
    state->EvaluationParameters.SubgradeCBR = 8;
    state->EvaluationParameters.SubgradeK = 200;
    r.RigidACNResult[1] = 61.06;  // shown in every mode
    gear->FillOutputGrid();
    EXPECT_EQ(Out(4, 1), "8.00");
    EXPECT_EQ(Out(4, 4), "200.0");
    EXPECT_EQ(Out(4, 6), "61.1");
}

TEST_F(MainWindowTest, StressModesKeepTheRigidThicknessCell) {
    SetMode(false);
    PavementResultsRecord& r = state->PavementResults;
    r.RigidThicknessResult[1] = 12.5;
    // Fills the cell once in an ordinary mode; without that there would be no 12.50 to keep.
    gear->FillOutputGrid();
    EXPECT_EQ(Out(4, 5), "12.50");
    state->ComputationModes.StressMode = true;
    // A new thickness other than 0 is ignored in stress mode, and the cell stays at 12.50.
    r.RigidThicknessResult[1] = 14;
    gear->FillOutputGrid();
    EXPECT_EQ(Out(4, 5), "12.50");
    // A thickness of 0 is still acted on: it empties the cell even in stress mode.
    r.RigidThicknessResult[1] = 0;
    gear->FillOutputGrid();
    EXPECT_EQ(Out(4, 5), "");
    // The emptied cell does not come back with a new value, so in stress mode a fill can clear
    // this cell but not write a number into it.
    r.RigidThicknessResult[1] = 14;
    gear->FillOutputGrid();
    EXPECT_EQ(Out(4, 5), "");
}

TEST_F(MainWindowTest, MetricRewritesTheSelectionLabelsInMillimetres) {
    // The state holds the selected place in inches, and the labels carry the matching text. In
    // millimetres it becomes 12.5 x 25.4 = 317.50 and -44 x 25.4 = -1,117.60, with a thousands
    // separator.
    state->Ui.SelectedWheelX = 12.5;
    state->Ui.SelectedWheelY = -44;
    gear->lblXSelected.SetCaption("X Sel. = 12.50 in");
    gear->lblYSelected.SetCaption("Y Sel. = -44.00 in");
    gear->chkUnitsConversion.SetValue(1);
    EXPECT_EQ(gear->lblXSelected.Caption(), "X Sel. = 317.50 mm");
    EXPECT_EQ(gear->lblYSelected.Caption(), "Y Sel. = -1,117.60 mm");
    // Without a selection the labels stay empty.
    gear->lblXSelected.SetCaption("");
    gear->lblYSelected.SetCaption("");
    gear->chkUnitsConversion.SetValue(0);
    EXPECT_EQ(gear->lblXSelected.Caption(), "");
}

TEST_F(MainWindowTest, ClearResultsEmptiesTheResultsAndTheSelection) {
    PavementResultsRecord& r = state->PavementResults;
    // Fills the six result arrays that must be emptied and the rigid stresses that must survive,
    // with values other than 0 so that both outcomes can be seen.
    for (int k = 1; k <= 4; ++k) {
        r.CBRResult[k] = r.FlexibleThicknessResult[k] = r.FlexibleACNResult[k] = k;
        r.KResult[k] = r.RigidThicknessResult[k] = r.RigidACNResult[k] = k;
        r.RigidStressResult[k] = k;
    }
    r.FlexibleACNText = "report";
    // The selection is spread over the reference wheel, the two edit states, the button's caption
    // and the two labels. They have to be reset together, or the button would still offer to
    // deselect a wheel that is no longer chosen.
    state->RigidReferenceWheel = 3;
    state->Ui.WheelEditCommand = 4;
    state->Ui.LastWheelAction = 4;
    gear->cmdSelectWheel.SetCaption("Dese&lect");
    gear->lblXSelected.SetCaption("X Sel. = 12.50 in");
    gear->lblYSelected.SetCaption("Y Sel. = 0.00 in");
    gear->ClearResults();
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(r.CBRResult[k] + r.FlexibleThicknessResult[k] + r.FlexibleACNResult[k] +
                      r.KResult[k] + r.RigidThicknessResult[k] + r.RigidACNResult[k],
                  0);
        // The rigid stresses keep their values of 1 to 4, as does the report text checked after
        // the loop; clearing covers the numbers of the result grid only.
        EXPECT_EQ(r.RigidStressResult[k], k);
    }
    EXPECT_EQ(r.FlexibleACNText, "report");
    EXPECT_EQ(state->RigidReferenceWheel, 0);
    EXPECT_EQ(state->Ui.WheelEditCommand, 0);
    EXPECT_EQ(state->Ui.LastWheelAction, 0);
    // The button's caption swaps between the two texts, so after clearing it must offer a
    // selection again.
    EXPECT_EQ(gear->cmdSelectWheel.Caption(), "Se&lect");
    EXPECT_EQ(gear->lblXSelected.Caption(), "");
    EXPECT_EQ(gear->lblYSelected.Caption(), "");
}

}  // namespace
}  // namespace torvel
