// The About box (frmAboutBox): the program's title, what it computes, whom to ask, and the
// processor type and physical memory of the computer. Modeless; filled each time it opens.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "ui/controls/command_button.h"
#include "ui/controls/label.h"
#include "ui/controls/picture_box.h"
#include "ui/controls/window.h"

namespace torvel {

// What the box shows of the computer.
struct SystemFigures {
    std::int64_t ProcessorType = 0;  // the classic number: 586 for a Pentium, 8664 for x86-64
    std::int64_t TotalKB = 0;        // physical memory [kbytes]
    std::int64_t FreeKB = 0;         // [kbytes]
};

// Of this computer, from the platform layer.
SystemFigures ReadSystemFigures();

// The processor type as shown: its number, or "Pentium" for 586.
std::string ProcessorText(std::int64_t processorType);
// A memory figure as shown: at least three digits, grouped ("064", "1,048,576").
std::string MemoryText(std::int64_t kbytes);
// The three lines of lblSystemValues.
std::string SystemValuesText(const SystemFigures& figures);

class AboutBox : public Window {
public:
    // owner: the main window, which the box is centred over.
    explicit AboutBox(Window& owner, std::function<SystemFigures()> figures = ReadSystemFigures);

    // "About": shows the box, loading and filling it first when it is not loaded.
    void ShowAbout();
    bool Loaded() const { return loaded_; }

    PictureBox Pic_ApplicationIcon;
    Label lblMORVIK;
    Label lblVersion;
    Label lblCredits;
    Label lblComments;
    torvel::Line lin_HorizontalLine1;
    Label lblSystem;
    Label lblSystemValues;
    CommandButton Cmd_OK;

private:
    void SetUpControls();
    void FormLoad();
    void FormUnload();

    Window& owner_;
    std::function<SystemFigures()> figures_;
    bool loaded_ = false;
};

}  // namespace torvel
