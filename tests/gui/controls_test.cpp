// The control layer's semantics: handlers run once per change, by code or by the user, and
// never twice; frames take their controls with them; places in twips.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "gui_helpers.h"
#include "ui/controls/controls.h"

namespace torvel {
namespace {

using testing::MouseClick;
using testing::MousePress;
using testing::MouseRelease;
using testing::TypeKey;

// Gives each test a fresh window system and a window of its own, so handlers, focus and the
// default button set by one test cannot reach the next. The tests create their controls as locals
// inside this window, drive them by setters and by simulated mouse and key input, and compare the
// handler calls, state or grabbed images.
class ControlsTest : public ::testing::Test {
protected:
    // The members are built before this body runs although they are declared below it. At 15 twips
    // a pixel the window is 600 x 500 pixels, border included.
    ControlsTest() { window.Move(0, 0, 9000, 7500); }
    // Events are run after showing, so that the show and the first paint are done before a test
    // clicks on a widget or counts anything.
    void Show() {
        window.Show();
        QApplication::processEvents();
    }
    // Declared before the window, which is constructed from it: members are built in this order
    // and destroyed in reverse, so the system outlives the window.
    WindowSystem system;
    Window window{system, Window::Border::FixedSingle};
};

// The expected pixels are twips / 15: left 150 gives 10, top 240 gives 16, width 2415 gives 161,
// height 255 gives 17.
TEST_F(ControlsTest, PlacesAreInTwipsAndTheWindowSizeIncludesTheBorder) {
    Label label(window, "Aircraft Group", 150, 240, 2415, 255);
    EXPECT_EQ(label.Widget()->geometry(), QRect(10, 16, 161, 17));
    EXPECT_DOUBLE_EQ(label.Top(), 240);
    // 8040 / 15 = 536 pixels. Moving the top must leave the left place as it was.
    label.SetTop(8040);
    EXPECT_EQ(label.Widget()->y(), 536);
    EXPECT_DOUBLE_EQ(label.Left(), 150);

    // 12450 x 9555 twips are 830 x 637 pixels outside. The Qt widget is smaller by the border,
    // while Width and Height still answer the outer size and ScaleWidth the inner one.
    window.Move(0, 0, 12450, 9555);
    EXPECT_EQ(window.Widget()->size(), QSize(830 - kBorderPixelsX, 637 - kBorderPixelsY));
    EXPECT_DOUBLE_EQ(window.Width(), 12450);
    EXPECT_DOUBLE_EQ(window.Height(), 9555);
    EXPECT_DOUBLE_EQ(window.ScaleWidth(), (830 - kBorderPixelsX) * 15.0);
}

// Counts the changes of row, not the calls or clicks: choosing the row that is already current, by
// code or by mouse, leaves the count alone.
TEST_F(ControlsTest, ListRowFromCodeOrUserRunsTheHandlerOncePerChange) {
    ListBox list(window, 0, 0, 2400, 3000);
    for (const char* name : {"A300-B4", "B727-200", "B747-400", "DC10-30"}) list.AddItem(name);
    int clicks = 0;
    list.OnClick([&] { ++clicks; });
    Show();

    list.SetListIndex(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(list.Text(), "B727-200");
    list.SetListIndex(1);
    EXPECT_EQ(clicks, 1);

    auto* widget = static_cast<QListWidget*>(list.Widget());
    // The rectangle is in viewport coordinates, so the clicks go to the viewport and not to the
    // list widget around it. It is asked for after Show, when the rows are laid out.
    const QRect third = widget->visualItemRect(widget->item(2));
    MouseClick(widget->viewport(), third.center());
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(list.ListIndex(), 2);
    MouseClick(widget->viewport(), third.center());
    EXPECT_EQ(clicks, 2);
}

// The press lands on the list at y = 20 pixels, and its button and place must reach the mouse
// handler while the list index stays -1, which means no row chosen.
TEST_F(ControlsTest, ListRightButtonReportsTheMouseButSelectsNothing) {
    ListBox list(window, 0, 0, 2400, 3000);
    list.AddItem("A300-B4");
    list.AddItem("B727-200");
    int clicks = 0, button = 0;
    // Starts at a value the expected report cannot have, so a handler that never ran fails the
    // check.
    double y = -1;
    list.OnClick([&] { ++clicks; });
    list.OnMouseDown([&](int b, int, double, double at) {
        button = b;
        y = at;
    });
    Show();
    auto* widget = static_cast<QListWidget*>(list.Widget());
    MousePress(widget->viewport(), QPoint(5, 20), Qt::RightButton);
    MouseRelease(widget->viewport(), QPoint(5, 20), Qt::RightButton);
    EXPECT_EQ(button, kRightButton);
    EXPECT_DOUBLE_EQ(y, 300);  // 20 pixels of 15 twips
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(list.ListIndex(), -1);
}

// The row height comes out in whole pixels, hence 14 x 15 = 210 twips and not 210.6.
TEST_F(ControlsTest, ListRowsFollowTheFontSize) {
    ListBox list(window, 0, 0, 2400, 3000);
    QFont font = list.Font();
    font.setPointSizeF(9);
    list.SetFont(font);
    // 9 points = 180 twips, x 1.17 = 210.6, 14 pixels.
    EXPECT_DOUBLE_EQ(list.RowHeight(), 210);
}

// The single click counted at the end is the one from SetListIndex(2). The index moving, the
// selected row vanishing and the list being cleared do not run the handler.
TEST_F(ControlsTest, RemovingRowsKeepsTheSelectionOnItsRow) {
    ListBox list(window, 0, 0, 2400, 3000);
    for (const char* name : {"a", "b", "c"}) list.AddItem(name);
    int clicks = 0;
    list.OnClick([&] { ++clicks; });
    list.SetListIndex(2);
    // Row "c" slides from index 2 to 1, and the selection goes with it.
    list.RemoveItem(0);
    EXPECT_EQ(list.ListIndex(), 1);
    EXPECT_EQ(list.Text(), "c");
    // This removes the selected row itself: the index becomes -1 and does not pass to the
    // neighbour "b".
    list.RemoveItem(1);
    EXPECT_EQ(list.ListIndex(), -1);
    list.Clear();
    EXPECT_EQ(list.ListCount(), 0);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, CheckBoxRunsItsHandlerOncePerChange) {
    CheckBox box(window, "Metric", 120, 600, 960, 375);
    std::vector<int> seen;
    // The handler reads the value back from the box, so the new value must already be in place
    // when it runs.
    box.OnClick([&] { seen.push_back(box.Value()); });
    Show();
    // The click turns 0 into 1, so SetValue(1) changes nothing. The first SetValue(0) is a change
    // and the second is not, which leaves 1, 0.
    MouseClick(box.Widget());
    box.SetValue(1);
    box.SetValue(0);
    box.SetValue(0);
    EXPECT_EQ(seen, (std::vector<int>{1, 0}));
}

TEST_F(ControlsTest, OptionGroupRunsItsHandlerOnlyWhenTheChoiceChanges) {
    OptionGroup options;
    // Each option is 900 twips wide and they start 1000 apart, so none overlaps the next and a
    // click meets one option.
    for (int i = 0; i < 3; ++i) options.Add(window, "Option", 120 + 1000 * i, 240, 900, 300);
    std::vector<int> seen, released;
    options.OnClick([&](int index) { seen.push_back(index); });
    options.OnMouseUp([&](int index, int, int, double, double) { released.push_back(index); });
    // Sets the starting choice without running the click handler: no 1 appears in the expected
    // list.
    options.SetInitial(1);
    EXPECT_EQ(options.Chosen(), 1);
    Show();

    options.Choose(2);
    options.Choose(2);
    // Two clicks on one option make one change of choice but two mouse releases. Choose, called
    // from code, reports no release, so only the two zeros are recorded.
    MouseClick(options[0].Widget(), QPoint(5, 10));
    MouseClick(options[0].Widget(), QPoint(5, 10));
    EXPECT_EQ(seen, (std::vector<int>{2, 0}));
    EXPECT_EQ(released, (std::vector<int>{0, 0}));
    EXPECT_TRUE(options.Value(0));
    // Choosing option 0 must also clear the Qt button of the option chosen before it.
    EXPECT_FALSE(static_cast<QAbstractButton*>(options[2].Widget())->isChecked());
}

// Enabled is the control's own setting; Usable also depends on the frame. Disabling the frame must
// not overwrite the own setting, or enabling the frame again would wrongly enable "Remove" too.
TEST_F(ControlsTest, FrameMakesItsControlsUnusableAndGivesBackTheirOwnState) {
    // Declared before its buttons, so that it is destroyed after them.
    Frame frame(window, "Edit Wheels", 9840, 0, 2535, 1440);
    CommandButton add(frame, "&Add", 120, 240, 1095, 450);
    CommandButton remove(frame, "&Remove", 1320, 240, 1095, 450);
    remove.SetEnabled(false);
    frame.SetEnabled(false);
    EXPECT_FALSE(add.Usable());
    EXPECT_TRUE(add.Enabled());
    frame.SetEnabled(true);
    EXPECT_TRUE(add.Usable());
    EXPECT_FALSE(remove.Usable());
    EXPECT_FALSE(remove.Enabled());
}

// A disabled frame stops the mouse but not the program: Press still runs the handler.
TEST_F(ControlsTest, ButtonRunsOnceForAClickAndFromCodeEvenWhenUnusable) {
    Frame frame(window, "Edit Wheels", 0, 0, 2535, 1440);
    CommandButton select(frame, "Se&lect", 120, 840, 1095, 450);
    int presses = 0;
    select.OnClick([&] { ++presses; });
    Show();
    MouseClick(select.Widget());
    EXPECT_EQ(presses, 1);
    frame.SetEnabled(false);
    MouseClick(select.Widget());
    EXPECT_EQ(presses, 1);
    select.Press();
    EXPECT_EQ(presses, 2);
}

// The Qt label gets the text with "&&" turned into "&" and the single "&" removed, while Caption
// gives back the string as it was set.
TEST_F(ControlsTest, LabelShowsADoubledAmpersandOnceAndDropsAMnemonic) {
    Label label(window, "R&&D use and &Help", 0, 0, 3000, 255);
    EXPECT_EQ(static_cast<QLabel*>(label.Widget())->text().toStdString(), "R&D use and Help");
    EXPECT_EQ(label.Caption(), "R&&D use and &Help");
}

TEST_F(ControlsTest, TextBoxKeepsLineEndsAndReportsClicks) {
    TextBox box(window, 0, 0, 6000, 3000, TextBox::Kind::MultiLine);
    int clicks = 0;
    box.OnClick([&] { ++clicks; });
    // The text ends in a line end, which must come back too, neither dropped nor doubled.
    box.SetText("first\r\nsecond\r\n");
    EXPECT_EQ(box.Text(), "first\r\nsecond\r\n");
    Show();
    // A Qt scroll area receives its mouse events on the viewport, so the click is sent there.
    MouseClick(static_cast<QAbstractScrollArea*>(box.Widget())->viewport(), QPoint(10, 10));
    EXPECT_EQ(clicks, 1);
}

// A many-line box out of sight holds its text and puts it into the widget when shown.
TEST_F(ControlsTest, HiddenTextBoxShowsItsLastTextWhenShown) {
    TextBox box(window, 0, 0, 6000, 3000, TextBox::Kind::MultiLine);
    auto* edit = static_cast<QPlainTextEdit*>(box.Widget());
    // Neither text is in view yet. The second replaces the first, and Text must answer it before
    // the widget is shown.
    box.SetText("first");
    box.SetText("second\r\nthird");
    EXPECT_EQ(box.Text(), "second\r\nthird");
    Show();
    // The Qt widget separates lines by "\n" alone, whereas Text of the control answers "\r\n".
    EXPECT_EQ(edit->toPlainText().toStdString(), "second\nthird");
    // Once the box is visible the text reaches the widget without events being run in between.
    box.SetText("shown at once");
    EXPECT_EQ(edit->toPlainText().toStdString(), "shown at once");
}

// The handler asks the grid for its current cell, so the row and column must be set before it
// runs.
TEST_F(ControlsTest, GridClickMakesTheCellCurrentBeforeTheHandler) {
    Grid grid(window, 0, 0, 6000, 3000);
    grid.SetRows(5);
    grid.SetCols(3);
    grid.SetFixedRows(0);
    grid.SetFixedCols(1);
    for (int c = 0; c < 3; ++c) grid.SetColWidth(c, 1500);
    for (int r = 0; r < 5; ++r) grid.SetRowHeight(r, 240);
    grid.SetTextMatrix(3, 0, " No. Main Gears");
    EXPECT_EQ(grid.TextMatrix(3, 0), " No. Main Gears");
    // Two columns of 1500 lie before column 2 and four rows of 240 before row 4, giving 3000 and
    // 960 twips.
    EXPECT_DOUBLE_EQ(grid.ColPos(2), 3000);
    EXPECT_DOUBLE_EQ(grid.RowPos(4), 960);
    std::vector<std::pair<int, int>> seen;
    grid.OnClick([&] { seen.emplace_back(grid.Row(), grid.Col()); });
    Show();
    // Row 3 spans pixels 48..63 below the border, column 0 pixels 0..99.
    const int border = Grid::kBorderPixels;
    // Lands in row 3 of the fixed column 0, which still becomes the current cell.
    MouseClick(grid.Widget(), QPoint(border + 10, border + 50));
    // Column 1 covers pixels 100..199, so this is cell (0, 1).
    MouseClick(grid.Widget(), QPoint(border + 150, border + 5));
    // The three columns end at pixel 300 of a grid 400 wide, so there is no cell here and the
    // handler must not run.
    MouseClick(grid.Widget(), QPoint(border + 350, border + 5));  // right of the last column
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{3, 0}, {0, 1}}));
}

// Counts the paint events of the widget it is installed on. Returning false passes every event on,
// so the widget behaves as it would without the counter.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

TEST_F(ControlsTest, GridDrawsNothingWhileDrawingIsSuspended) {
    Grid grid(window, 0, 0, 6000, 3000);
    Show();
    PaintCounter counter;
    grid.Widget()->installEventFilter(&counter);
    grid.SetRedraw(false);
    // Paints still waiting from before are delivered first, so that the count taken next holds
    // them and a later rise could come only from the changes below.
    QApplication::processEvents();
    const int before = counter.paints;
    grid.SetTextMatrix(1, 1, "775,000");
    grid.SetColWidth(1, 2000);
    QApplication::processEvents();
    EXPECT_EQ(counter.paints, before);
    // Resuming must bring the held changes to the screen, so at least one paint follows.
    grid.SetRedraw(true);
    QApplication::processEvents();
    EXPECT_GT(counter.paints, before);
}

// A grid filled cell by cell repaints once; cells set to what they hold repaint nothing.
TEST_F(ControlsTest, GridRepaintsOnceForManyChangesAndNotForNone) {
    Grid grid(window, 0, 0, 6000, 3000);
    grid.SetRows(5);
    grid.SetCols(4);
    Show();
    PaintCounter counter;
    grid.Widget()->installEventFilter(&counter);
    QApplication::processEvents();
    int before = counter.paints;
    // No events run inside the loops, so the 20 changes can merge into one paint. The texts are 10
    // x row + column, for example "23" in cell (2, 3).
    for (int r = 0; r < 5; ++r) {
        for (int c = 0; c < 4; ++c) grid.SetTextMatrix(r, c, std::to_string(10 * r + c));
    }
    QApplication::processEvents();
    EXPECT_EQ(counter.paints, before + 1);
    before = counter.paints;
    // The cell already holds "23", and the next two calls set the width and alignment just read,
    // so no paint may follow.
    grid.SetTextMatrix(2, 3, "23");
    grid.SetColWidth(1, grid.ColWidth(1));
    grid.SetColAlignment(2, grid.ColAlignment(2));
    QApplication::processEvents();
    EXPECT_EQ(counter.paints, before);
    grid.SetTextMatrix(2, 3, "775,000");
    QApplication::processEvents();
    EXPECT_EQ(counter.paints, before + 1);
    EXPECT_EQ(grid.TextMatrix(2, 3), "775,000");
}

// A write handed over for later writes each cell once: when the cell is first read or set, or
// with the others still pending when the number of cells changes or before the grid is shown.
// A write that sets all the cells still pending replaces the pending one; any other lets them
// be written first.
TEST_F(ControlsTest, GridWritesLaterAtTheFirstUseOfEachCell) {
    // The grid stays hidden until Show near the end, because showing it would write the pending
    // cells and hide what the single reads and sets do.
    Grid grid(window, 0, 0, 6000, 3000);
    grid.SetRows(3);
    grid.SetCols(3);
    std::vector<std::string> written;  // by name, row and column
    const auto write = [&](const std::string& name, std::vector<std::pair<int, int>> cells) {
        // The name is captured by value because the callback runs after this helper has returned;
        // the grid and the list are locals of the test and outlive it. The callback sets the very
        // cell being written, which must not start the write again.
        grid.WriteLater(cells, [&grid, &written, name](int row, int col) {
            written.push_back(name + std::to_string(row) + std::to_string(col));
            grid.SetTextMatrix(row, col, name);
        });
    };
    using Names = std::vector<std::string>;
    write("a", {{1, 1}, {1, 2}});
    EXPECT_EQ(grid.TextMatrix(0, 0), "");  // not a cell of the write
    // Cell (2, 2) is not part of the pending write, so setting it must not set that write off.
    grid.SetTextMatrix(2, 2, "own");
    EXPECT_TRUE(written.empty());
    EXPECT_EQ(grid.TextMatrix(1, 2), "a");
    EXPECT_EQ(written, Names{"a12"});  // the cell read, and only it

    // b sets a's cell still pending and more: a never writes it.
    write("b", {{1, 1}, {2, 1}});
    EXPECT_EQ(grid.TextMatrix(1, 1), "b");
    EXPECT_EQ(grid.TextMatrix(2, 1), "b");
    EXPECT_EQ(written, (Names{"a12", "b11", "b21"}));

    // e does not set all of d's cells: d's are written first, and its cell beyond e's stays.
    write("d", {{0, 1}, {0, 2}});
    // Handing over e is enough to write d01 and d02, before any cell is read. Afterwards reading
    // (0, 2) finds d, and reading (0, 1) runs e.
    write("e", {{0, 1}});
    EXPECT_EQ(written, (Names{"a12", "b11", "b21", "d01", "d02"}));
    EXPECT_EQ(grid.TextMatrix(0, 2), "d");
    EXPECT_EQ(grid.TextMatrix(0, 1), "e");

    // A cell set after the write keeps what it was set to.
    write("f", {{0, 0}});
    // The pending write runs first and the set text goes over it, which is why f00 is in the final
    // list although the cell reads "after".
    grid.SetTextMatrix(0, 0, "after");
    EXPECT_EQ(grid.TextMatrix(0, 0), "after");

    // A change of the number of cells, and a grid about to be shown, write the cells pending.
    write("g", {{2, 2}});
    grid.SetRows(4);
    EXPECT_EQ(written.back(), "g22");
    // Cell (3, 2) exists only since the grid was given its fourth row.
    write("h", {{2, 0}, {3, 2}});
    Show();
    EXPECT_EQ(written,
              (Names{"a12", "b11", "b21", "d01", "d02", "e01", "f00", "g22", "h20", "h32"}));
    EXPECT_EQ(grid.TextMatrix(3, 2), "h");

    // A cell the grid does not have fails at once, as writing it does.
    EXPECT_THROW(write("i", {{5, 0}}), std::out_of_range);
}

// A grid shown before and changed since looks as a grid shown for the first time with the
// same cells, the current cell and the focus included.
TEST_F(ControlsTest, ChangedGridLooksAsAFreshGrid) {
    const auto fill = [](Grid& grid, const char* last) {
        grid.SetRows(4);
        grid.SetCols(3);
        grid.SetFixedCols(1);
        for (int r = 0; r < 4; ++r) {
            for (int c = 0; c < 3; ++c) grid.SetTextMatrix(r, c, std::to_string(100 * r + c));
        }
        grid.SetTextMatrix(3, 2, last);
        grid.SetColAlignment(2, Grid::Alignment::RightCenter);
        grid.SetRow(2);
        grid.SetCol(1);
    };
    Grid changed(window, 0, 0, 4500, 1500);
    fill(changed, "first");
    Show();
    changed.SetBackColor(kLightYellow);
    fill(changed, "775,000");
    changed.SetColAlignment(1, Grid::Alignment::CenterBottom);
    changed.SetColWidth(0, 1200);
    changed.Widget()->setFocus();
    QApplication::processEvents();
    // Taken now because the focus moves to another grid below, and one widget at a time has it.
    const QImage focused = changed.Widget()->grab().toImage();

    const auto fresh = [&](double top) {
        auto grid = std::make_unique<Grid>(window, 0, top, 4500, 1500);
        fill(*grid, "775,000");
        grid->SetBackColor(kLightYellow);
        grid->SetColAlignment(1, Grid::Alignment::CenterBottom);
        grid->SetColWidth(0, 1200);
        return grid;
    };
    const std::unique_ptr<Grid> withFocus = fresh(1600);
    withFocus->Widget()->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(focused, withFocus->Widget()->grab().toImage());

    // Takes the focus away from the grids, so that the next two images are both of a grid without
    // it.
    TextBox box(window, 0, 6000, 1500, 285);
    box.Widget()->setFocus();
    QApplication::processEvents();
    const std::unique_ptr<Grid> withoutFocus = fresh(3200);
    EXPECT_EQ(changed.Widget()->grab().toImage(), withoutFocus->Widget()->grab().toImage());
    // Proves that the focus is visible in the image; otherwise the comparisons would say nothing
    // about it.
    EXPECT_NE(changed.Widget()->grab().toImage(), focused);
}

// A list shown before, locked, unlocked and scrolled since, looks as a list shown for the first
// time in the same state, its scroll bar and the focus included.
TEST_F(ControlsTest, ChangedListLooksAsAFreshList) {
    const auto fill = [](ListBox& list) {
        for (int i = 0; i < 30; ++i) list.AddItem("Aircraft " + std::to_string(i));
    };
    ListBox changed(window, 0, 0, 2415, 2000);
    fill(changed);
    Show();
    changed.SetListIndex(3);
    // Events run after each step, so each state is really painted and could leave traces for the
    // next.
    for (bool enabled : {false, true, false}) {
        changed.SetEnabled(enabled);
        QApplication::processEvents();
    }
    // The row is chosen while this list is disabled, but before disabling in the fresh one: the
    // order must not affect the look.
    changed.SetListIndex(25);
    QApplication::processEvents();
    ListBox fresh(window, 3000, 0, 2415, 2000);
    fill(fresh);
    fresh.SetListIndex(25);
    fresh.SetEnabled(false);
    QApplication::processEvents();
    EXPECT_EQ(changed.Widget()->grab().toImage(), fresh.Widget()->grab().toImage());
    EXPECT_GT(changed.TopIndex(), 0);

    changed.SetEnabled(true);
    changed.SetFocus();
    QApplication::processEvents();
    // Kept before the other list takes the focus.
    const QImage focused = changed.Widget()->grab().toImage();
    ListBox another(window, 6000, 0, 2415, 2000);
    fill(another);
    another.SetListIndex(25);
    another.Widget()->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(focused, another.Widget()->grab().toImage());
}

TEST_F(ControlsTest, KeyPreviewSeesTypedKeysFirstAndMayDiscardThem) {
    TextBox box(window, 0, 0, 1500, 285);
    std::vector<int> keys;
    window.SetKeyPreview(true);
    // The key comes by reference: setting it to 0 discards it. The "5" is therefore seen here but
    // never reaches the box.
    window.OnKeyPress([&](int& key) {
        keys.push_back(key);
        if (key == '5') key = 0;
    });
    Show();
    TypeKey(box.Widget(), Qt::Key_5, "5");
    TypeKey(box.Widget(), Qt::Key_7, "7");
    // An arrow key types no character, so the preview must not report it.
    TypeKey(box.Widget(), Qt::Key_Left, "");
    EXPECT_EQ(keys, (std::vector<int>{'5', '7'}));
    EXPECT_EQ(box.Text(), "7");
}

TEST_F(ControlsTest, EnterAndEscPressTheDefaultAndCancelButtons) {
    CommandButton ok(window, "&OK", 6120, 6000, 1095, 360);
    int presses = 0;
    ok.OnClick([&] { ++presses; });
    // One button serves as both default and cancel, so Return sent to the window and Escape sent
    // to the button add up to two presses.
    window.SetDefaultButton(&ok);
    window.SetCancelButton(&ok);
    Show();
    TypeKey(window.Widget(), Qt::Key_Return, "\r");
    TypeKey(ok.Widget(), Qt::Key_Escape, "\x1b");
    EXPECT_EQ(presses, 2);
}

TEST_F(ControlsTest, CloseRequestMayBeCancelled) {
    bool cancel = true;
    int unloads = 0;
    // The flag is captured by reference, so changing it between the two Unload calls changes the
    // answer.
    window.OnQueryUnload([&](bool& c) { c = cancel; });
    window.OnUnload([&] { ++unloads; });
    Show();
    // A cancelled request leaves the window visible and does not run the unload handler, so one
    // unload is counted at the end.
    EXPECT_FALSE(window.Unload());
    EXPECT_TRUE(window.Visible());
    cancel = false;
    EXPECT_TRUE(window.Unload());
    EXPECT_FALSE(window.Visible());
    EXPECT_EQ(unloads, 1);
}

TEST_F(ControlsTest, ResizeHandlerRunsForASizeChangeOnly) {
    int resizes = 0;
    window.OnResize([&] { ++resizes; });
    Show();
    // Showing may itself run the handler, so the count is taken as a base here and not assumed to
    // be 0.
    const int shown = resizes;
    // 9435 twips are 629 pixels against 600 before. Setting the same width again changes no size
    // and must not run the handler.
    window.SetWidth(9435);
    EXPECT_EQ(resizes, shown + 1);
    window.SetWidth(9435);
    EXPECT_EQ(resizes, shown + 1);
}

}  // namespace
}  // namespace torvel
