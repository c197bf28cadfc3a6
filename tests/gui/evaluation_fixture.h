// Shared by the tests of the compute drivers, the tables and the dispatch: the program started
// with a clock that lets the events run at every yield, a probe that acts at the yields of a
// running computation, and what a driver locks.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include <gtest/gtest.h>

#include <functional>

#include "common/program_fixture.h"
#include "gui/gui_helpers.h"

namespace torvel::testing {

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

class EvaluationWindowTest : public ProgramTest {
protected:
    EvaluationWindowTest() {
        CreateWindows();
        YieldAtEveryLook();
        Start();
        dialogs.shown.clear();
    }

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
};

}  // namespace torvel::testing
