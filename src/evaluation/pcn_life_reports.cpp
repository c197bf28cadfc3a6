/*
 * Turns the results of a finished Life or PCN run into fixed-width text, writes it to files and
 * keeps a copy in state.PavementResults. Both writers collect their lines in a Report, which
 * converts pounds, inches and psi to the chosen units. Table rows mix two sources: the run's
 * arrays, read by row index, and the current gear and evaluation parameters, which follow the
 * selected list row. Tables that need the second source move the list selection, and the writers
 * put it back. The PCN report depends on call order, since early steps store the subgrade category
 * and aircraft names that later tables read.
 */
#include "evaluation/pcn_life_reports.h"

#include <QDate>
#include <QLocale>
#include <QString>

#include <filesystem>

#include "support/text_format.h"
#include "evaluation/batch_tables.h"
#include "evaluation/compute_drivers.h"
#include "model/computation_modes.h"
#include "support/format.h"
#include "support/text_file.h"
#include "ui/main_window.h"

namespace torvel {

namespace {

// A field that was not computed.
constexpr const char* kNotComputed = "-";

// Holds references only, so the gear, state and run must outlive it. Units are looked up at each
// call, not stored when the report is started.
struct Report {
    frmGear& gear;
    ProgramState& state;
    PCNLifeRun& run;
    std::string text;

    void Line(const std::string& line = {}) { text += line + kCrLf; }
    const UnitSystem& U() const { return state.Units; }
    std::string Length(Double in) const { return Format(U().LengthFactor * in, U().LengthFormat); }
    std::string Weight(Double lb) const { return Format(U().WeightFactor * lb, U().WeightFormat); }
    std::string Pressure(Double psi) const {
        return Format(U().PressureFactor * psi, U().PressureFormat);
    }
    // The value comes from the current evaluation parameters and not from the run's arrays, so a
    // table must select the row before it calls this.
    Double LoadedCoverages() const {
        const EvaluationParametersRecord& ev = state.EvaluationParameters;
        return run.Flexible ? ev.FlexibleCoverages : ev.RigidCoverages;
    }
    // Gates the allowable gross weight and the PCN. A row with either flag set has no usable value
    // in those result arrays, and the tables then show a dash or an empty field.
    bool Computed(int i) const {
        return !run.CoverageSumOverflow[i] && !run.NoAllowableGrossWeight[i];
    }
};

// The slash gives the path the same form as ExternalAircraftFolder, to which a file name is joined
// without a separator. The folder is the one current at the time of the call.
std::string WorkingFolder() {
    return std::filesystem::current_path().string() + "/";
}

std::string LibraryFilePath(const ProgramState& state) {
    return state.LibraryFiles.ExternalAircraftFolder + state.LibraryFiles.ExternalAircraftFileName;
}

// With pcn set, the category letter is looked up by run.SubgradeCategoryCode, so that code must be
// stored beforehand. The Life report passes false and can leave the code at 0.
void HeadLines(Report& r, const std::string& fileName, bool pcn) {
    const EvaluationParametersRecord& ev = r.state.EvaluationParameters;
    const std::string category = pcn ? std::string(" (Subgrade Category is ") +
                                           kCategoryLetter[r.run.SubgradeCategoryCode] + ")"
                                     : std::string();
    r.Line("This file name = " + fileName);
    r.Line("Library file name = " + LibraryFilePath(r.state) + ".Ext");
    r.Line();
    const std::string thickness =
        "               Evaluation pavement thickness = " + r.Length(ev.EvaluationThickness) + " " +
        r.U().LengthUnit;
    // The flexible heading ends inside this branch; the modulus, flexural strength and design
    // method lines below belong to rigid pavement.
    if (r.run.Flexible) {
        r.Line("Evaluation pavement type is flexible and design procedure is CBR");
        r.Line("Alpha Values are those approved by the ICAO in 2007.");
        r.Line();
        r.Line("                                         CBR = " + Format(ev.SubgradeCBR, "0.00") +
               category);
        r.Line(thickness);
        return;
    }
    const std::string edge = " the AC PV-2209/2210 edge stress design method.";
    const std::string pca = " the PCA interior stress design method.";
    r.Line("Evaluation pavement type is rigid");
    // Two separate check boxes decide the methods, so one report can name the PCA method for the
    // equivalent coverages and the edge stress method for the gross weight.
    r.Line("Equivalent coverages computed with" +
           (r.gear.chkPCAThicknessDesign.Checked() ? pca : edge));
    r.Line("Maximum gross weight computed with" +
           (r.gear.chkPCAforGrossWeight.Checked() ? pca : edge));
    r.Line();
    r.Line("                                     k Value = " +
           Format(r.U().ModulusFactor * ev.SubgradeK, r.U().ModulusFormat) + " " +
           r.U().ModulusUnit + category);
    r.Line("                           flexural strength = " + r.Pressure(ev.ConcreteFlexStrength) +
           " " + r.U().PressureUnit);
    r.Line(thickness);
}

std::string PavementWord(const PCNLifeRun& run) {
    return run.Flexible ? "Flexible " : "Rigid ";
}

void WriteFile(Dialogs& dialogs, const std::string& folder, const std::string& name,
               const std::string& text) {
    WriteResultFiles(dialogs, folder, {{name, text}});
}

}  // namespace

std::string LifeTableCoverages(Double c) {
    return c < 10000000 ? Format(c, "#,##0") : Format(c, "#,###,##0.0E+000");
}

// The limit is one lower than in LifeTableCoverages: 9,999,999 appears in exponent form here but
// in plain digits in the table.
std::string LifeStatusCoverages(Double c) {
    return c < 9999999 ? Format(c, "#,##0") : Format(c, "#,###,###,###,##0.0E+000");
}

// A slash would act as a folder separator in the file name, and Windows does not allow a colon
// there, hence the "-" and ";". A time of 14:05:09 becomes "14;05;09". The stamp resolves to one
// second, so two reports of the same kind and pavement type within that second get the same name.
std::string ResultFileStamp(const DateTime& now) {
    const QDate date(now.year, now.month, now.day);
    QString shortDate = QLocale().toString(date, QLocale::ShortFormat);
    shortDate.replace('/', '-');
    return shortDate.toStdString() + " " + Format(now.hour, "00") + ";" + Format(now.minute, "00") +
           ";" + Format(now.second, "00");
}

void WriteLifeReport(frmGear& gear, ProgramState& state, Dialogs& dialogs, PCNLifeRun& run,
                     const Clock& clock) {
    Report r{gear, state, run, {}};
    const std::string fileName =
        "Life Results " + PavementWord(run) + ResultFileStamp(clock.Now()) + ".txt";
    HeadLines(r, fileName, false);
    r.Line();
    r.Line("Results Table: Life Computations");
    r.Line(
        "                             Gross   Percent    Tire     Annual    PV      20-yr    "
        "Life        Coverages");
    r.Line(
        " No.  Aircraft Name          Weight  Gross Wt   Press     Deps    Thick  Coverages  "
        "Thick   to Failure (Life)");
    r.Line(std::string(106, '-'));
    const CurrentGearRecord& current = state.CurrentGear;
    const EvaluationParametersRecord& ev = state.EvaluationParameters;
    // Both bounds are inclusive, and the initial range of 0 to -1 yields no rows.
    for (int i = run.EvaluatedFirst; i <= run.EvaluatedLast; ++i) {
        // Selecting the row has to come first: gross weight, percent on gears, tire pressure,
        // departures and coverages are read from the current gear and parameters, while
        // thicknesses and coverages to failure are read from the run by i.
        gear.lstLibFile.SetListIndex(i);
        r.Line(RightJustify(3, Format(i + 1, "0")) + "  " +
               LeftJustify(21, gear.lstLibFile.List(i)) +
               RightJustify(9, r.Weight(current.GrossWeight)) +
               RightJustify(8, Format(current.PcntOnMainGears, "0.00")) +
               RightJustify(10, r.Pressure(current.TirePressure)) +
               RightJustify(10, Format(ev.AnnualDepartures, "#,###,##0")) +
               RightJustify(8, r.Length(run.TwentyYearThickness[i])) +
               RightJustify(10, Format(r.LoadedCoverages(), "#,###,##0")) +
               RightJustify(8, r.Length(run.LifeThickness[i])) +
               RightJustify(19, LifeTableCoverages(run.CoveragesToFailure[i])));
    }
    // The loop leaves the last evaluated row selected, so the starting row is selected again; the
    // status line below reports that same row.
    gear.lstLibFile.SetListIndex(run.StartRow);
    if (!gear.chkBatch.Checked()) {
        const Double c = run.CoveragesToFailure[run.StartRow];
        gear.lblMessage.SetCaption(
            std::string("Covs to Failure = ") + kCrLf +
            (c < 9999999 ? Format(c, "#,##0") : Format(c, "#,###,###,###,##0.0E+000")));
    }
    WriteFile(dialogs, WorkingFolder(), fileName, r.text);
    // The text is stored before the detail window is switched to the Life option, so the new
    // report is already in place at the switch.
    state.PavementResults.LifeText = r.text;
    gear.frmACN.SelectCalcMode(kDetailLifeOption);
}

namespace {

void PCNHead(Report& r) {
    const EvaluationParametersRecord& ev = r.state.EvaluationParameters;
    const Double ratio = ev.PassToTrafficCycle;
    // The comparison is exact while the printed ratio has two decimals: a ratio of 2.001 is
    // printed as "2.00 (non-standard)".
    const bool standard = ratio == 1 || ratio == 2 || ratio == 3;
    r.Line("         Pass to Traffic Cycle (PtoTC) Ratio = " + Format(ratio, "0.00") +
           (standard ? "" : " (non-standard)"));
    if (!r.run.Flexible) r.Line();
    r.Line("           Maximum number of wheels per gear = " + Format(r.run.MaxWheelsPerGear, "0"));
    r.Line("        Maximum number of gears per aircraft = " +
           Format(r.run.MaxGearsPerAircraft, "0"));
    r.Line();
    // The reference section advice concerns flexible pavement only, so the rigid heading ends
    // here.
    if (!r.run.Flexible) return;
    const bool metric = r.U().Metric;
    // The widest gear in the whole run decides the section: 2 wheels give 3 and 6 inches, 4 or
    // more give 5 and 8 inches. The metric amounts are fixed rounded texts and do not pass through
    // LengthFactor.
    if (r.run.MaxWheelsPerGear < 4) {
        r.Line(
            "No aircraft have 4 or more wheels per gear.  The KTA recommends a reference "
            "section assuming");
        r.Line(metric ? "76 mm of HMA and 152 mm of crushed aggregate for equivalent thickness "
                        "calculations."
                      : "3 inches of HMA and 6 inches of crushed aggregate for equivalent "
                        "thickness calculations.");
    } else {
        r.Line(
            "At least one aircraft has 4 or more wheels per gear.  The KTA recommends a "
            "reference section assuming");
        r.Line(metric ? "127 mm of HMA and 203 mm of crushed aggregate for equivalent thickness "
                        "calculations."
                      : "5 inches of HMA and 8 inches of crushed aggregate for equivalent "
                        "thickness calculations.");
    }
    r.Line();
}

// Besides writing its rows, this stores the aircraft names in the run for Tables 2, 2a and 4, so
// it must run before them. It covers the whole list, not just the candidates, and leaves the last
// row selected; the caller restores the selection.
void TableOne(Report& r) {
    const bool flexible = r.run.Flexible;
    r.Line("Results Table 1. Input Traffic Data");
    r.Line(flexible
               ? "                            Gross   Percent    Tire     Annual      20-yr     PV"
               : "                           Gross   Percent    Tire     Annual      20-yr     PV");
    r.Line(
        flexible
            ? " No.  Aircraft Name         Weight  Gross Wt   Press     Deps     Coverages  Thick"
            : " No. Aircraft Name         Weight  Gross Wt   Press     Deps     Coverages  Thick");
    r.Line(std::string(81, '-'));
    const CurrentGearRecord& current = r.state.CurrentGear;
    const EvaluationParametersRecord& ev = r.state.EvaluationParameters;
    const int n = r.gear.lstLibFile.ListCount();
    for (int i = 0; i <= n - 1; ++i) {
        r.gear.lstLibFile.SetListIndex(i);
        r.run.AircraftNames[i] = r.gear.lstLibFile.List(i);
        r.Line(RightJustify(3, Format(i + 1, "0")) + "  " +
               LeftJustify(20, r.run.AircraftNames[i]) +
               RightJustify(flexible ? 10 : 9, r.Weight(current.GrossWeight)) +
               RightJustify(7, Format(current.PcntOnMainGears, "0.00")) +
               RightJustify(10, r.Pressure(current.TirePressure)) +
               RightJustify(10, Format(ev.AnnualDepartures, "#,###,##0")) +
               RightJustify(12, Format(r.LoadedCoverages(), "#,###,##0")) +
               RightJustify(8, r.Length(r.run.TwentyYearThickness[i])));
    }
}

// The category is the subgrade code, 1 to 4 for D to A, used as the second index of PCNValues.
std::string PCNField(const Report& r, int i, int category) {
    if (!r.Computed(i)) return kNotComputed;
    return Format(r.state.Evaluation.PCNValues(i, category), "#,###,##0.0");
}

void TableTwo(Report& r) {
    const EvaluationState& ev = r.state.Evaluation;
    r.Line("Results Table 2. PCN Values");
    r.Line("                          Critical        Thickness      Maximum    ");
    r.Line(
        "                       Aircraft Total     for Total     Allowable       PCN at "
        "Indicated Code");
    r.Line(r.run.Flexible ? " No. Aircraft Name       Equiv. Covs.    Equiv. Covs.  Gross Weight  "
                            "  A(15)  B(10)  C(6)   D(3)    CDF"
                          : " No. Aircraft Name       Equiv. Covs.    Equiv. Covs.  Gross Weight  "
                            " A(552) B(295) C(147) D(74)    CDF");
    // The rule matches the sum of the field widths below: 3 + 2 + 20 + 11 + 13 + 16 + 10 + 7 + 7 +
    // 7 + 9 = 105. A changed column needs the same change here and in the headings.
    r.Line(std::string(105, '-'));
    for (int i = r.run.CandidateFirst; i <= r.run.CandidateLast; ++i) {
        const Double total = ev.TotalEquivalentCoverages[i];
        const bool overflow = r.run.CoverageSumOverflow[i] != 0;
        // An overflowed sum and a large valid one look alike in this column, but only the overflow
        // also blanks the thickness, gross weight and PCN. A total of 6,000,000 shows ">5,000,000"
        // and keeps its other results.
        const std::string totalText =
            overflow || total > 5000000 ? ">5,000,000" : Format(total, "#,###,##0");
        // The PCN fields run from code 4 down to 1 because the headings go from A to D. The last
        // field is the aircraft's own share of its life: 5,000 twenty-year coverages against
        // 20,000 to failure give 0.2500.
        r.Line(RightJustify(3, Format(i + 1, "0")) + "  " +
               LeftJustify(20, r.run.AircraftNames[i]) + RightJustify(11, totalText) +
               RightJustify(13, overflow ? kNotComputed : r.Length(r.run.CDFThickness[i])) +
               RightJustify(
                   16, r.Computed(i) ? r.Weight(ev.MaxAllowableGrossWeight[i]) : kNotComputed) +
               RightJustify(10, PCNField(r, i, 4)) + RightJustify(7, PCNField(r, i, 3)) +
               RightJustify(7, PCNField(r, i, 2)) + RightJustify(7, PCNField(r, i, 1)) +
               RightJustify(9, Format(r.run.TwentyYearCoverages[i] / r.run.CoveragesToFailure[i],
                                      "0.0000")));
    }
}

void NoteAndTableTwoA(Report& r) {
    const Double limit = 0.99 * r.state.EvaluationParameters.EvaluationThickness;
    const int n = r.gear.lstLibFile.ListCount();
    for (int i = 0; i <= n - 1; ++i) {
        // One aircraft at or above the limit suppresses the note and Table 2a altogether. For an
        // evaluation thickness of 20 in the limit is 19.8 in, so a single life thickness of 19.9
        // in is enough. The negated test also returns for a thickness that is not a number.
        if (!(r.run.LifeThickness[i] < limit)) return;
    }
    r.Line();
    for (const char* line :
         {"When computing the numbers of coverages to failure, the coverages for none",
          "of the aircraft converged at a pavement thickness greater than 99 percent of",
          "the evaluation thickness. This means that the life of the pavement is unlimited",
          "and the pavement is very strong in relation to the aircraft loading. The",
          "relative aircraft load evaluations are also unreliable. Consider reviewing",
          "the procedures used to determine the evaluation thickness and the strength",
          "of the support. The thicknesses for unlimited operations of each of the",
          "aircraft are as follows."}) {
        r.Line(line);
    }
    r.Line();
    r.Line("Results Table 2a. Thicknesses for Unlimited Operations");
    for (int i = 0; i <= n - 1; ++i) {
        r.Line(LeftJustify(20, r.run.AircraftNames[i]) +
               RightJustify(13, r.Length(r.run.LifeThickness[i])));
    }
}

// Takes its inputs from the run's arrays and not from the current gear, so it does not touch the
// list selection. ACN and PCN are given for the run's own subgrade category alone, where Table 2
// shows the PCN for all four.
std::string TableFour(const Report& r) {
    const UnitSystem& u = r.U();
    const EvaluationParametersRecord& ev = r.state.EvaluationParameters;
    const EvaluationState& results = r.state.Evaluation;
    const int code = r.run.SubgradeCategoryCode;
    std::string table = std::string(
                            "Num,Plane,GWin,ACNin,ADin,PVt,COV20yr,COVtoF,CDFt,GWcdf,"
                            "PCNcdf,EVALt,SUBcode,KorCBR,PtoTC,FlexOrRig") +
                        kCrLf;
    for (int i = r.run.CandidateFirst; i <= r.run.CandidateLast; ++i) {
        const bool computed = r.Computed(i);
        // A value that was not computed becomes an empty field between its commas, so each row
        // keeps the 16 columns of the heading. An overflow empties CDFt, GWcdf and PCNcdf; a
        // missing allowable gross weight empties just the last two.
        table += Format(i + 1, "0") + "," + r.run.AircraftNames[i] + "," +
                 Format(u.WeightFactor * r.run.LoadedGrossWeight[i], "0.000") + "," +
                 Format(results.ACNValues(i, code), "0.0") + "," +
                 Format(r.run.LoadedDepartures[i], "0") + "," +
                 Format(u.LengthFactor * r.run.TwentyYearThickness[i], "0.00") + "," +
                 Format(r.run.TwentyYearCoverages[i], "0.00000E+000") + "," +
                 Format(r.run.CoveragesToFailure[i], "0.00000E+000") + "," +
                 (r.run.CoverageSumOverflow[i]
                      ? std::string()
                      : Format(u.LengthFactor * r.run.CDFThickness[i], "0.00")) +
                 "," +
                 (computed ? Format(u.WeightFactor * results.MaxAllowableGrossWeight[i], "0.000")
                           : std::string()) +
                 "," + (computed ? Format(results.PCNValues(i, code), "0.0") : std::string()) +
                 "," + Format(u.LengthFactor * ev.EvaluationThickness, "0.0") + "," +
                 kCategoryLetter[code] + "," +
                 Format(r.run.Flexible ? ev.SubgradeCBR : u.ModulusFactor * ev.SubgradeK, "0.00") +
                 "," + Format(ev.PassToTrafficCycle, "0.00") + "," + (r.run.Flexible ? "F" : "R") +
                 kCrLf;
    }
    return table;
}

}  // namespace

void WritePCNReport(frmGear& gear, ProgramState& state, Dialogs& dialogs, PCNLifeRun& run,
                    const Clock& clock) {
    const EvaluationParametersRecord& ev = state.EvaluationParameters;
    // Set before HeadLines, which prints the category letter, and used again by TableFour to pick
    // the ACN and PCN columns.
    run.SubgradeCategoryCode = static_cast<Integer>(run.Flexible ? CBRCategoryRow(ev.SubgradeCBR)
                                                                 : KCategoryRow(ev.SubgradeK));
    Report r{gear, state, run, {}};
    const std::string fileName =
        "PCN Results " + PavementWord(run) + ResultFileStamp(clock.Now()) + ".txt";
    HeadLines(r, fileName, true);
    PCNHead(r);
    // TableOne walks the selection through the list, so the present row is remembered here and
    // selected again after it.
    const int firstRow = gear.lstLibFile.ListIndex();
    TableOne(r);
    r.Line();
    gear.lstLibFile.SetListIndex(firstRow);
    TableTwo(r);
    NoteAndTableTwoA(r);

    // Table 1 must be finished before this switch, because in ACN mode a library entry is loaded
    // without its annual departures. The tabulation leaves its text in ACNBatchText, which is
    // appended below.
    gear.optCalcMode.Choose(kModeACN);
    if (run.Flexible) {
        TabulateFlexibleACN(gear, state, dialogs);
    } else {
        TabulateRigidACN(gear, state, dialogs);
    }
    r.Line();
    r.text += state.PavementResults.ACNBatchText;

    // The mode ends on PCN whatever it was before the call.
    gear.optCalcMode.Choose(kModePCN);
    WriteFile(dialogs, WorkingFolder(), fileName, r.text);
    state.PavementResults.PCNText = r.text;
    gear.frmACN.SelectCalcMode(kDetailPCNOption);

    const std::string table = TableFour(r);
    // The clock is read a second time, so this stamp can be later than the one in the PCN report's
    // name. The file goes to the external library's folder, not the working folder.
    const std::string summaryName = state.LibraryFiles.ExternalAircraftFileName +
                                    " - Summary Results " + ResultFileStamp(clock.Now()) + ".txt";
    WriteFile(dialogs, state.LibraryFiles.ExternalAircraftFolder, summaryName, table);
    // Table 4 is added only after the PCN file is written, so it appears in PCNText and in the
    // summary file but not in the PCN file.
    state.PavementResults.PCNText = state.PavementResults.PCNText + kCrLf +
                                    "Results Table 4. Summary Output for Copy and Paste Into the "
                                    "Support Spread Sheet" +
                                    kCrLf + table;
}

}  // namespace torvel
