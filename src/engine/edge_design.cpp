/*
 * Decides how an aircraft gear is presented to the edge stress calculation, searches for the slab
 * thickness that gives an allowed stress, and writes the text report. ClassifyEdgeGear loads the
 * library entry's layout into state.EdgeStress.Layout, lets the wheel classifiers overwrite it
 * where needed, and sets UseH51. FillH51Input turns that layout into the H51 record, so it has to
 * run after the classification. SolveThicknessForStress then varies only the thickness, through
 * ComputeEdgeStressAtThickness. The report reads results already stored in the state.
 */
#include <cmath>
#include <string>

#include "engine/edge_stress.h"
#include "support/format.h"
#include "support/runtime_error.h"
#include "support/text_format.h"

namespace torvel {

namespace {

// Bounds the search should the half-step never fall to the tolerance. Ten halvings already divide
// it by 1024.
constexpr int kSolveMaxSteps = 200;

// Letters whose library layout FillH51Input can use directly; each has a branch there. "N" also
// has a branch but is not listed, so an entry with that letter goes through the wheel classifier.
bool TakenWithoutClassification(const std::string& letter) {
    for (const char* standard : {"B", "A", "D", "Y", "E", "F", "H", "J", "X"}) {
        if (letter == standard) return true;
    }
    return false;
}

// Largest of |v(i) - v(j)| over the six pairs of wheels 1 to 4; a later pair wins only when
// strictly larger.
Single LargestPairSpread(const Array1<Single, 0, kMaxGearTires>& v) {
    Single largest = 0;
    for (int i = 1; i <= 3; ++i) {
        for (int j = i + 1; j <= 4; ++j) {
            const Single d = std::fabs(v[i] - v[j]);
            if (d > largest) largest = d;
        }
    }
    return largest;
}

// WheelX runs along the gear and WheelY across it, while in the layout TX is across and TY along.
// Equal spreads count as "E". FillH51Input reads TT for "D" and the two TY values for "E", so only
// those are replaced.
void ClassifyTwoWheels(ProgramState& state) {
    const CurrentGearRecord& gear = state.CurrentGear;
    EdgeGearLayout& lay = state.EdgeStress.Layout;
    const Single dX = std::fabs(gear.WheelX[2] - gear.WheelX[1]);
    const Single dY = std::fabs(gear.WheelY[2] - gear.WheelY[1]);
    if (dY > dX) {
        lay.GearLetter = "D";
        lay.TT = dY;
    } else {
        lay.GearLetter = "E";
        lay.TY[2] = gear.WheelX[2];
        lay.TY[1] = gear.WheelX[1];
    }
}

// Three axles span two spacings, so B is half the largest distance from wheel 1, which is taken to
// stand on an end axle. With WheelX at 0, 57 and 114, B is 57. The spread across comes from wheels
// 1 to 4 alone.
bool ClassifySixWheels(ProgramState& state) {
    const CurrentGearRecord& gear = state.CurrentGear;
    EdgeGearLayout& lay = state.EdgeStress.Layout;
    Single largest = 0;
    for (int j = 2; j <= 6; ++j) {
        const Single d = std::fabs(gear.WheelX[j] - gear.WheelX[1]);
        if (d > largest) largest = d;
    }
    lay.B = largest / 2;
    lay.TT = LargestPairSpread(gear.WheelY);
    const bool standard = lay.B > 2 && lay.TT > 1;
    lay.GearLetter = standard ? "N" : "";
    return standard;
}

// Four wheels on one transverse line: the pair furthest apart is outer, the other two inner.
void ClassifyFourAbreast(ProgramState& state) {
    const CurrentGearRecord& gear = state.CurrentGear;
    EdgeGearLayout& lay = state.EdgeStress.Layout;
    Single outer = 0;
    int outerA = 0, outerB = 0;
    for (int i = 1; i <= 3; ++i) {
        for (int j = i + 1; j <= 4; ++j) {
            const Single d = std::fabs(gear.WheelY[i] - gear.WheelY[j]);
            if (d > outer) {
                outer = d;
                outerA = i;
                outerB = j;
            }
        }
    }
    Single inner = 0;
    // outerA stays 0 when all four wheels share one WheelY; inner then stays 0 too.
    if (outerA != 0) {
        int first = 0, second = 0;
        for (int i = 1; i <= 4; ++i) {
            if (i == outerA || i == outerB) continue;
            (first == 0 ? first : second) = i;
        }
        inner = std::fabs(gear.WheelY[first] - gear.WheelY[second]);
    }
    // These slots are the ones FillH51Input subtracts. WheelY of -60, -20, 20 and 60 gives outer
    // 120 and inner 40, so TX[2] to TX[4] become -20, 20 and 60, and both spacings come out as 40.
    lay.TX[3] = inner / 2;
    lay.TX[2] = -inner / 2;
    lay.TX[4] = outer / 2;
    lay.GearLetter = "Y";
}

bool ClassifyFourWheels(ProgramState& state) {
    const CurrentGearRecord& gear = state.CurrentGear;
    EdgeGearLayout& lay = state.EdgeStress.Layout;
    lay.B = LargestPairSpread(gear.WheelX);
    lay.TT = LargestPairSpread(gear.WheelY);
    if (lay.B > 1 && lay.TT > 1) {
        lay.GearLetter = "F";
        return true;
    }
    // A spread along the gear that did not pass as "F" is refused: four wheels in one file, with B
    // 180 and TT 0, end here. Only a B of exactly 0 counts as four abreast.
    if (lay.B != 0) {
        lay.GearLetter = "";
        return false;
    }
    ClassifyFourAbreast(state);
    return true;
}

bool ClassifyByWheelCount(ProgramState& state) {
    const bool symmetric = state.CurrentGear.GearSymmetry == 1;
    // A gear that is not symmetric is switched on 0 and so falls to the default, which leaves the
    // layout as loaded.
    switch (symmetric ? state.CurrentGear.NTires : 0) {
        case 2:
            ClassifyTwoWheels(state);
            return true;
        case 6:
            return ClassifySixWheels(state);
        case 4:
            return ClassifyFourWheels(state);
        default:
            return false;
    }
}

}  // namespace

EdgeGearLayout EdgeLayoutOfEntry(const AircraftLibraryRecord& lib, int e) {
    EdgeGearLayout lay;
    lay.GearLetter = lib.LibGearLetter[e];
    lay.TT = lib.LibTT[e];
    lay.B = lib.LibB[e];
    for (int i = 1; i <= kEdgeLayoutTires; ++i) {
        lay.TX[i] = lib.LibTX(e, i);
        lay.TY[i] = lib.LibTY(e, i);
    }
    return lay;
}

bool GearDiffersFromLibrary(const ProgramState& state) {
    const CurrentGearRecord& gear = state.CurrentGear;
    const AircraftLibraryRecord& lib = state.AircraftLibrary;
    const int e = gear.CurrentLibIndex;
    bool differs = gear.NTires != lib.LibNTires[e];
    for (int i = 1; i <= gear.NTires; ++i) {
        // The entry holds at most 24 tires; a wheel beyond them is a difference.
        if (i > kMaxLibraryTires) return true;
        // The axes are crossed on purpose: the library's TY is along the gear, as WheelX is. The
        // comparison is exact, so the smallest edit of a coordinate counts as a difference.
        if (gear.WheelX[i] != lib.LibTY(e, i) || gear.WheelY[i] != lib.LibTX(e, i)) {
            differs = true;
        }
    }
    return differs;
}

void ClassifyEdgeGear(ProgramState& state, int group) {
    const int e = state.CurrentGear.CurrentLibIndex;
    const AircraftLibraryRecord& lib = state.AircraftLibrary;
    // Loaded before any classification, because the classifiers replace only some fields and the
    // rest must come from this entry.
    state.EdgeStress.Layout = EdgeLayoutOfEntry(lib, e);
    bool& useH51 = state.EdgeStress.UseH51;
    // The flag is only ever raised here; one set earlier stays set even if the wheels match the
    // entry again.
    if (GearDiffersFromLibrary(state)) state.GearModified = true;
    const Integer symmetry = state.CurrentGear.GearSymmetry;
    if (symmetry >= 2 && symmetry <= 4 && state.GearModified) {
        useH51 = false;
        return;
    }
    if (lib.GroupName[group] == "External Library" ||
        !TakenWithoutClassification(lib.LibGearLetter[e]) || state.GearModified) {
        useH51 = ClassifyByWheelCount(state);
        return;
    }
    useH51 = true;
}

void FillH51Input(const ProgramState& state, double thickness, bool useH51, H51Input& rec) {
    const CurrentGearRecord& gear = state.CurrentGear;
    const EdgeGearLayout& lay = state.EdgeStress.Layout;
    rec.H = thickness;
    rec.K = state.EvaluationParameters.SubgradeK;
    rec.GAMMA = 0;
    rec.P = gear.TirePressure;
    rec.DELTA = 0;
    // Without H51 a single angle of 0 is enough, and the load and wheel counts in rec keep their
    // former values.
    if (!useH51) {
        rec.NGAMMA = 1;
        return;
    }
    // With two angles RunH51 tries the gear at 0 and 90 degrees and returns the larger stress.
    rec.NGAMMA = 2;
    // Load on one main gear: 95 percent of 400000 on 2 gears gives 190000.
    rec.G = Div(gear.PcntOnMainGears * gear.GrossWeight / 100, gear.NMainGears);

    // Across the gear stand xna groups of xnb wheels, sa between groups and sb within one; xnc,
    // xnd, sc and sd say the same along it. The product of the four counts is the number of wheels
    // sharing the load.
    auto layout = [&rec](double xna, double xnb, double xnc, double xnd, double sa, double sb,
                         double sc, double sd) {
        rec.XNA = xna;
        rec.XNB = xnb;
        rec.XNC = xnc;
        rec.XND = xnd;
        rec.SA = sa;
        rec.SB = sb;
        rec.SC = sc;
        rec.SD = sd;
    };
    const std::string& letter = lay.GearLetter;
    const Single acrossGroups = lay.TX[3] - lay.TX[2];
    const Single acrossWheels = lay.TX[4] - lay.TX[3];
    if (letter == "A" || letter == "B") {
        layout(1, 1, 1, 1, 0, 0, 0, 0);
    } else if (letter == "D") {
        layout(2, 1, 1, 1, lay.TT, 0, 0, 0);
    } else if (letter == "Y") {
        layout(2, 2, 1, 1, acrossGroups, acrossWheels, 0, 0);
    } else if (letter == "E") {
        layout(1, 1, 2, 1, 0, 0, std::fabs(lay.TY[2] - lay.TY[1]), 0);
    } else if (letter == "F" || letter == "H" || letter == "J") {
        layout(2, 1, 2, 1, lay.TT, 0, lay.B, 0);
    } else if (letter == "X") {
        const Single tandem = lay.TY[5] - lay.TY[1];
        layout(2, 2, 2, 1, acrossGroups, acrossWheels, tandem, 0);
    } else if (letter == "N") {
        layout(2, 1, 3, 1, lay.TT, 0, lay.B, 0);
    }
}

// Overwrites the thickness in the shared H51Rec and relies on its other fields being filled
// already. After a search the record holds the last thickness tried.
double ComputeEdgeStressAtThickness(ProgramState& state, double thickness, bool useH51) {
    state.H51Rec.H = thickness;
    if (useH51) return RunH51(state.EdgeStress.Engine, state.H51Rec);
    return ComputeNonstandardEdgeStress(state);
}

// Bisection that relies on stress falling as the slab thickens. From 0 to 16 with tol 0.5 it tries
// 8, then moves by 4, 2, 1 and 0.5. The ends themselves are never tried, so an allowable stress
// out of reach gives a thickness close to one end.
double SolveThicknessForStress(ProgramState& state, double lower, double upper, double tol,
                               double& stressOut, bool useH51, double allowableStress) {
    double dh = (upper - lower) / 2;
    double h = lower + dh;
    double s = ComputeEdgeStressAtThickness(state, h, useH51);
    double result = h;
    for (int step = 1; step <= kSolveMaxSteps; ++step) {
        // A cancelled run returns the last thickness tried and leaves stressOut untouched.
        if (!state.RunControl.RigidComputing) return result;
        dh = dh / 2;
        h = s > allowableStress ? result + dh : result - dh;
        s = ComputeEdgeStressAtThickness(state, h, useH51);
        result = h;
        if (std::fabs(dh) <= tol || s == 0) break;
    }
    stressOut = s;
    return result;
}

double EdgeCoverageFactor(double coverages) {
    const double a = coverages >= 5000 ? 0.15603 : 0.07058;
    return 1 + a * Log10(coverages / 5000);
}

void WriteEdgeStressReport(ProgramState& state) {
    const CurrentGearRecord& gear = state.CurrentGear;
    const UnitSystem& u = state.Units;
    const std::string crlf = "\r\n";
    state.TextBuffer = u.Metric ? "Metric Units" : "English Units";
    // The text is built in place in OutputDetailsText and copied to RigidACNText at the end, so
    // both hold the same report.
    std::string& t = state.FlexibleRunData.OutputDetailsText;
    t = gear.AircraftName + ", " + state.TextBuffer + crlf + crlf;
    t += "  WEIGHT    PCNT ON MAIN    NO. OF WHLS.  CONTACT AREA   CONTACT PRESSURE" + crlf;
    t += RightJustify(9, Format(gear.GrossWeight * u.WeightFactor, u.WeightFormat)) +
         RightJustify(12, Format(gear.PcntOnMainGears, "0.00")) +
         RightJustify(13, Format(gear.NTires, "0")) +
         RightJustify(17, Format(gear.ContactArea * u.AreaFactor, u.AreaFormat)) +
         RightJustify(17, Format(gear.TirePressure * u.PressureFactor, u.PressureFormat)) + crlf +
         crlf;
    t += "Coordinates of wheels" + crlf;
    t += "           End ACN" + crlf;
    t += " No.      X       Y" + crlf;
    for (int i = 1; i <= gear.NTires; ++i) {
        const double x = static_cast<double>(gear.WheelX[i]) * u.LengthFactor;
        const double y = static_cast<double>(gear.WheelY[i]) * u.LengthFactor;
        t += RightJustify(3, Format(i, "0")) + RightJustify(10, Format(x, u.LengthFormat)) +
             RightJustify(8, Format(y, u.LengthFormat)) + crlf;
    }
    t += crlf + " SUPPORT   PAVEMENT   " + crlf + " K VALUE   THICKNESS  STRESS" + crlf;
    const PavementResultsRecord& r = state.PavementResults;
    t +=
        RightJustify(
            8, Format(state.EvaluationParameters.SubgradeK * u.ModulusFactor, u.ModulusFormat)) +
        RightJustify(10, Format(r.RigidThicknessResult[1] * u.LengthFactor, u.LengthFormat)) +
        RightJustify(10, Format(state.EdgeStress.EdgeStress * u.PressureFactor, u.PressureFormat)) +
        crlf;
    state.PavementResults.RigidACNText = t;
}

}  // namespace torvel
