// The detail window (frmACN): shows one of the program's result texts in a fixed-pitch text
// box, or the alpha curves, the unit conversion table or the external library file's text,
// and copies the text or the curves to the clipboard. The texts are built elsewhere; the
// window only chooses, shows and copies.
#pragma once

#include <functional>
#include <string>

#include "engine/host.h"
#include "model/program_state.h"
#include "ui/controls/command_button.h"
#include "ui/controls/frame.h"
#include "ui/controls/option_group.h"
#include "ui/controls/picture_box.h"
#include "ui/controls/text_box.h"
#include "ui/controls/window.h"

namespace torvel {

// The fixed table behind "Unit Conversions", lines joined by CR LF.
std::string UnitConversionText();

class DetailWindow : public Window {
public:
    // The owner is the main window; the host lets the alpha search yield; batchTicked reads
    // the main window's "Batch" box.
    DetailWindow(ProgramState& state, Window& owner, EngineHost& host,
                 std::function<bool()> batchTicked);

    // Loads the window when it is not loaded: design state, then Form_Load.
    void Load();
    bool Loaded() const { return loaded_; }
    // "&Details": shows the window modeless, loading it first.
    void ShowDetails();

    // Preselecting the next text (the choice takes effect at the next activation).
    void SelectCalcMode(int index);
    void SelectPavementType(int index);

    // The text box, as the engines read and write it.
    std::string OutputText();
    void SetOutputText(const std::string& text);

    // Draws the alpha curves into the picture.
    void GraphAlphaCurves();
    bool AlphaShown() const { return alphaShown_; }

    CommandButton Command1;
    Frame fraCalcMode;
    OptionGroup optCalcMode;
    Frame framePavementType;
    OptionGroup optPavementType;
    CommandButton cmdUnitConversions;
    CommandButton cmdGraphAlpha;
    CommandButton cmdBack;
    TextBox txtOutput;
    PictureBox picAlphaCurves;

private:
    void SetUpControls();
    void ResetToDesign();
    void FormLoad();
    void FormActivate();
    void FormResize();
    void FormUnload();
    // The text for the current mode and options, as an activation chooses it.
    void ChooseText();
    // Back to the text box when the picture is showing.
    void ShowTextBox();
    void CalcModeMouseUp(int index);
    void PavementTypeMouseUp();
    void ShowAlpha();
    void CopyPicture();
    void CopyText();

    ProgramState& state_;
    Window& owner_;
    EngineHost& host_;
    std::function<bool()> batchTicked_;
    bool loaded_ = false;
    bool alphaShown_ = false;
};

}  // namespace torvel
