// The controls whose look has changed since Qt last saw it: their Enabled property, a list's
// selected row. Qt's setEnabled walks every child and repaints them all, and a list's new row
// costs Qt a selection, a scroll and repaints; a window locked and unlocked, and a list stepped
// through, for every aircraft of a batch would repaint dozens of controls that look as they
// did. So a control keeps these properties itself and its widget learns only the final state,
// just before Qt could show it, deliver input to it or answer for it: before events are
// processed, before a paint or any input event, and wherever the control layer reads Qt's own
// state.
#pragma once

#include <vector>

namespace torvel {

class Control;

class PendingLooks {
public:
    // Puts control on the list (once) and makes sure the list is applied before Qt acts.
    static void Add(Control& control);
    // A control being destroyed leaves the list.
    static void Remove(Control& control);
    // Gives every widget on the list its control's state; nearly free when there is none.
    static void Apply() {
        if (!list_.empty()) ApplyAll();
    }
    static bool Empty() { return list_.empty(); }

private:
    static void ApplyAll();
    static void Hook();

    inline static std::vector<Control*> list_;
};

}  // namespace torvel
