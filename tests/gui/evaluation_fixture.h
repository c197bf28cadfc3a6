// Shared by the tests of the compute drivers, the tables and the dispatch: the main window on
// the built library in a scratch folder, a probe that acts at the yields of a running
// computation, and readers of the grids and of the files written.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "common/scratch_folder.h"
#include "common/scripted_dialogs.h"
#include "gui/gui_helpers.h"
#include "support/text_file.h"
#include "ui/main_window.h"
#include "ui/startup.h"

namespace torvel::testing {

// The folder of one test of the windows.
class EvaluationScratch : public ScratchFolder {
public:
    EvaluationScratch() : ScratchFolder("gui") {}
};

// Acts at the yields of a running computation: each yield that lets events run delivers the
// probe, which runs its step; a step that answers false is run again at the next yield.
class YieldProbe : public QObject {
public:
    void Arm(std::function<bool()> step) {
        step_ = std::move(step);
        Post();
    }
    bool Done() const { return !step_; }
    int Deliveries() const { return deliveries_; }

protected:
    void customEvent(QEvent*) override {
        ++deliveries_;
        if (!step_) return;
        if (step_()) {
            step_ = nullptr;
        } else {
            Post();
        }
    }

private:
    void Post() { QCoreApplication::postEvent(this, new QEvent(QEvent::User)); }
    std::function<bool()> step_;
    int deliveries_ = 0;
};

class EvaluationWindowTest : public ::testing::Test {
protected:
    EvaluationWindowTest()
        : savedFolder_(std::filesystem::current_path()), state(std::make_unique<ProgramState>()) {
        gear = std::make_unique<frmGear>(*state, dialogs);
        // A clock that moves on at every look: each yield lets the events run, so a probe
        // acts at the very yield it is waiting for.
        gear->Pump().SetClock([now = EventPump::TimePoint()]() mutable {
            now += 2 * EventPump::kInterval;
            return now;
        });
        StartupPlace place;
        place.programFolder = scratch.Folder();
        place.screenWidthPixels = 1920;
        place.screenHeightPixels = 1080;
        // The scratch folder holds no library file: start-up says so once.
        dialogs.ExpectMessages(1);
        Main(*state, *gear, gear->frmACN, place);
        EXPECT_EQ(dialogs.Messages().at(0).title, "No External Aircraft Library File");
        dialogs.shown.clear();
    }
    ~EvaluationWindowTest() override {
        gear.reset();
        std::error_code ec;
        std::filesystem::current_path(savedFolder_, ec);
    }

    // A computational mode chosen as a click on its option does (0 ACN, 1 Thickness, ...).
    void ChooseMode(int option) { gear->optCalcMode.Choose(option); }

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

    std::string Out(int row, int col) const { return gear->grdOutput.TextMatrix(row, col); }
    std::string Parm(int row) const { return gear->grdParms.TextMatrix(row, 1); }

    // The controls a driver locks, usable or not.
    bool DriverLocked() const {
        return !gear->fraCompMode.Enabled() && !gear->fraEditWheels.Enabled() &&
               !gear->cmdExit.Enabled() && !gear->lstACGroup.Enabled() &&
               !gear->lstLibFile.Enabled();
    }
    bool AllUsable() const {
        return gear->fraCompMode.Enabled() && gear->fraEditWheels.Enabled() &&
               gear->cmdExit.Enabled() && gear->lstACGroup.Enabled() &&
               gear->lstLibFile.Enabled() && gear->cmdFlexibleCompute.Enabled() &&
               gear->cmdRigidCompute.Enabled() && gear->chkUnitsConversion.Enabled();
    }

    // The Esc key as typed into the main window.
    void PressEsc() { TypeKey(gear->window.Widget(), Qt::Key_Escape, QString(QChar(27))); }

private:
    std::filesystem::path savedFolder_;

protected:
    EvaluationScratch scratch;
    ScriptedDialogs dialogs;
    std::unique_ptr<ProgramState> state;
    std::unique_ptr<frmGear> gear;
};

}  // namespace torvel::testing
