// The unit switch and the two grids of the main window: the parameter grid (one row per value
// of the gear and the evaluation) and the result grid (one row per subgrade category).
#include "support/format.h"
#include "support/numeric.h"
#include "support/text_format.h"
#include "ui/main_window.h"
#include "ui/qt/vector_state.h"

namespace torvel {

namespace {

constexpr int kParmsRowsACN = 11;
constexpr int kParmsRowsOther = 12;
constexpr int kOutputRows = 5;
constexpr int kOutputCols = 7;

// Column widths of the result grid come from fixed sample texts, whatever the units.
struct ColumnSample {
    const char* sample;
    double factor;
};
// In column order. A column is as wide as its sample text times the factor; the sample itself is
// not displayed, which is why column 5 can be measured with "Flex t, mm" while its title starts
// with "Rig t, ".
constexpr ColumnSample kOutputSamples[kOutputCols] = {
    {"SG", 1.5},         {"CBR", 1.6},         {"Flex t, mm", 1.15}, {"ACN Flex", 1.15},
    {"k, MN/m^3", 1.11}, {"Flex t, mm", 1.15}, {"ACN Flex", 1.15}};

// A result cell: empty for 0, else the value shown with its pattern.
std::string ResultText(ShownNumbers& numbers, double value, double factor,
                       const std::string& pattern) {
    return value == 0 ? std::string() : numbers.Text(value * factor, pattern);
}

}  // namespace

// Switches how values are shown, not how they are stored: the numbers in the state stay as they
// are and are multiplied by the new factors on output. The thickness is taken from the state and
// not read back from its text box, so switching back and forth does not add up rounding.
void frmGear::chkUnitsConversion_Click() {
    state_.Units = chkUnitsConversion.Checked() ? MetricUnits() : EnglishUnits();
    const UnitSystem& u = state_.Units;
    if (!lblXSelected.Caption().empty()) {
        lblXSelected.SetCaption(
            "X Sel. = " + Format(state_.Ui.SelectedWheelX * u.LengthFactor, "#,##0.00") + " " +
            u.LengthUnit);
        lblYSelected.SetCaption(
            "Y Sel. = " + Format(state_.Ui.SelectedWheelY * u.LengthFactor, "#,##0.00") + " " +
            u.LengthUnit);
    }
    txtEvaluationThickness.SetText(
        NumberText(state_.EvaluationParameters.EvaluationThickness * u.LengthFactor));
    SetUpParmsAndOutputGrids();
    FillParmsGrid();
    FillOutputGrid();
}

void frmGear::FitGridToCells(Grid& grid) {
    // Needs at least one row and one column, with the counts and column widths already set. At 15
    // twips per pixel the margin is 90 twips, so a last row at 2400 that is 240 high gives a
    // height of 2730.
    const int lastRow = grid.Rows() - 1;
    const int lastCol = grid.Cols() - 1;
    grid.SetHeight(grid.RowPos(lastRow) + grid.RowHeight(lastRow) + 6 * TwipsPerPixelY());
    grid.SetWidth(grid.ColPos(lastCol) + grid.ColWidth(lastCol) + 6 * TwipsPerPixelX());
}

void frmGear::SetUpParmsAndOutputGrids() {
    LayOutParmsGrid();
    LayOutOutputGrid();
}

// A layout is a function of what its key holds: a grid laid out and not changed since, for
// the same mode, units, font and screen, is laid out as it is. Every fill of the parameter grid
// outside ACN mode lays out both grids.
bool frmGear::LaidOut(const Grid& grid, GridLayoutKey& last, GridLayoutKey key) const {
    key.font = window.MeasuredFontGeneration();
    key.twipsX = TwipsPerPixelX();
    key.twipsY = TwipsPerPixelY();
    key.grid = grid.Generation();
    if (key == last) return true;
    last = std::move(key);
    return false;
}

void frmGear::LayOutParmsGrid() {
    UiState& ui = state_.Ui;
    const UnitSystem& u = state_.Units;
    const bool acn = state_.ComputationModes.ACNMode;
    Integer* const rowNumbers[] = {&ui.RowGrossWeight,        &ui.RowPcntOnMainGears,
                                   &ui.RowNMainGears,         &ui.RowNTires,
                                   &ui.RowTirePressure,       &ui.RowAlphaUsed,
                                   &ui.RowPassToTrafficCycle, &ui.RowAnnualDepartures,
                                   &ui.RowFlexibleCoverages,  &ui.RowRigidCoverages,
                                   &ui.RowRigidCutoff};
    for (Integer k = 0; k < kParmsValueRows; ++k) *rowNumbers[k] = k;
    if (!acn) ui.RowConcreteFlexStrength = ui.RowRigidCutoff + 1;
    if (LaidOut(grdParms, parmsLayout_, {acn, u.WeightUnit, u.PressureUnit})) return;

    grdParms.SetRows(acn ? kParmsRowsACN : kParmsRowsOther);
    grdParms.SetCols(2);
    grdParms.SetColWidth(0, RoundHalfEven(window.TextWidth(" % GW on Main Gears") * 1.31));
    grdParms.SetColWidth(1, RoundHalfEven(window.TextWidth("0,000,000") * 1.2));
    FitGridToCells(grdParms);
    grdParms.SetColAlignment(0, Grid::Alignment::LeftTop);
    grdParms.SetColAlignment(1, Grid::Alignment::LeftBottom);

    const std::pair<Integer, std::string> captions[] = {
        {ui.RowGrossWeight, " Gross Weight (" + u.WeightUnit + ")"},
        {ui.RowPcntOnMainGears, " % GW on Main Gears"},
        {ui.RowNMainGears, " No. Main Gears"},
        {ui.RowNTires, " Wheels on Main Gear"},
        {ui.RowTirePressure, " Tire Pressure (" + u.PressureUnit + ")"},
        {ui.RowAlphaUsed, " Alpha Used"},
        {ui.RowPassToTrafficCycle, " Pass/Traffic Cycle (P/TC)"},
        {ui.RowAnnualDepartures, " Annual Departures"},
        {ui.RowRigidCutoff, " Rigid Cutoff (times rrs)"},
    };
    for (const auto& [row, caption] : captions) grdParms.SetTextMatrix(row, 0, caption);
    // The coverage captions carry the ratios; FillParmsGrid writes them once both exist.
    if (!acn) {
        grdParms.SetTextMatrix(ui.RowConcreteFlexStrength, 0,
                               " Concrete Flex. Str. (" + u.PressureUnit + ")");
    }
    parmsLayout_.grid = grdParms.Generation();
}

void frmGear::LayOutOutputGrid() {
    const UnitSystem& u = state_.Units;
    if (LaidOut(grdOutput, outputLayout_, {false, u.LengthUnit, u.ModulusUnit})) return;
    grdOutput.SetRows(kOutputRows);
    grdOutput.SetCols(kOutputCols);
    const std::string titles[kOutputCols] = {"SG",
                                             "CBR",
                                             "Flex t, " + u.LengthUnit,
                                             "ACN Flex",
                                             "k, " + u.ModulusUnit,
                                             "Rig t, " + u.LengthUnit,
                                             "ACN Rig"};
    for (int c = 0; c < kOutputCols; ++c) {
        grdOutput.SetColAlignment(c, Grid::Alignment::CenterBottom);
        grdOutput.SetColWidth(c, RoundHalfEven(window.TextWidth(kOutputSamples[c].sample) *
                                               kOutputSamples[c].factor));
        grdOutput.SetTextMatrix(0, c, titles[c]);
    }
    FitGridToCells(grdOutput);
    outputLayout_.grid = grdOutput.Generation();
}

// The parameter grid is filled far more often than it can be seen (by every run and load of
// a batch): what a fill shows is taken at once, and written into the cells when the grid is
// next used or shown.
void frmGear::FillParmsGrid() {
    const VectorStateReset reset;
    const UiState& ui = state_.Ui;
    const UnitSystem& u = state_.Units;
    const CurrentGearRecord& gear = state_.CurrentGear;
    EvaluationParametersRecord& ev = state_.EvaluationParameters;
    const bool acn = state_.ComputationModes.ACNMode;
    // A zero P/TC is stored as 1, not only shown as 1.
    if (ev.PassToTrafficCycle == 0) ev.PassToTrafficCycle = 1.0;
    // The layout sets no cell the fill sets; it may come first.
    if (!acn) SetUpParmsAndOutputGrids();
    ParmsCells shown;
    shown.acn = acn;
    shown.rows = {ui.RowGrossWeight,        ui.RowPcntOnMainGears,
                  ui.RowNMainGears,         ui.RowNTires,
                  ui.RowTirePressure,       ui.RowAlphaUsed,
                  ui.RowPassToTrafficCycle, ui.RowAnnualDepartures,
                  ui.RowFlexibleCoverages,  ui.RowRigidCoverages,
                  ui.RowRigidCutoff,        ui.RowConcreteFlexStrength};
    shown.grossWeight = gear.GrossWeight * u.WeightFactor;
    shown.weightFormat = u.WeightFormat;
    shown.pcntOnMainGears = gear.PcntOnMainGears;
    shown.nMainGears = gear.NMainGears;
    shown.nTires = gear.NTires;
    shown.tirePressure = gear.TirePressure * u.PressureFactor;
    shown.pressureFormat = u.PressureFormat;
    shown.alphaUsed = ev.AlphaUsed;
    shown.passToTrafficCycle = ev.PassToTrafficCycle;
    shown.annualDepartures = ev.AnnualDepartures;
    shown.flexibleCoverages = ev.FlexibleCoverages;
    shown.rigidCoverages = ev.RigidCoverages;
    shown.rigidCutoff = ev.RigidCutoff;
    shown.captions = ev.FlexiblePassToCoverage != 0 && ev.RigidPassToCoverage != 0;
    shown.flexiblePassToCoverage = ev.FlexiblePassToCoverage;
    shown.rigidPassToCoverage = ev.RigidPassToCoverage;
    shown.concreteFlexStrength = ev.ConcreteFlexStrength * u.PressureFactor;

    std::vector<std::pair<int, int>>& cells = parmsCellList_;
    cells.clear();
    for (int k = 0; k < kParmsValueRows; ++k) cells.emplace_back(shown.rows[k], 1);
    if (shown.captions) {
        cells.emplace_back(ui.RowFlexibleCoverages, 0);
        cells.emplace_back(ui.RowRigidCoverages, 0);
    }
    if (!acn) cells.emplace_back(ui.RowConcreteFlexStrength, 1);
    grdParms.SetRedraw(false);
    grdParms.WriteLater(cells, [this, shown = std::move(shown)](int row, int col) {
        grdParms.SetTextMatrix(row, col, ParmsCellText(shown, row, col));
    });
    grdParms.SetRedraw(true);
    Yield();
}

// The text a fill of the parameter grid gives one of its cells.
std::string frmGear::ParmsCellText(const ParmsCells& shown, int row, int col) {
    ShownNumbers& numbers = system.Numbers();
    const VectorStateReset reset;
    enum {
        kGross,
        kPcnt,
        kNMain,
        kNTires,
        kPressure,
        kAlpha,
        kPTC,
        kDepartures,
        kFlexCovs,
        kRigCovs,
        kCutoff,
        kConcrete
    };
    int k = 0;
    while (k < kConcrete && shown.rows[k] != row) ++k;
    if (col == 0) {
        return k == kFlexCovs
                   ? " Flex 20yr Covs, P/C = " + numbers.Text(shown.flexiblePassToCoverage, "0.00")
                   : " Rig 20yr Covs,  P/C = " + numbers.Text(shown.rigidPassToCoverage, "0.00");
    }
    switch (k) {
        case kGross:
            return numbers.Text(shown.grossWeight, shown.weightFormat);
        case kPcnt:
            return numbers.Text(shown.pcntOnMainGears, "0.00");
        case kNMain:
            return numbers.Text(shown.nMainGears, "0");
        case kNTires:
            return numbers.Text(shown.nTires, "0");
        case kPressure:
            return numbers.Text(shown.tirePressure, shown.pressureFormat);
        case kAlpha:
            return numbers.Text(shown.alphaUsed, "0.000");
        case kPTC:
            return shown.acn ? "Not Appl." : numbers.Text(shown.passToTrafficCycle, "0.00");
        case kDepartures:
            return shown.acn ? "Not Appl." : numbers.Text(shown.annualDepartures, "#,###,##0");
        case kFlexCovs:
            return numbers.Text(shown.acn ? 10000 : shown.flexibleCoverages, "#,###,##0");
        case kRigCovs:
            return numbers.Text(shown.acn ? 10000 : shown.rigidCoverages, "#,###,##0");
        case kCutoff:
            return numbers.Text(shown.rigidCutoff, "0.00");
        default:
            return numbers.Text(shown.concreteFlexStrength, shown.pressureFormat);
    }
}

// Filled as often as the parameter grid, and written as it is (see FillParmsGrid).
void frmGear::FillOutputGrid() {
    const VectorStateReset reset;
    const UnitSystem& u = state_.Units;
    const PavementResultsRecord& res = state_.PavementResults;
    const EvaluationParametersRecord& ev = state_.EvaluationParameters;
    OutputCells shown;
    shown.acn = state_.ComputationModes.ACNMode;
    shown.stress = state_.ComputationModes.StressMode;
    for (int k = 1; k <= 4; ++k) {
        shown.cbr[k] = res.CBRResult[k];
        shown.flexibleThickness[k] = res.FlexibleThicknessResult[k];
        shown.flexibleACN[k] = res.FlexibleACNResult[k];
        shown.k[k] = res.KResult[k];
        shown.rigidThickness[k] = res.RigidThicknessResult[k];
        shown.rigidACN[k] = res.RigidACNResult[k];
    }
    shown.subgradeCBR = ev.SubgradeCBR;
    shown.subgradeK = ev.SubgradeK;
    shown.lengthFactor = u.LengthFactor;
    shown.modulusFactor = u.ModulusFactor;
    shown.lengthFormat = u.LengthFormat;
    shown.modulusFormat = u.ModulusFormat;

    std::vector<std::pair<int, int>>& cells = outputCellList_;
    cells.clear();
    for (int r = 1; r <= 4; ++r) {
        for (int c = 0; c <= 6; ++c) {
            // In the stress modes a thickness is not shown: the cell keeps what it holds.
            const int k = shown.acn ? r : 5 - r;
            if (c == 5 && shown.rigidThickness[k] != 0 && shown.stress) continue;
            cells.emplace_back(r, c);
        }
    }
    grdOutput.SetRedraw(false);
    grdOutput.WriteLater(cells, [this, shown = std::move(shown)](int row, int col) {
        grdOutput.SetTextMatrix(row, col, OutputCellText(shown, row, col));
    });
    grdOutput.SetRedraw(true);
}

// The text a fill of the result grid gives one of its cells. Row r shows result k: the
// category row itself in ACN mode; in the other modes the single design result (k = 1) sits
// in row 4.
std::string frmGear::OutputCellText(const OutputCells& shown, int r, int col) {
    ShownNumbers& numbers = system.Numbers();
    const VectorStateReset reset;
    const bool acn = shown.acn;
    const int k = acn ? r : 5 - r;
    switch (col) {
        case 0: {
            const char* letters[] = {"", "D", "C", "B", "A"};
            return acn ? letters[r] : "";
        }
        case 1:
            if (acn) {
                return shown.cbr[k] != 0 ? RightJustify(4, numbers.Text(shown.cbr[k], "0.0"))
                                         : std::string();
            }
            return r == 4 ? numbers.Text(shown.subgradeCBR, "0.00") : std::string();
        case 2:
            return ResultText(numbers, shown.flexibleThickness[k], shown.lengthFactor,
                              shown.lengthFormat);
        case 3:
            return acn ? ResultText(numbers, shown.flexibleACN[k], 1, "0.0") : "";
        case 4:
            if (!acn && r == 4) {
                return numbers.Text(shown.subgradeK * shown.modulusFactor, shown.modulusFormat);
            }
            return shown.k[k] != 0 ? RightJustify(7, numbers.Text(shown.k[k] * shown.modulusFactor,
                                                                  shown.modulusFormat))
                                   : std::string();
        case 5:
            // Written only with a thickness of 0 or outside the stress modes.
            return shown.rigidThickness[k] == 0
                       ? std::string()
                       : numbers.Text(shown.rigidThickness[k] * shown.lengthFactor,
                                      shown.lengthFormat);
        default:
            return ResultText(numbers, shown.rigidACN[k], 1, "0.0");
    }
}

// Changes the state and the wheel controls but not the result grid, which keeps its old cells
// until FillOutputGrid runs.
void frmGear::ClearResults() {
    PavementResultsRecord& res = state_.PavementResults;
    for (int k = 1; k <= 4; ++k) {
        res.CBRResult[k] = 0;
        res.FlexibleThicknessResult[k] = 0;
        res.FlexibleACNResult[k] = 0;
        res.KResult[k] = 0;
        res.RigidThicknessResult[k] = 0;
        res.RigidACNResult[k] = 0;
    }
    state_.RigidReferenceWheel = 0;
    // The button caption, the labels and the two wheel codes are reset together, so that the
    // window shows no selection while the state holds no wheel command.
    cmdSelectWheel.SetCaption("Se&lect");
    lblXSelected.SetCaption("");
    lblYSelected.SetCaption("");
    state_.Ui.WheelEditCommand = 0;
    state_.Ui.LastWheelAction = 0;
}

}  // namespace torvel
