// Controls answer for their Enabled state at once, while their widgets learn it only when Qt
// next shows them or hands them input: a window locked and unlocked again before events run
// repaints nothing, and no click or focus ever goes by a stale state.
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "gui_helpers.h"
#include "ui/controls/controls.h"
#include "ui/qt/event_pump.h"

namespace torvel {
namespace {

using testing::MouseClick;

// Counts the paints and the enabled-state changes each widget receives.
class EventCounter : public QObject {
public:
    void Watch(QWidget* widget) { widget->installEventFilter(this); }
    int Paints(QObject* object) const { return Count(object, QEvent::Paint); }
    int EnabledChanges(QObject* object) const { return Count(object, QEvent::EnabledChange); }

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        ++counts_[{object, event->type()}];
        return false;
    }

private:
    int Count(QObject* object, QEvent::Type type) const {
        const auto found = counts_.find({object, type});
        return found == counts_.end() ? 0 : found->second;
    }
    std::map<std::pair<QObject*, QEvent::Type>, int> counts_;
};

class WindowSystemTest : public ::testing::Test {
protected:
    WindowSystemTest() {
        window.Move(0, 0, 9000, 7500);
        list.AddItem("B737-800");
        list.AddItem("B747-400");
        compute.OnClick([this] { ++computes; });
        save.OnClick([this] { ++saves; });
        window.Show();
        QApplication::processEvents();
    }

    WindowSystem system;
    Window window{system, Window::Border::FixedSingle};
    Frame frame{window, "Computation Mode", 120, 120, 3000, 2000};
    CommandButton save{frame, "&Save", 120, 1200, 1095, 450};
    OptionGroup modes;
    ListBox list{window, 3300, 120, 2415, 1500};
    CommandButton compute{window, "&Flexible", 3300, 2000, 1095, 450};
    TextBox text{window, 3300, 2700, 1500, 285};
    int computes = 0, saves = 0;
};

TEST_F(WindowSystemTest, ControlsAnswerAtOnceAlsoThroughTheirFrame) {
    frame.SetEnabled(false);
    EXPECT_FALSE(frame.Enabled());
    EXPECT_TRUE(save.Enabled());
    EXPECT_FALSE(save.Usable());
    EXPECT_FALSE(save.Widget()->isEnabled());  // answering for Usable() told Qt
    compute.SetEnabled(false);
    EXPECT_FALSE(compute.Enabled());
    EXPECT_FALSE(compute.Usable());
    frame.SetEnabled(true);
    save.SetEnabled(false);
    EXPECT_TRUE(frame.Usable());
    EXPECT_FALSE(save.Enabled());
    EXPECT_FALSE(save.Usable());
}

TEST_F(WindowSystemTest, LockedAndUnlockedBeforeEventsRunRepaintsNothing) {
    modes.Add(frame, "ACN", 120, 240, 1500, 255);
    modes.Add(frame, "Life", 120, 600, 1500, 255);
    QApplication::processEvents();
    EventCounter counter;
    QWidget* const watched[] = {
        frame.Widget(),    save.Widget(), modes[0].Widget(),
        modes[1].Widget(), list.Widget(), static_cast<QListWidget*>(list.Widget())->viewport(),
        compute.Widget()};
    for (QWidget* widget : watched) {
        if (widget) counter.Watch(widget);
    }
    for (int aircraft = 0; aircraft < 3; ++aircraft) {
        frame.SetEnabled(false);
        list.SetEnabled(false);
        compute.SetEnabled(false);
        EXPECT_TRUE(compute.Widget()->isEnabled());  // Qt has not been told yet
        frame.SetEnabled(true);
        list.SetEnabled(true);
        compute.SetEnabled(true);
    }
    QApplication::processEvents();
    for (QWidget* widget : watched) {
        if (!widget) continue;
        EXPECT_EQ(counter.Paints(widget), 0) << widget->metaObject()->className();
        EXPECT_EQ(counter.EnabledChanges(widget), 0) << widget->metaObject()->className();
        EXPECT_TRUE(widget->isEnabled());
    }

    // A change that stands reaches Qt with the next events and shows.
    frame.SetEnabled(false);
    QApplication::processEvents();
    EXPECT_FALSE(modes[1].Widget()->isEnabled());
    EXPECT_EQ(counter.EnabledChanges(modes[1].Widget()), 1);
    EXPECT_GE(counter.Paints(modes[1].Widget()), 1);
}

TEST_F(WindowSystemTest, TheEventPumpHandsQtTheFinalStates) {
    EventPump pump{system};
    frame.SetEnabled(false);
    compute.SetEnabled(false);
    compute.SetEnabled(true);
    list.SetEnabled(false);
    pump.ProcessNow();
    EXPECT_FALSE(frame.Widget()->isEnabled());
    EXPECT_FALSE(save.Widget()->isEnabled());
    EXPECT_TRUE(compute.Widget()->isEnabled());
    EXPECT_FALSE(list.Widget()->isEnabled());
    frame.SetEnabled(true);
    pump.ProcessNow();
    EXPECT_TRUE(save.Widget()->isEnabled());
}

TEST_F(WindowSystemTest, AClickNeverReachesAControlMadeUnusableJustBefore) {
    compute.SetEnabled(false);
    MouseClick(compute.Widget());
    frame.SetEnabled(false);
    MouseClick(save.Widget());
    EXPECT_EQ(computes, 0);
    EXPECT_EQ(saves, 0);

    // Made unusable by a handler that runs in the same round of events as the click.
    compute.SetEnabled(true);
    frame.SetEnabled(true);
    QApplication::processEvents();
    QTimer::singleShot(0, [this] {
        compute.SetEnabled(false);
        frame.SetEnabled(false);
    });
    for (QWidget* widget : {compute.Widget(), save.Widget()}) {
        const QPoint at = widget->rect().center();
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QApplication::postEvent(
                widget,
                new QMouseEvent(type, at, widget->mapToGlobal(at), Qt::LeftButton,
                                type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                Qt::NoModifier));
        }
    }
    QApplication::processEvents();
    EXPECT_EQ(computes, 0);
    EXPECT_EQ(saves, 0);

    compute.SetEnabled(true);
    MouseClick(compute.Widget());
    EXPECT_EQ(computes, 1);
}

TEST_F(WindowSystemTest, SetFocusTakesTheFocusRightAfterTheControlIsMadeUsable) {
    text.SetEnabled(false);
    frame.SetEnabled(false);
    QApplication::processEvents();
    text.SetEnabled(true);
    text.SetFocus();
    EXPECT_EQ(window.Widget()->focusWidget(), text.Widget());
    frame.SetEnabled(true);
    save.SetFocus();
    EXPECT_EQ(window.Widget()->focusWidget(), save.Widget());
}

// A list stepped through from code runs its handler for every row at once; Qt selects only
// the last row, when events next run, and a user's click still picks the row clicked.
TEST_F(WindowSystemTest, AListSteppedThroughShowsItsLastRowAndTakesTheNextClick) {
    for (int i = 2; i < 30; ++i) list.AddItem("A" + std::to_string(i));
    int clicks = 0;
    list.OnClick([&] { ++clicks; });
    auto* qt = static_cast<QListWidget*>(list.Widget());
    for (int row = 0; row < 30; ++row) list.SetListIndex(row);
    EXPECT_EQ(clicks, 30);
    EXPECT_EQ(list.ListIndex(), 29);
    EXPECT_TRUE(qt->selectedItems().isEmpty());  // Qt has not been told yet
    EXPECT_GT(list.TopIndex(), 0);               // asking for the top row tells it
    EXPECT_EQ(qt->currentRow(), 29);
    EXPECT_TRUE(qt->item(29)->isSelected());

    list.SetListIndex(-1);
    list.SetListIndex(28);
    QApplication::processEvents();
    EXPECT_TRUE(qt->item(28)->isSelected());
    EXPECT_EQ(qt->selectedItems().size(), 1);

    list.SetListIndex(27);  // pending when the user clicks another row, both in view
    MouseClick(qt->viewport(), qt->visualItemRect(qt->item(26)).center());
    EXPECT_EQ(list.ListIndex(), 26);
    EXPECT_TRUE(qt->item(26)->isSelected());
    EXPECT_EQ(clicks, 34);

    list.SetListIndex(3);
    list.RemoveItem(3);  // the selected row goes with the row
    EXPECT_EQ(list.ListIndex(), -1);
    EXPECT_TRUE(qt->selectedItems().isEmpty());
}

// Captions flipped and back before events run repaint nothing; one that stands shows.
TEST_F(WindowSystemTest, CaptionsReachQtWhenEventsRunAndOnlyTheLastOne) {
    Label message{window, "Ready", 6000, 1200, 2000, 255};
    QApplication::processEvents();
    EventCounter counter;
    counter.Watch(compute.Widget());
    counter.Watch(message.Widget());
    for (int aircraft = 0; aircraft < 3; ++aircraft) {
        compute.SetCaption("Stop Flexible");
        message.SetCaption("Computing Flexible");
        EXPECT_EQ(compute.Caption(), "Stop Flexible");
        EXPECT_EQ(message.Caption(), "Computing Flexible");
        compute.SetCaption("&Flexible");
        message.SetCaption("Ready");
    }
    QApplication::processEvents();
    EXPECT_EQ(counter.Paints(compute.Widget()), 0);
    EXPECT_EQ(counter.Paints(message.Widget()), 0);

    compute.SetCaption("Stop Flexible");
    message.SetCaption("R&&D && &Help");
    EXPECT_EQ(static_cast<QPushButton*>(compute.Widget())->text(), "&Flexible");
    QApplication::processEvents();
    EXPECT_EQ(static_cast<QPushButton*>(compute.Widget())->text(), "Stop Flexible");
    EXPECT_EQ(static_cast<QLabel*>(message.Widget())->text(), "R&D & Help");
    EXPECT_GE(counter.Paints(compute.Widget()), 1);
}

// The looks are applied for the program's own windows, also for a control added to a window
// already on screen; a widget of no window of the program sets nothing off.
TEST_F(WindowSystemTest, OnlyTheWindowsOfTheProgramAreWatched) {
    QWidget elsewhere;
    elsewhere.resize(100, 100);
    compute.SetEnabled(false);
    MouseClick(&elsewhere);
    EXPECT_TRUE(compute.Widget()->isEnabled());  // Qt has not been told yet

    CommandButton added{window, "&Exit", 6000, 120, 1095, 450};
    int exits = 0;
    added.OnClick([&] { ++exits; });
    added.SetEnabled(false);
    MouseClick(added.Widget());
    EXPECT_EQ(exits, 0);
    EXPECT_FALSE(compute.Widget()->isEnabled());
    EXPECT_FALSE(added.Widget()->isEnabled());
}

TEST_F(WindowSystemTest, AControlDestroyedWhilePendingLeavesTheList) {
    auto gone = std::make_unique<CommandButton>(window, "&Exit", 6000, 120, 1095, 450);
    gone->SetEnabled(false);
    compute.SetEnabled(false);
    gone.reset();
    QApplication::processEvents();
    EXPECT_FALSE(compute.Widget()->isEnabled());
}

}  // namespace
}  // namespace torvel
