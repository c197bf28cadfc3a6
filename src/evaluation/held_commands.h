// Holds off the main window's commands while a PCN or Life run yields: the run selects rows
// and modes itself, and a command started from one of its yields would work on its state.
#pragma once

#include <memory>

namespace torvel {

class frmGear;

// While it lives, a click in the main window does nothing but beep, except on "&Details",
// "&Help", "About" and "E&xit"; the window shows the busy cursor. Keys are the window's own
// (Esc still asks for a stop). The run's own selections from code go on as usual.
class HeldCommands {
public:
    explicit HeldCommands(frmGear& gear);
    ~HeldCommands();
    HeldCommands(const HeldCommands&) = delete;
    HeldCommands& operator=(const HeldCommands&) = delete;

    // Clicks and keys held off so far.
    int HeldOff() const;

private:
    class Filter;
    std::unique_ptr<Filter> filter_;
};

}  // namespace torvel
