// The one program fixture of the tests: the whole program, its windows and their commands
// wired as the application wires them, started in a scratch program folder with the scripted
// dialogs; and external library files written for the test.
#pragma once

#include <QListWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "common/scratch_folder.h"
#include "common/scripted_dialogs.h"
#include "evaluation/dispatch.h"
#include "model/program_state.h"
#include "support/text_file.h"
#include "ui/detail_window.h"
#include "ui/main_window.h"
#include "ui/startup.h"

namespace torvel::testing {

// One aircraft of a test library file; no stored grid.
struct TestAircraft {
    std::string name;
    double grossWeight = 100000;  // [lb]
    double mainGears = 2;
    double percent = 95;
    std::vector<std::pair<double, double>> tires = {{0, 0}};  // TX, TY [in]
    double tirePressure = 150;                                // [psi]
    double contactArea = 0;                                   // [in^2] 0: from the load
    double departures = 1200;
};

// A "TORVELFormat2" library file of these aircraft.
inline std::string LibraryFileText(const std::vector<TestAircraft>& aircraft) {
    std::ostringstream out;
    out << "TORVELFormat2\r\nA test library.\r\nStart Data\r\n";
    for (const TestAircraft& a : aircraft) {
        out << a.name << "\r\n" << a.grossWeight << "\r\n" << a.mainGears << "\r\n";
        out << a.percent << " " << a.percent << "\r\n" << a.tires.size() << "\r\n";
        for (const auto& [tx, ty] : a.tires) out << tx << " " << ty << "\r\n";
        out << a.tirePressure << "\r\n" << a.contactArea << "\r\n";
        out << "0 0 0\r\n0 0 0\r\n" << a.departures << "\r\n";
    }
    return out.str();
}

inline std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Three external aircraft: a single wheel, a dual and a dual tandem.
inline std::vector<TestAircraft> ThreeAircraft() {
    return {
        {"Test Single", 60000, 2, 95, {{0, 0}}, 120, 0, 1200},
        {"Test Dual", 120000, 2, 94, {{-13, 0}, {13, 0}}, 160, 0, 2500},
        {"Test Tandem", 300000, 2, 94, {{-14, 0}, {14, 0}, {-14, 50}, {14, 50}}, 190, 0, 3000},
    };
}

class ProgramTest : public ::testing::Test {
protected:
    ProgramTest()
        : savedFolder_(std::filesystem::current_path()),
          folder(scratch.Folder()),
          state(std::make_unique<ProgramState>()) {}
    ~ProgramTest() override {
        gear.reset();
        std::error_code ec;
        std::filesystem::current_path(savedFolder_, ec);
    }

    void WriteFile(const std::string& name, const std::string& content) {
        WriteTextFile(folder + name, content);
    }

    // The windows, with the commands wired, not started yet. helpDesktop: where help is shown;
    // the system desktop when none is given.
    void CreateWindows(std::unique_ptr<HelpDesktop> helpDesktop = nullptr) {
        gear = std::make_unique<frmGear>(*state, dialogs, std::move(helpDesktop));
        ConnectEvaluationCommands(*gear, *state, dialogs);
        detail = &gear->frmACN;
    }

    // A clock that moves on at every look: each yield lets the events run, so that what a test
    // posts acts at the very yield it is waiting for.
    void YieldAtEveryLook() {
        gear->Pump().SetClock([now = EventPump::TimePoint()]() mutable {
            now += 2 * EventPump::kInterval;
            return now;
        });
    }

    // Runs the start-up on a screen of the given size [pixels], creating the windows first
    // unless they are.
    void Start(int screenWidth = 1920, int screenHeight = 1080) {
        if (!gear) CreateWindows();
        StartupPlace place;
        place.programFolder = folder;
        place.screenWidthPixels = screenWidth;
        place.screenHeightPixels = screenHeight;
        Main(*state, *gear, *detail, place);
    }

    // Starts with the three test aircraft in "TORVELaircraft.Ext".
    void StartWithThreeAircraft() {
        WriteFile("TORVELaircraft.Ext", LibraryFileText(ThreeAircraft()));
        Start();
    }

    // A computational mode chosen as a click on its option does (0 ACN, 1 Thickness, ...).
    void ChooseMode(int option) { gear->optCalcMode.Choose(option); }

    // The group's row made the selected one, as a click does.
    void SelectGroup(const std::string& name) {
        for (int r = 0; r < gear->lstACGroup.ListCount(); ++r) {
            if (gear->lstACGroup.List(r) == name) return gear->lstACGroup.SetListIndex(r);
        }
        ADD_FAILURE() << "no group " << name;
    }

    // The group's row of the aircraft selected, as a click does.
    void SelectAircraft(const std::string& group, const std::string& name) {
        SelectGroup(group);
        for (int r = 0; r < gear->lstLibFile.ListCount(); ++r) {
            if (gear->lstLibFile.List(r) == name) return gear->lstLibFile.SetListIndex(r);
        }
        ADD_FAILURE() << "no aircraft " << name << " in " << group;
    }

    QListWidget* LibList() const { return static_cast<QListWidget*>(gear->lstLibFile.Widget()); }

    // The slot of an aircraft of the External Library group (0-based row).
    int ExternalSlot(int row) const {
        const AircraftLibraryRecord& lib = state->AircraftLibrary;
        return lib.GroupStart[lib.ExternalGroup] + row;
    }

    std::vector<std::string> LibRows() const {
        std::vector<std::string> rows;
        for (int r = 0; r < gear->lstLibFile.ListCount(); ++r)
            rows.push_back(gear->lstLibFile.List(r));
        return rows;
    }

    std::vector<ScriptedDialogs::Shown> Messages() const { return dialogs.Messages(); }
    std::string Out(int row, int col) const { return gear->grdOutput.TextMatrix(row, col); }
    std::string Parm(int row, int col = 1) const { return gear->grdParms.TextMatrix(row, col); }

private:
    std::filesystem::path savedFolder_;

protected:
    ScratchFolder scratch{"gui"};
    // The program folder: the scratch folder with a trailing "/".
    std::string folder;
    ScriptedDialogs dialogs;
    std::unique_ptr<ProgramState> state;
    std::unique_ptr<frmGear> gear;
    DetailWindow* detail = nullptr;
};

}  // namespace torvel::testing
