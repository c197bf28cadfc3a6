// What the controls of the program's windows share, in one object the program creates with its
// windows and hands to them: the controls whose look Qt has not been told yet, and the numbers
// the windows show, formatted once.
//
// The pending looks: a control keeps its Enabled property, a caption and a list's selected row
// itself, and its widget learns only the final state, just before Qt could show it, deliver
// input to it or answer for it. Qt's setEnabled walks every child and repaints them all, and a
// list's new row costs Qt a selection, a scroll and repaints; a window locked and unlocked, and
// a list stepped through, for every aircraft of a batch would repaint dozens of controls that
// look as they did. The looks are applied before each round of events, before the program
// waits, before any paint or input event reaches a widget of a watched window, and wherever
// the control layer reads Qt's own state.
#pragma once

#include <QObject>
#include <QPointer>

#include <memory>
#include <string>
#include <vector>

#include "ui/controls/shown_numbers.h"

namespace torvel {

class Control;

class WindowSystem {
public:
    // After the application: it follows the rounds of events of the application's thread.
    WindowSystem();
    ~WindowSystem();
    WindowSystem(const WindowSystem&) = delete;
    WindowSystem& operator=(const WindowSystem&) = delete;

    // Puts control on the list of pending looks (once).
    void Add(Control& control);
    // A control being destroyed leaves the list.
    void Remove(Control& control);
    // Gives every widget on the list its control's state; nearly free when there is none.
    void Apply() {
        if (!pending_.empty()) ApplyAll();
    }
    bool Empty() const { return pending_.empty(); }

    // Applies the pending looks before a paint or an input event reaches widget, or any widget
    // that becomes its child: the windows watch their own widget and their window handle.
    void Watch(QObject& object);

    ShownNumbers& Numbers() { return numbers_; }

private:
    class Watcher;
    void ApplyAll();

    std::vector<Control*> pending_;
    std::unique_ptr<Watcher> watcher_;
    ShownNumbers numbers_;
};

}  // namespace torvel
