// A run-time error that no procedure handles never leaves an event handler: it is shown in
// an "Unexpected Error" box and the program goes on, with the user's edits. The wide gear: an
// external aircraft whose two tires lie 2.2e9 in apart, loaded by a click in the list, by the
// group selection and by a change of the computational mode.
#include <QListWidget>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <stdexcept>

#include "common/program_fixture.h"
#include "gui/gui_helpers.h"
#include "ui/controls/command_button.h"
#include "ui/controls/window.h"

namespace torvel {
namespace {

using testing::ProgramTest;

// The pass-to-coverage scan steps 30.435 / 30 in across the tires: 2.2e9 in take about
// 2.17e9 steps, more than a 32-bit count holds (2,147,483,647), so loading this gear ends in
// error 6, "Overflow".
const std::string kOverflowBox =
    "An unexpected error has occurred:\r\n\r\nNumber = 6\r\nSource = TORVEL\r\n"
    "Description = Overflow";

class HandlerErrorTest : public ProgramTest {
protected:
    void SetUp() override { StartWithThreeAircraft(); }

    // The library entry of an External Library row with its tires at 0 and 2.2e9 in across,
    // as a file read at start-up can give it.
    void MakeWide(int row) {
        AircraftLibraryRecord& lib = state->AircraftLibrary;
        const int slot = ExternalSlot(row);
        lib.LibNTires[slot] = 2;
        lib.LibTX(slot, 1) = 0;
        lib.LibTX(slot, 2) = 2.2e9F;
        lib.LibTY(slot, 1) = 0;
        lib.LibTY(slot, 2) = 0;
    }
    void ClickRow(ListBox& list, int row) {
        auto* widget = static_cast<QListWidget*>(list.Widget());
        testing::MouseClick(widget->viewport(), widget->visualItemRect(widget->item(row)).center());
    }
    void ClickCell(Grid& grid, int row, int col) {
        for (int y = 0; y < grid.Widget()->height(); ++y) {
            for (int x = 0; x < grid.Widget()->width(); ++x) {
                int r = -1, c = -1;
                if (grid.CellAt(x, y, r, c) && r == row && c == col) {
                    testing::MouseClick(grid.Widget(), QPoint(x + 2, y + 2));
                    return;
                }
            }
        }
        FAIL() << "no cell " << row << ", " << col;
    }
    // The user's own values: a rigid cutoff of 2.5 and a CBR of 8, typed in their editors.
    void EnterValues() {
        dialogs.AnswerInput("2.5");
        ClickCell(gear->grdParms, state->Ui.RowRigidCutoff, 1);
        dialogs.AnswerInput("8");
        ClickCell(gear->grdOutput, 0, 1);
        ASSERT_EQ(state->EvaluationParameters.RigidCutoff, 2.5);
    }
    void ExpectValuesKept() {
        EXPECT_EQ(state->EvaluationParameters.RigidCutoff, 2.5);
        EXPECT_EQ(gear->grdParms.TextMatrix(state->Ui.RowRigidCutoff, 1), "2.50");
        EXPECT_EQ(state->EvaluationParameters.SubgradeCBR, 8);
    }
    std::vector<std::string> BoxTitles() const {
        std::vector<std::string> titles;
        for (const auto& m : Messages()) titles.push_back(m.title);
        return titles;
    }
};

TEST_F(HandlerErrorTest, AClickOnTheWideGearShowsTheErrorAndTheProgramGoesOn) {
    EnterValues();
    MakeWide(1);
    dialogs.shown.clear();
    dialogs.ExpectMessages(1);
    ClickRow(gear->lstLibFile, 1);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].title, "Unexpected Error");
    EXPECT_EQ(Messages()[0].text, kOverflowBox);
    EXPECT_EQ(Messages()[0].buttons, MsgButtons::OK);
    EXPECT_TRUE(gear->window.Visible());
    EXPECT_EQ(gear->lstLibFile.ListIndex(), 1);
    EXPECT_EQ(state->CurrentGear.AircraftName, "Test Dual");
    ExpectValuesKept();

    // The next click loads the next aircraft as usual.
    dialogs.shown.clear();
    ClickRow(gear->lstLibFile, 2);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(state->CurrentGear.AircraftName, "Test Tandem");
    EXPECT_GT(state->EvaluationParameters.FlexibleCoverages, 0);
    ExpectValuesKept();
}

TEST_F(HandlerErrorTest, AModeChangeOnTheWideGearShowsTheErrorAndTheModeChanges) {
    EnterValues();
    MakeWide(1);
    dialogs.ExpectMessages(1);
    ClickRow(gear->lstLibFile, 1);
    gear->btnMORE.Press();  // the mode options in front
    dialogs.shown.clear();
    dialogs.ExpectMessages(1);
    testing::MouseClick(gear->optCalcMode[4].Widget());  // "Int. Stress"
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].title, "Unexpected Error");
    EXPECT_EQ(Messages()[0].text, kOverflowBox);
    EXPECT_EQ(gear->optCalcMode.Chosen(), 4);
    EXPECT_TRUE(state->ComputationModes.StressMode);
    EXPECT_TRUE(gear->window.Visible());
    ExpectValuesKept();
}

// The group selection reports the files it reads; an aircraft that fails to load is not one.
TEST_F(HandlerErrorTest, AGroupWhoseFirstAircraftFailsShowsNoFileError) {
    ClickRow(gear->lstACGroup, 0);
    MakeWide(0);
    dialogs.shown.clear();
    dialogs.ExpectMessages(1);
    ClickRow(gear->lstACGroup, gear->lstACGroup.ListCount() - 1);
    EXPECT_EQ(BoxTitles(), std::vector<std::string>{"Unexpected Error"});
    EXPECT_EQ(Messages()[0].text, kOverflowBox);
    EXPECT_EQ(LibRows(), (std::vector<std::string>{"Test Single", "Test Dual", "Test Tandem"}));
    EXPECT_EQ(gear->lstLibFile.ListIndex(), 0);
}

// Any handler of any control or window, with a window that shows what ends its handlers.
TEST(RunHandlerTest, ErrorsEndTheirHandlerAndReachTheWindowOrItsOwner) {
    WindowSystem system;
    Window owner{system};
    Window owned(system, Window::Border::FixedDialog, &owner);
    std::vector<std::pair<int, std::string>> reported;
    owner.OnUnhandledError(
        [&](const RuntimeError& e) { reported.emplace_back(e.Number(), e.Description()); });
    CommandButton divide(owned, "Divide", 0, 0, 1000, 400);
    CommandButton index(owner, "Index", 0, 0, 1000, 400);
    divide.OnClick([] { RaiseError(kErrDivisionByZero); });
    index.OnClick([] { throw std::out_of_range("row 7"); });
    divide.Press();
    index.Press();
    EXPECT_EQ(reported,
              (std::vector<std::pair<int, std::string>>{{11, "Division by zero"}, {51, "row 7"}}));

    // A close question that fails keeps the window, and what it holds.
    bool unloaded = false;
    owner.OnQueryUnload([](bool&) { RaiseError(kErrOverflow); });
    owner.OnUnload([&] { unloaded = true; });
    owner.Show();
    EXPECT_FALSE(owner.Unload());
    EXPECT_TRUE(owner.Visible());
    EXPECT_FALSE(unloaded);
    EXPECT_EQ(reported.size(), 3u);
}

}  // namespace
}  // namespace torvel
