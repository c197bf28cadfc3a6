// Shared by the tests of the allowable gross weight, PCN and Life runs: the main window started
// on an external library of test aircraft (or the starter one), and the user's actions these
// runs need (the editors, a right click for the critical aircraft, the commands).
#pragma once

#include <QListWidget>
#include <QLocale>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/program_fixture.h"
#include "gui/evaluation_fixture.h"
#include "gui/gui_helpers.h"
#include "platform/clock.h"
#include "ui/main_window.h"
#include "ui/startup.h"

namespace torvel::testing {

// A clock that always tells the same moment.
class FixedClock : public Clock {
public:
    explicit FixedClock(DateTime now) : now_(now) {}
    DateTime Now() const override { return now_; }

private:
    DateTime now_;
};

class PCNWindowTest : public ProgramTest {
protected:
    PCNWindowTest() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    ~PCNWindowTest() override { QLocale::setDefault(QLocale::system()); }

    // Starts the program; with aircraft, they are the external library "TORVELaircraft.Ext".
    void Start(const std::vector<TestAircraft>& aircraft = {}) {
        if (!aircraft.empty()) WriteFile("TORVELaircraft.Ext", LibraryFileText(aircraft));
        state = std::make_unique<ProgramState>();
        CreateWindows();
        YieldAtEveryLook();
        // Without a library file in the folder start-up says so once.
        if (aircraft.empty()) dialogs.ExpectMessages(1);
        ProgramTest::Start();
        if (aircraft.empty()) {
            ASSERT_EQ(dialogs.Messages().size(), 1u);
            EXPECT_EQ(dialogs.Messages()[0].title, "No External Aircraft Library File");
        }
        dialogs.shown.clear();
        Click(gear->btnMORE);  // the full mode panel
    }

    void Click(Control& control) {
        ASSERT_TRUE(control.Showing());
        ASSERT_TRUE(control.Usable());
        MouseClick(control.Widget());
    }

    int RowOf(const std::string& name) const {
        for (int r = 0; r < gear->lstLibFile.ListCount(); ++r) {
            if (gear->lstLibFile.List(r) == name) return r;
        }
        ADD_FAILURE() << "no aircraft " << name;
        return -1;
    }
    QPoint RowCentre(int row) const {
        return LibList()->visualItemRect(LibList()->item(row)).center();
    }
    void ClickRow(int row, Qt::MouseButton button = Qt::LeftButton) {
        LibList()->scrollToItem(LibList()->item(row));
        MousePress(LibList()->viewport(), RowCentre(row), button);
        MouseRelease(LibList()->viewport(), RowCentre(row), button);
    }
    // The aircraft picked as critical, as a right click on its row does.
    void RightClickRow(int row) { ClickRow(row, Qt::RightButton); }

    void ClickCell(Grid& grid, int row, int col) {
        for (int y = 0; y < grid.Widget()->height(); ++y) {
            for (int x = 0; x < grid.Widget()->width(); ++x) {
                int r = -1, c = -1;
                if (grid.CellAt(x, y, r, c) && r == row && c == col) {
                    MouseClick(grid.Widget(), QPoint(x + 2, y + 2));
                    return;
                }
            }
        }
        ADD_FAILURE() << "no cell " << row << ", " << col;
    }
    // The editors, answered as the user types (display units).
    void EnterCBR(const std::string& text) {
        dialogs.AnswerInput(text);
        ClickCell(gear->grdOutput, 0, 1);
    }
    void EnterK(const std::string& text) {
        dialogs.AnswerInput(text);
        ClickCell(gear->grdOutput, 0, 4);
    }
    void EnterEvaluationThickness(const std::string& text) {
        dialogs.AnswerInput(text);
        MouseClick(gear->txtEvaluationThickness.Widget());
    }
    void ChooseMode(int option) { Click(gear->optCalcMode[option]); }
    void SetBox(CheckBox& box, int value) {
        if (box.Value() != value) Click(box);
    }

    std::vector<ScriptedDialogs::Shown> Boxes() const { return dialogs.Messages(); }
    // Every scripted answer used, and the input boxes all answered.
    void ExpectAllAnswersUsed() const { EXPECT_TRUE(dialogs.AllAnswersUsed()); }

    // The files of the folder whose names start with prefix.
    std::vector<std::string> FilesStartingWith(const std::string& prefix) const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(scratch.Folder())) {
            const std::string name = entry.path().filename().string();
            if (name.rfind(prefix, 0) == 0) names.push_back(name);
        }
        return names;
    }
};

}  // namespace torvel::testing
