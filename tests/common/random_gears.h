// Random valid gears, within the limits the editors allow, through every computation of one
// aircraft: the flexible and rigid ACN, the flexible (CBR) design, the PCA interior-stress
// design and the edge-stress design, each on the engines as the compute drivers call them.
// What a run must never give: a NaN or an infinite result, a negative thickness, or a
// run-time error. The suite runs a few hundred gears; bench_random_gears runs as many as asked.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/edge_stress.h"
#include "engine/flexible.h"
#include "engine/gear_geometry.h"
#include "engine/rigid.h"
#include "engine/traffic.h"
#include "library/aircraft_library.h"
#include "platform/dialogs.h"
#include "support/runtime_error.h"

namespace torvel::testing {

// Keeps the texts of the engine's error boxes: a box here is a finding to list, not a test
// failure of its own.
class RecordingDialogs : public Dialogs {
public:
    int MessageBox(const MessageBoxRequest& request) override {
        texts.push_back(request.text);
        return kMsgOK;
    }
    std::string InputBox(const std::string&, const std::string&, const std::string&) override {
        return {};
    }
    std::optional<std::string> OpenFile(const FileDialogRequest&) override { return {}; }
    std::optional<std::string> SaveFile(const FileDialogRequest&) override { return {}; }

    std::vector<std::string> texts;
};

struct RandomGear {
    double grossWeight = 0;  // [lb]
    double percent = 0;      // on the main gears
    int mainGears = 0;
    double pressure = 0;                         // [psi]
    std::vector<std::pair<float, float>> tires;  // TX lateral, TY longitudinal [in]
    double departures = 0;
    double passToTraffic = 0;
    double coverages = 0;  // typed in the coverage editors; 0: from the departures
    double cbr = 0, k = 0, strength = 0, cutoff = 0;

    std::string Describe() const {
        char head[256];
        std::snprintf(head, sizeof head,
                      "%.9g lb, %.9g %%, %d gears, %.9g psi, %.9g departures, P/TC %.9g, "
                      "coverages %.9g, CBR %.9g, k %.9g, strength %.9g, cutoff %.9g, %zu tires:",
                      grossWeight, percent, mainGears, pressure, departures, passToTraffic,
                      coverages, cbr, k, strength, cutoff, tires.size());
        std::string text = head;
        for (const auto& [tx, ty] : tires) {
            std::snprintf(head, sizeof head, " (%.9g, %.9g)", tx, ty);
            text += head;
        }
        return text;
    }
};

// Gears from a fixed seed: log-uniform weights, departures and coverages, uniform
// percents, pressures and wheel positions. Some gears take the usual symmetric layouts
// (duals, dual tandems, rows of wheels) so that the standard edge-stress paths run too.
class RandomGearMaker {
public:
    // wheelSkew 1 draws the wheel count evenly from 1 to 24; a larger one favours few wheels
    // (the cost of a gear grows with the square of its wheels), still reaching 24.
    explicit RandomGearMaker(unsigned seed, double wheelSkew = 1) : rng_(seed), skew_(wheelSkew) {}

    RandomGear Next() {
        RandomGear g;
        g.grossWeight = LogUniform(1000, 1500000);
        g.percent = Uniform(5, 100);
        g.mainGears = static_cast<int>(Uniform(1, 17));
        g.pressure = Uniform(50, 500);
        const int wheels = 1 + static_cast<int>(24 * std::pow(Uniform(0, 1), skew_));
        if (Uniform(0, 1) < 0.3) {
            SymmetricTires(g, wheels);
        } else {
            for (int i = 0; i < wheels; ++i) {
                g.tires.push_back({Round(Uniform(-1000, 1000)), Round(Uniform(-1000, 1000))});
            }
        }
        g.departures = LogUniform(1, 1000000);
        g.passToTraffic = LogUniform(0.01, 10);
        g.coverages = Uniform(0, 1) < 0.5 ? 0 : LogUniform(1, 1000000);
        g.cbr = Uniform(1, 80);
        g.k = Uniform(10, 1000);
        g.strength = Uniform(200, 2000);
        g.cutoff = Uniform(0, 1) < 0.5 ? 3 : LogUniform(0.1, 100);
        return g;
    }

private:
    double Uniform(double lo, double hi) { return std::uniform_real_distribution<>(lo, hi)(rng_); }
    double LogUniform(double lo, double hi) {
        return std::exp(Uniform(std::log(lo), std::log(hi)));
    }
    // Quarter inches, as a user types them.
    static float Round(double v) { return static_cast<float>(std::round(v * 4) / 4); }

    // Rows of wheels mirrored about both centre lines: pairs across, one to three rows along
    // (the regular gears of the edge-stress method).
    void SymmetricTires(RandomGear& g, int wheels) {
        const int across = wheels >= 2 ? 2 : 1;
        const int rows = std::max(1, std::min(wheels / across, 3));
        const float half = Round(Uniform(5, 500));
        const float step = Round(Uniform(10, 300));
        for (int r = 0; r < rows; ++r) {
            const float along = static_cast<float>((r - (rows - 1) / 2.0) * step);
            if (across == 1) {
                g.tires.push_back({0, along});
            } else {
                g.tires.push_back({-half, along});
                g.tires.push_back({half, along});
            }
        }
    }

    std::mt19937 rng_;
    double skew_;
};

// What the window holds before a computation: the gear as the only aircraft of the external
// group, loaded from its slot, its grid and contact radius, and the coverages of its traffic.
inline std::unique_ptr<ProgramState> LoadedState(const RandomGear& g, bool acnMode) {
    auto state = std::make_unique<ProgramState>();
    AircraftLibraryRecord& lib = state->AircraftLibrary;
    constexpr int kSlot = 1;
    lib.GroupCount = 1;
    lib.GroupName[1] = "External Library";
    lib.GroupStart[1] = kSlot;
    lib.ExternalGroup = 1;
    lib.LibraryCount = 1;
    lib.LibACName[kSlot] = "Random";
    lib.LibGrossWeight[kSlot] = static_cast<Single>(g.grossWeight);
    lib.LibNMainGears[kSlot] = static_cast<Single>(g.mainGears);
    lib.LibPcntOnMainGears(kSlot, 1) = lib.LibPcntOnMainGears(kSlot, 2) =
        static_cast<Single>(g.percent);
    lib.LibTirePressure[kSlot] = static_cast<Single>(g.pressure);
    lib.LibAnnualDepartures[kSlot] = g.departures;
    lib.LibNTires[kSlot] = static_cast<Integer>(g.tires.size());
    for (int n = 1; n <= lib.LibNTires[kSlot]; ++n) {
        lib.LibTX(kSlot, n) = g.tires[n - 1].first;
        lib.LibTY(kSlot, n) = g.tires[n - 1].second;
    }
    state->Ui.CurrentGroup = 1;
    state->ComputationModes.ACNMode = acnMode;
    state->CurrentGear.CurrentLibIndex = kSlot;
    LoadCurrentGearFromLibrary(*state, kSlot);
    CurrentGearRecord& gear = state->CurrentGear;
    gear.ContactArea = gear.PcntOnMainGears * gear.GrossWeight / 100 / gear.NMainGears /
                       gear.NTires / gear.TirePressure;
    InitCBRCurveTables(*state);

    NullEngineHost host;
    double cx = 0, cy = 0;
    ComputeGearGrid(*state, gear.WheelX, gear.WheelY, gear.NTires, cx, cy);
    EvaluationParametersRecord& ev = state->EvaluationParameters;
    ev.PassToTrafficCycle = g.passToTraffic;
    ComputePassToCoverage(*state, host);
    if (g.coverages > 0) ev.FlexibleCoverages = ev.RigidCoverages = g.coverages;
    ev.RigidCutoff = g.cutoff;
    ev.ConcreteFlexStrength = g.strength;
    return state;
}

// What went wrong with one gear, each a short text naming the computation: unsound results
// (a NaN, an infinity, a negative thickness), and run-time errors, which the window shows in
// its "Unexpected Error" boxes.
struct GearFaults {
    std::vector<std::string> unsound;
    std::vector<std::string> errors;
};

inline GearFaults RunEveryComputation(const RandomGear& g) {
    GearFaults faults;
    const auto check = [&faults](const char* what, double value, bool thickness) {
        if (!std::isfinite(value)) {
            faults.unsound.push_back(std::string(what) + ": not a number");
        } else if (thickness && value < 0) {
            faults.unsound.push_back(std::string(what) + ": negative thickness");
        }
    };
    const auto guarded = [&faults](const char* what, auto&& run) {
        try {
            run();
        } catch (const RuntimeError& e) {
            faults.errors.push_back(std::string(what) + ": error " + std::to_string(e.Number()) +
                                    " " + e.Description());
        }
    };

    for (const bool acn : {true, false}) {
        // Flexible: the engine reports its own errors in a box.
        auto state = LoadedState(g, acn);
        RecordingDialogs dialogs;
        NullEngineHost host;
        state->EvaluationParameters.SubgradeCBR = acn ? 0 : g.cbr;
        state->RunControl.FlexibleComputing = true;
        ACNFlexComp(*state, host, dialogs);
        const char* name = acn ? "flexible ACN" : "flexible design";
        for (const std::string& text : dialogs.texts) {
            faults.errors.push_back(std::string(name) + ": " +
                                    text.substr(0, text.find("\r\n\r\nFurther")));
        }
        const PavementResultsRecord& r = state->PavementResults;
        for (int n = 1; n <= 4; ++n) {
            check(name, r.FlexibleACNResult[n], false);
            check(name, r.FlexibleThicknessResult[n], true);
        }

        // Rigid by interior stress: the rigid ACN, or the PCA design for the user's k.
        state = LoadedState(g, acn);
        EvaluationParametersRecord& ev = state->EvaluationParameters;
        ev.SubgradeK = acn ? 0 : g.k;
        if (!acn) ev.Coverages = ev.RigidCoverages;
        state->RunControl.RigidComputing = true;
        name = acn ? "rigid ACN" : "PCA design";
        guarded(name, [&] { ACNRigComp(*state, host); });
        for (int n = 1; n <= 4; ++n) {
            check(name, state->PavementResults.RigidACNResult[n], false);
            check(name, state->PavementResults.RigidThicknessResult[n], true);
            check(name, state->PavementResults.RigidStressResult[n], false);
        }
    }

    // The edge-stress design for the user's k.
    auto state = LoadedState(g, false);
    NullEngineHost host;
    state->EvaluationParameters.SubgradeK = g.k;
    state->EvaluationParameters.Coverages = state->EvaluationParameters.RigidCoverages;
    state->RunControl.RigidComputing = true;
    guarded("edge-stress design", [&] { DesignEdgeThickness(*state, host, 1); });
    check("edge-stress design", state->PavementResults.RigidThicknessResult[1], true);
    check("edge-stress design", state->EdgeStress.EdgeStress, false);
    return faults;
}

}  // namespace torvel::testing
