/*
 * Runs the ACN or thickness design for the current aircraft or for the whole list and turns the
 * outcome into text tables. A TableRun object holds the controls locked while ForEachListRow
 * selects a row, the driver computes it and a line is appended to the table and to its
 * comma-separated twin. Most columns are copied from the grids, so a line must be built after its
 * own design and before the next row is selected. The finished batch text goes to WriteResultFiles
 * and is then stored in PavementResults for the detail window, whether or not the files could be
 * written. The two ACN tables share one routine driven by an ACNTableKind, while the thickness
 * tables have a routine each.
 */
#include "evaluation/batch_tables.h"

#include <array>
#include <functional>
#include <optional>

#include "evaluation/compute_drivers.h"
#include "support/format.h"
#include "support/numeric.h"
#include "support/parse.h"
#include "support/runtime_error.h"
#include "support/text_file.h"
#include "support/text_format.h"
#include "ui/main_window.h"

namespace torvel {

std::string WholeNumberField(const std::string& gridText) {
    const std::optional<double> value = ParseNumber(gridText);
    if (!value) return {};
    // The pattern writes no digit grouping, so a cell such as 1,234.5 becomes 1234 and cannot
    // split into two comma fields.
    return Format(RoundHalfEven(*value), "0");
}

std::string PatternField(const std::string& gridText, const std::string& pattern) {
    const std::optional<double> value = ParseNumber(gridText);
    if (!value) return {};
    return Format(*value, pattern);
}

std::string TrimmedField(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    // A text of blanks has already returned, so both searches find a character here. For two
    // blanks, 23.4 and one blank, first is 2 and the last match is 5, which gives a length of 4.
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool WriteResultFiles(Dialogs& dialogs, const std::string& folder,
                      const std::vector<std::pair<std::string, std::string>>& files) {
    std::string failures;
    for (const auto& [name, content] : files) {
        // Folder and name are joined with nothing between them, so folder must already end with
        // its separator.
        const std::string path = folder + name;
        try {
            WriteTextFile(path, content + kCrLf);
        } catch (const RuntimeError& error) {
            // The line end comes before each path, which sets the list apart from the sentence
            // above it. Catching inside the loop lets the remaining files be tried; errors of
            // other types still leave the function.
            failures += kCrLf;
            failures += path + " (" + error.Description() + ")";
        }
    }
    if (failures.empty()) return true;
    dialogs.MessageBox({std::string("These result files could not be written:") + kCrLf + failures +
                            kCrLf + kCrLf +
                            "The table is kept for the Details window; any older file of that "
                            "name was left as it was.",
                        "File Error", MsgButtons::OK, MsgIcon::None, 1});
    return false;
}

namespace {

// Locks the mode panel, the metric switch and both compute buttons for the whole table, also
// between its aircraft; a table run inside another leaves them to the outer one.
class TableRun {
public:
    TableRun(frmGear& gear, ProgramState& state);
    ~TableRun();
    TableRun(const TableRun&) = delete;
    TableRun& operator=(const TableRun&) = delete;

private:
    frmGear& gear_;
    ProgramState& state_;
    // True when a table was already running at construction. The member is initialized before the
    // constructor body sets TableRunning, otherwise it would always read true.
    bool outer_;
};

TableRun::TableRun(frmGear& gear, ProgramState& state)
    : gear_(gear), state_(state), outer_(state.Evaluation.TableRunning) {
    state_.Evaluation.TableRunning = true;
    gear_.fraCompMode.SetEnabled(false);
    gear_.chkUnitsConversion.SetEnabled(false);
    gear_.cmdRigidCompute.SetEnabled(false);
    gear_.cmdFlexibleCompute.SetEnabled(false);
}

// Being a destructor, this unlocks on early returns and exceptions too. An inner run puts the flag
// back to true and leaves the controls disabled, so the outermost run is the one that enables
// them.
TableRun::~TableRun() {
    state_.Evaluation.TableRunning = outer_;
    if (outer_) return;
    gear_.fraCompMode.SetEnabled(true);
    gear_.chkUnitsConversion.SetEnabled(true);
    gear_.cmdRigidCompute.SetEnabled(true);
    gear_.cmdFlexibleCompute.SetEnabled(true);
}

std::string ListRowName(frmGear& gear, const ProgramState& state, int row) {
    // With no row selected the computed gear is the one the window shows.
    if (row < 0) return state.CurrentGear.AircraftName;
    return gear.lstLibFile.List(row);
}

void ForEachListRow(frmGear& gear, const std::function<void(int row)>& run) {
    ListBox& list = gear.lstLibFile;
    const int remembered = list.ListIndex();
    // The count is fixed at the start: rows added during the run are not visited, and a list that
    // has become shorter ends the loop at the check below.
    const int count = list.ListCount();
    for (int i = 0; i < count; ++i) {
        // A group chosen at a yield refills the list; its rows are not this table's.
        if (i >= list.ListCount()) break;
        list.SetListIndex(i);
        run(i);
    }
    // With no row selected at the start, the last aircraft stays loaded and selected.
    if (remembered >= 0) list.SetListIndex(remembered);
}

// What tells the two ACN tables apart.
struct ACNTableKind {
    void (*driver)(frmGear&, ProgramState&, Dialogs&);
    // A pointer to member, so one routine can read either result array from the same
    // PavementResults record. Elements 1 to kSubgradeRows are used.
    Array1<Double, 0, 4> PavementResultsRecord::*results;
    const char* firstHeading;
    const char* thirdHeading;
    // The column of the output grid that holds this method's ACN cells.
    int acnColumn;
    bool grossWeightField;  // comma field 3: gross weight, else percent on the main gears
    const char* tableFile;
    const char* commaFile;
};

constexpr ACNTableKind kFlexibleACNTable = {
    &FlexibleACN,
    &PavementResultsRecord::FlexibleACNResult,
    "Results Table 3. Flexible ACN at Indicated Gross Weight and Strength",
    "                            Weight  Main Gear  Pressure   A(15)  B(10)   C(6)   D(3)",
    3,
    false,
    kFlexACNBatchFile,
    kFlexACNBatchCommaFile};

constexpr ACNTableKind kRigidACNTable = {
    &RigidACN,
    &PavementResultsRecord::RigidACNResult,
    "Results Table 3. Rigid ACN at Indicated Gross Weight and Strength",
    "                            Weight  Main Gear  Pressure  A(552) B(295) C(147)  D(74)",
    6,
    true,
    kRigidACNBatchFile,
    kRigidACNBatchCommaFile};

// Copies the results at once, since the next driver run works on the same record. The row is the
// list index counted from 0, while the subgrade index counts from 1.
void RecordACNs(ProgramState& state, const ACNTableKind& kind, int row) {
    const Array1<Double, 0, 4>& acn = state.PavementResults.*kind.results;
    for (int r = 1; r <= kSubgradeRows; ++r) state.Evaluation.ACNValues(row, r) = acn[r];
}

// The result grid's ACN cells in the order A, B, C, D (rows 4 to 1).
std::array<std::string, 4> ACNCellsABCD(frmGear& gear, int column) {
    // Grid row 4 holds subgrade A and row 1 holds D, so the rows are read backwards to match the
    // headings.
    return {gear.grdOutput.TextMatrix(4, column), gear.grdOutput.TextMatrix(3, column),
            gear.grdOutput.TextMatrix(2, column), gear.grdOutput.TextMatrix(1, column)};
}

void AppendACNLines(frmGear& gear, const UiState& ui, const ACNTableKind& kind, int row,
                    std::string& table, std::string& comma) {
    const std::string name = gear.lstLibFile.List(row);
    const std::string grossWeight = gear.grdParms.TextMatrix(ui.RowGrossWeight, 1);
    const std::string percent = gear.grdParms.TextMatrix(ui.RowPcntOnMainGears, 1);
    const std::string pressure = gear.grdParms.TextMatrix(ui.RowTirePressure, 1);
    const std::array<std::string, 4> acn = ACNCellsABCD(gear, kind.acnColumn);
    const std::string number = Format(row + 1, "0");

    // The field widths add up to 3 + 1 + 20 + 10 + 10 + 10 + 9 + 7 + 7 + 7 = 84, the length of the
    // dashed rule under the headings. A changed width needs the headings and the rule changed with
    // it.
    table += RightJustify(3, number) + " " + LeftJustify(20, name) + RightJustify(10, grossWeight) +
             RightJustify(10, percent) + RightJustify(10, pressure) + RightJustify(9, acn[0]) +
             RightJustify(7, acn[1]) + RightJustify(7, acn[2]) + RightJustify(7, acn[3]) + kCrLf;

    // The third field differs by table: the rigid file carries the gross weight and the flexible
    // file the percentage on the main gears. The readable table shows both.
    comma += number + "," + name + "," +
             WholeNumberField(kind.grossWeightField ? grossWeight : percent) + "," +
             WholeNumberField(pressure);
    for (const std::string& cell : acn) comma += "," + PatternField(cell, "0.00");
    comma += kCrLf;
}

void TabulateACN(frmGear& gear, ProgramState& state, Dialogs& dialogs, const ACNTableKind& kind) {
    const TableRun tableRun(gear, state);
    const int count = gear.lstLibFile.ListCount();
    state.Evaluation.ACNValues.Resize(0, count - 1, 1, kSubgradeRows);

    // Without the batch option one aircraft is computed and its ACN values are recorded; no table
    // text is built, no file is written and the stored batch text stays as it was.
    if (!gear.chkBatch.Checked()) {
        kind.driver(gear, state, dialogs);
        const int selected = gear.lstLibFile.ListIndex();
        // The index is read after the run and checked against the count from before it, because
        // ACNValues was sized with that count. With no row selected the index is -1 and nothing is
        // recorded.
        if (selected >= 0 && selected < count) RecordACNs(state, kind, selected);
        return;
    }

    std::string table = std::string(kind.firstHeading) + kCrLf +
                        " No. Aircraft Name          Gross    % GW on     Tire     " + kCrLf +
                        kind.thirdHeading + kCrLf + std::string(84, '-') + kCrLf;
    std::string comma;
    ForEachListRow(gear, [&](int row) {
        kind.driver(gear, state, dialogs);
        RecordACNs(state, kind, row);
        AppendACNLines(gear, state.Ui, kind, row, table, comma);
    });
    // The return value is not needed: the user has been told of a failure by then, and the table
    // is stored for the detail window either way.
    WriteResultFiles(dialogs, state.LibraryFiles.ExternalAircraftFolder,
                     {{kind.tableFile, table}, {kind.commaFile, comma}});
    state.PavementResults.ACNBatchText = table;
    gear.frmACN.SelectCalcMode(kDetailACNBatchOption);
}

}  // namespace

void TabulateFlexibleACN(frmGear& gear, ProgramState& state, Dialogs& dialogs) {
    TabulateACN(gear, state, dialogs, kFlexibleACNTable);
}

void TabulateRigidACN(frmGear& gear, ProgramState& state, Dialogs& dialogs) {
    TabulateACN(gear, state, dialogs, kRigidACNTable);
}

namespace {

std::string UnitsWord(const UnitSystem& units) {
    return units.Metric ? "Metric" : "English";
}

std::string ParmsCell(frmGear& gear, Integer row) {
    return gear.grdParms.TextMatrix(row, 1);
}

// The start of a thickness table line: number, name, gross weight, departures, coverages.
std::string ThicknessLineStart(frmGear& gear, const UiState& ui, int number,
                               const std::string& name, Integer coveragesRow) {
    // These columns take 3 + 2 + 20 + 10 + 10 + 12 = 57 characters, and both thickness headings
    // are laid out on that start. The coverages row is passed in because flexible and rigid
    // coverages stand in different rows of the grid.
    return RightJustify(3, Format(number, "0")) + "  " + LeftJustify(20, name) +
           RightJustify(10, ParmsCell(gear, ui.RowGrossWeight)) +
           RightJustify(10, ParmsCell(gear, ui.RowAnnualDepartures)) +
           RightJustify(12, ParmsCell(gear, coveragesRow));
}

std::string FlexibleThicknessLine(frmGear& gear, const ProgramState& state, int number,
                                  const std::string& name, Double designCBR) {
    // The CBR and the equivalent load come from values and are formatted here, the load with the
    // factor of the display units. The thickness is copied as the output grid shows it.
    const UnitSystem& u = state.Units;
    return ThicknessLineStart(gear, state.Ui, number, name, state.Ui.RowFlexibleCoverages) +
           RightJustify(10, Format(designCBR, "#,##0.000")) +
           RightJustify(
               10, Format(state.PavementResults.FlexibleESWL * u.WeightFactor, u.WeightFormat)) +
           RightJustify(10, gear.grdOutput.TextMatrix(4, 2)) + kCrLf;
}

std::string FlexibleThicknessComma(frmGear& gear, const ProgramState& state, int number,
                                   const std::string& name, Double designCBR) {
    const UiState& ui = state.Ui;
    return Format(number, "0") + "," + name + "," +
           WholeNumberField(ParmsCell(gear, ui.RowGrossWeight)) + "," +
           PatternField(ParmsCell(gear, ui.RowAnnualDepartures), "0") + "," +
           PatternField(ParmsCell(gear, ui.RowFlexibleCoverages), "0") + "," +
           Format(designCBR, "0.000") + "," +
           Format(state.PavementResults.FlexibleESWL * state.Units.WeightFactor, "0") + "," +
           TrimmedField(gear.grdOutput.TextMatrix(4, 2)) + kCrLf;
}

// Without the RRS column and without a line end.
std::string RigidThicknessLine(frmGear& gear, const ProgramState& state, int number,
                               const std::string& name, Double designK) {
    const UnitSystem& u = state.Units;
    return ThicknessLineStart(gear, state.Ui, number, name, state.Ui.RowRigidCoverages) +
           RightJustify(11, Format(designK * u.ModulusFactor, u.ModulusFormat)) +
           RightJustify(12, gear.grdOutput.TextMatrix(4, 5));
}

std::string RigidThicknessComma(frmGear& gear, const ProgramState& state, int number,
                                const std::string& name, Double designK) {
    const UiState& ui = state.Ui;
    return Format(number, "0") + "," + name + "," +
           WholeNumberField(ParmsCell(gear, ui.RowGrossWeight)) + "," +
           WholeNumberField(ParmsCell(gear, ui.RowAnnualDepartures)) + "," +
           WholeNumberField(ParmsCell(gear, ui.RowRigidCoverages)) + "," +
           Format(designK * state.Units.ModulusFactor, "0.0") + "," +
           TrimmedField(gear.grdOutput.TextMatrix(4, 5)) + kCrLf;
}

// Radius of relative stiffness of the designed slab [in]: concrete modulus 4,000,000 psi,
// Poisson's ratio 0.15 (11.73 = 12 x (1 - 0.15^2)).
Double DesignedStiffnessRadius(Double thickness, Double k) {
    // No slab designed (a stress mode, a stopped design): no radius.
    if (thickness <= 0 || k <= 0) return 0;
    // The result is the fourth root of E * h^3 / (12 * (1 - 0.15^2) * k). A 12 in slab on k = 200
    // gives 1728 * 4000000 / 2346, about 2946000, and a radius of about 41.4 in.
    return Pow(Div(thickness * thickness * thickness * 4000000.0, k * 11.73), 0.25);
}

// The text is stored before the option is selected, so that whatever the selection displays can
// already draw on the new table.
void KeepThicknessText(frmGear& gear, ProgramState& state, const std::string& table) {
    state.PavementResults.ThicknessText = table;
    gear.frmACN.SelectCalcMode(kDetailThicknessOption);
}

}  // namespace

void TabulateFlexibleThickness(frmGear& gear, ProgramState& state, Dialogs& dialogs) {
    EvaluationParametersRecord& ev = state.EvaluationParameters;
    const Double designCBR = ev.SubgradeCBR;
    // Zero stands for no value entered. The check comes before TableRun, so a refused call neither
    // locks the controls nor replaces the last table.
    if (designCBR == 0) {
        dialogs.Message(std::string("Please click on the CBR title cell") + kCrLf +
                            "in the output grid and enter a CBR value.",
                        "Input CBR Value Required");
        return;
    }
    const TableRun tableRun(gear, state);
    std::string table =
        "  Flexible Pavement Thickness Design by the CBR Method - Units are " +
        UnitsWord(state.Units) + kCrLf +
        " No.     Aircraft Name     Gross Wt.  Ann. Deps.  Coverages    CBR      ESWL  "
        "Des. Thickness" +
        kCrLf;
    // Designs that found alpha at 0 or less, told of once at the end.
    int tooFewCoverages = 0;
    // Called after the table is stored, so a whole batch raises one box instead of one for each
    // aircraft. The batch passes its count; a single design passes 0.
    const auto tellTooFewCoverages = [&] {
        if (tooFewCoverages == 0) return;
        dialogs.Message(TooFewCoveragesText(gear.chkBatch.Checked() ? tooFewCoverages : 0),
                        kTooFewCoveragesTitle);
    };
    if (!gear.chkBatch.Checked()) {
        FlexibleACN(gear, state, dialogs);
        if (state.FlexibleRunData.AlphaOutOfRange) ++tooFewCoverages;
        table += FlexibleThicknessLine(
            gear, state, 1, ListRowName(gear, state, gear.lstLibFile.ListIndex()), designCBR);
        KeepThicknessText(gear, state, table);
        tellTooFewCoverages();
        return;
    }
    std::string comma;
    ForEachListRow(gear, [&](int row) {
        // The design value read at the start is put back before each run, so all rows are designed
        // at one CBR whatever the selection of a row or the run before left in the record. The
        // lines print the same value.
        ev.SubgradeCBR = designCBR;
        FlexibleACN(gear, state, dialogs);
        if (state.FlexibleRunData.AlphaOutOfRange) ++tooFewCoverages;
        const std::string name = gear.lstLibFile.List(row);
        table += FlexibleThicknessLine(gear, state, row + 1, name, designCBR);
        comma += FlexibleThicknessComma(gear, state, row + 1, name, designCBR);
    });
    WriteResultFiles(dialogs, state.LibraryFiles.ExternalAircraftFolder,
                     {{kFlexThicknessBatchFile, table}, {kFlexThicknessBatchCommaFile, comma}});
    KeepThicknessText(gear, state, table);
    tellTooFewCoverages();
}

void TabulateRigidThickness(frmGear& gear, ProgramState& state, Dialogs& dialogs) {
    // Entered while a rigid run goes on: the edge-stress design stops on the cleared mark.
    if (gear.cmdRigidCompute.Caption() == kStopRigidCaption) {
        state.RunControl.RigidComputing = false;
        return;
    }
    EvaluationParametersRecord& ev = state.EvaluationParameters;
    const Double designK = ev.SubgradeK;
    if (designK == 0) {
        dialogs.Message(std::string("Please click on the k Value title cell") + kCrLf +
                            "in the output grid and enter a k value.",
                        "Input k Value Required");
        return;
    }
    const TableRun tableRun(gear, state);
    // The title follows the design method in force. The column heading is left without a line end,
    // since the single table still adds the RRS column and the batch table closes the line as it
    // is.
    std::string table =
        std::string(state.ComputationModes.PCAThicknessDesign
                        ? "  Rigid Pavement Thickness Design by the PCA Interior Stress Method - "
                          "Units are "
                        : "  Rigid Pavement Thickness Design by the AC PV-2209/2210 Edge Stress "
                          "Method - Units are ") +
        UnitsWord(state.Units) + kCrLf +
        " No.     Aircraft Name     Gross Wt.  Ann. Deps.  Coverages   k Value  Des. Thickness";
    if (!gear.chkBatch.Checked()) {
        RigidACN(gear, state, dialogs);
        const UnitSystem& u = state.Units;
        // The radius is computed in inches from the result record and converted when printed, so
        // it does not depend on the rounding of the grid cell. A run that designed no slab prints
        // a radius of 0.
        const Double rrs =
            DesignedStiffnessRadius(state.PavementResults.RigidThicknessResult[1], designK);
        table +=
            std::string("   RRS") + kCrLf +
            RigidThicknessLine(gear, state, 1,
                               ListRowName(gear, state, gear.lstLibFile.ListIndex()), designK) +
            RightJustify(12, Format(rrs * u.LengthFactor, u.LengthFormat)) + kCrLf;
        KeepThicknessText(gear, state, table);
        return;
    }
    table += kCrLf;
    std::string comma;
    ForEachListRow(gear, [&](int row) {
        // As with the CBR, k is reset for each aircraft so that the whole table rests on the value
        // read at the start.
        ev.SubgradeK = designK;
        RigidACN(gear, state, dialogs);
        const std::string name = gear.lstLibFile.List(row);
        // The rigid line comes without a line end because the single table appends the radius to
        // it; the comma line already brings its own.
        table += RigidThicknessLine(gear, state, row + 1, name, designK) + kCrLf;
        comma += RigidThicknessComma(gear, state, row + 1, name, designK);
    });
    WriteResultFiles(dialogs, state.LibraryFiles.ExternalAircraftFolder,
                     {{kRigidThicknessBatchFile, table}, {kRigidThicknessBatchCommaFile, comma}});
    KeepThicknessText(gear, state, table);
}

}  // namespace torvel
