#include "ui/controls/window_system.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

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

}  // namespace

// Sees the events of the watched objects before they do, and watches their new children.
class WindowSystem::Watcher : public QObject {
public:
    explicit Watcher(WindowSystem& system) : system_(system) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::ChildAdded) {
            QObject* child = static_cast<QChildEvent*>(event)->child();
            if (child->isWidgetType()) system_.Watch(*child);
        } else if (!system_.Empty() && ShowsOrTakesInput(event->type())) {
            system_.Apply();
        }
        return false;
    }

private:
    WindowSystem& system_;
};

WindowSystem::WindowSystem() : watcher_(std::make_unique<Watcher>(*this)) {
    // Each round of events (processEvents, the main loop, a message box's or a file dialog's
    // loop) starts with one of these, and the loop sends aboutToBlock before it waits: Qt knows
    // every state before anything runs and whenever the program waits for the user.
    if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance()) {
        QObject::connect(dispatcher, &QAbstractEventDispatcher::awake, watcher_.get(),
                         [this] { Apply(); });
        QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, watcher_.get(),
                         [this] { Apply(); });
    }
}

WindowSystem::~WindowSystem() = default;

void WindowSystem::Watch(QObject& object) {
    object.installEventFilter(watcher_.get());
    if (!object.isWidgetType()) return;
    for (QWidget* child : object.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        Watch(*child);
    }
}

void WindowSystem::Add(Control& control) {
    if (control.pendingLook_) return;
    control.pendingLook_ = true;
    pending_.push_back(&control);
}

void WindowSystem::Remove(Control& control) {
    if (!control.pendingLook_) return;
    control.pendingLook_ = false;
    pending_.erase(std::find(pending_.begin(), pending_.end(), &control));
}

void WindowSystem::ApplyAll() {
    // One at a time off the front: applying a state may move the focus, and the events that
    // sends may run code that changes or destroys controls still on the list.
    while (!pending_.empty()) {
        Control* control = pending_.front();
        pending_.erase(pending_.begin());
        control->pendingLook_ = false;
        control->ApplyLook();
    }
}

}  // namespace torvel
