/*
 * Swallows input events meant for the main window for as long as a HeldCommands object lives. The
 * constructor installs Filter on the application, so it sees the events of every widget and has to
 * pick out those of the main window itself; the destructor removes it and resets the cursor.
 */
#include "evaluation/held_commands.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QObject>
#include <QWidget>

#include "ui/main_window.h"

namespace torvel {

class HeldCommands::Filter : public QObject {
public:
    explicit Filter(frmGear& gear) : gear_(gear) {}

    bool eventFilter(QObject* target, QEvent* event) override {
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::Wheel:
            case QEvent::ContextMenu:
            case QEvent::Shortcut:
                break;
            // Keys could start commands too (arrows in a list, a button's access key); Esc
            // still reaches the window and stops the current design.
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
                if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) return false;
                break;
            default:
                return false;
        }
        auto* widget = qobject_cast<QWidget*>(target);
        if (!widget || !Held(widget)) return false;
        // Only presses count, so one click beeps once though its release is swallowed too; a
        // double click arrives as press, release, double click, release and also counts once.
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::KeyPress) {
            ++heldOff;
            QApplication::beep();
        }
        return true;
    }

    int heldOff = 0;
    frmGear& Gear() const { return gear_; }

private:
    bool Held(QWidget* widget) const {
        QWidget* window = gear_.window.Widget();
        // isAncestorOf is true only within one window, so dialogs opened over the main window,
        // such as message boxes, keep working during a run.
        if (widget != window && !window->isAncestorOf(widget)) return false;
        const CommandButton* allowedButtons[] = {&gear_.cmdOutputDetails, &gear_.cmdHelp,
                                                 &gear_.cmdAbout, &gear_.cmdExit};
        for (const CommandButton* allowed : allowedButtons) {
            QWidget* w = allowed->Widget();
            if (w == widget || w->isAncestorOf(widget)) return false;
        }
        return true;
    }

    frmGear& gear_;
};

HeldCommands::HeldCommands(frmGear& gear) : filter_(std::make_unique<Filter>(gear)) {
    QApplication::instance()->installEventFilter(filter_.get());
    gear.window.Widget()->setCursor(Qt::BusyCursor);
}

HeldCommands::~HeldCommands() {
    // Taken out while the filter still exists; filter_ is destroyed after this body.
    QApplication::instance()->removeEventFilter(filter_.get());
    filter_->Gear().window.Widget()->unsetCursor();
}

int HeldCommands::HeldOff() const {
    return filter_->heldOff;
}

}  // namespace torvel
