#include "ui/controls/pending_looks.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QPointer>

#include <algorithm>

#include "ui/controls/control.h"

namespace torvel {

namespace {

// Events after which Qt shows a widget or hands it the user's input, or decides who gets it:
// the window system's input arrives at the window before it is routed to a widget.
bool ShowsOrTakesInput(QEvent::Type type) {
    switch (type) {
        case QEvent::UpdateRequest:
        case QEvent::UpdateLater:
        case QEvent::Paint:
        case QEvent::Expose:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::NonClientAreaMouseButtonPress:
        case QEvent::NonClientAreaMouseButtonRelease:
        case QEvent::NonClientAreaMouseButtonDblClick:
        case QEvent::NonClientAreaMouseMove:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::InputMethod:
        case QEvent::FocusAboutToChange:
        case QEvent::FocusIn:
        case QEvent::FocusOut:
        case QEvent::Enter:
        case QEvent::Leave:
        case QEvent::HoverEnter:
        case QEvent::HoverLeave:
        case QEvent::HoverMove:
        case QEvent::ContextMenu:
        case QEvent::TabletPress:
        case QEvent::TabletMove:
        case QEvent::TabletRelease:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel:
        case QEvent::NativeGesture:
        case QEvent::Gesture:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
        case QEvent::ToolTip:
        case QEvent::WhatsThis:
            return true;
        default:
            return false;
    }
}

// Sees every event of the application before its receiver does.
class ApplyBeforeEvents : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (!PendingLooks::Empty() && ShowsOrTakesInput(event->type())) PendingLooks::Apply();
        return false;
    }
};

QPointer<QObject> hook;

}  // namespace

void PendingLooks::Hook() {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) return;
    hook = new ApplyBeforeEvents(app);
    app->installEventFilter(hook);
    // Each round of events (processEvents, the main loop, a message box's or a file dialog's
    // loop) starts with one of these, and the loop sends aboutToBlock before it waits: Qt knows
    // every state before anything runs and whenever the program waits for the user.
    if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance()) {
        QObject::connect(dispatcher, &QAbstractEventDispatcher::awake, hook, [] { Apply(); });
        QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, hook,
                         [] { Apply(); });
    }
}

void PendingLooks::Add(Control& control) {
    if (!hook) Hook();
    if (control.pendingLook_) return;
    control.pendingLook_ = true;
    list_.push_back(&control);
}

void PendingLooks::Remove(Control& control) {
    if (!control.pendingLook_) return;
    control.pendingLook_ = false;
    list_.erase(std::find(list_.begin(), list_.end(), &control));
}

void PendingLooks::ApplyAll() {
    // One at a time off the front: applying a state may move the focus, and the events that
    // sends may run code that changes or destroys controls still on the list.
    while (!list_.empty()) {
        Control* control = list_.front();
        list_.erase(list_.begin());
        control->pendingLook_ = false;
        control->ApplyLook();
    }
}

}  // namespace torvel
