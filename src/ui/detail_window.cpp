/*
 * Shows the detailed texts of a computation, or the alpha curves, in a window that lies over its
 * owner. Load puts the controls back to their design state on first use and again after each
 * unload, and the public entry points call it before they touch a control. The text comes from the
 * shared program state: ChooseText picks it whenever the window is activated, and the mouse
 * handlers pick it when an option is clicked. The picture and the text box share one place, so
 * ShowTextBox and ShowAlpha switch between them.
 */
#include "ui/detail_window.h"

#include <QPlainTextEdit>

#include "support/text_file.h"
#include "ui/alpha_curves.h"
#include "ui/controls/fonts.h"
#include "ui/qt/clipboard.h"

namespace torvel {

namespace {

constexpr const char* kCaption = "ICAO ACN Computation, Detailed Output ";

// Places in twips. The commands and option frames stand in a row above the text box, which
// fills the rest of the window (its size follows the window, 1400 twips less in height and
// 360 in width); the picture lies over the text box.
constexpr double kTextLeft = 120;
constexpr double kTextTop = 900;
constexpr double kPictureWidth = 8175;
constexpr double kPictureHeight = 6495;
constexpr double kHeightAllowance = 1400;
constexpr double kWidthAllowance = 360;
// Used both as a shift and as a reduction in size, so the right and bottom edges meet the owner's.
constexpr double kOwnerOffset = 450;
constexpr double kDesignWidth = 12000;
constexpr double kDesignHeight = 9105;

// Indexes into the two option groups, matching the order in which SetUpControls adds the buttons;
// change both together.
constexpr int kPCN = 0;
constexpr int kACNBatch = 1;
constexpr int kThickness = 2;
constexpr int kLife = 3;
constexpr int kFlexible = 0;
constexpr int kRigid = 1;

}  // namespace

std::string UnitConversionText() {
    const char* lines[] = {
        "  To Convert From       To       Multiply By",
        "",
        "              cm        in         0.3937008",
        "              MPa       psi      145.0377438",
        "              kPa       psi        0.1450377438",
        "              kg        lb         2.2046225",
        "              kg/cm^3   lb/in^3    36.1273",
        "              MN/m^3    lb/in^3    3.68396",
        "",
        "",
        "NOTE: The value for the gravitational constant listed in",
        "      the original ICAO source code is 9.815 m/s.s. This is",
        "      not consistent with the kg to lb conversion factor used",
        "      in the program, as given above (9.80665 is consistent).",
        "      The result is that the ACN values are slightly high.",
        "      Computing rigid ACN for the SWL ACN 100 gear illustrates",
        "      the effect. Flexible ACN values for the SWL ACN 100 gear",
        "      are off by more than the rigid ACN values because of",
        "      inconsistencies between the definition of ACN and the",
        "      program implementation.",
        "",
        "      Also, aircraft weights and tire pressures displayed in",
        "      English units may look odd, i.e. B727-200 = 172,999 lbs.",
        "      This occurs because the values taken from original sources",
        "      are converted to English/metric units by multiplying by the",
        "      conversion factors above and rounded to a practical",
        "      level of precision.",
    };
    std::string text;
    // The line end goes between lines only, so the text does not finish with an empty line.
    for (std::size_t i = 0; i < std::size(lines); ++i) {
        if (i > 0) text += kCrLf;
        text += lines[i];
    }
    return text;
}

// Shares the owner's WindowSystem and keeps references to the state, the owner and the host, all
// of which must outlive this window. The controls are only built and wired here; their contents
// come with Load.
DetailWindow::DetailWindow(ProgramState& state, Window& owner, EngineHost& host,
                           std::function<bool()> batchTicked)
    : Window(owner.System(), Border::Sizable, &owner),
      Command1(*this, "Show Ext File", 120, 60, 1695, 360),
      fraCalcMode(*this, "Other Calculation Modes", 1935, 0, 3015, 840),
      framePavementType(*this, "Single Aircraft ACN", 5070, 0, 1815, 840),
      cmdUnitConversions(*this, "Unit Conversions", 120, 480, 1695, 360),
      cmdGraphAlpha(*this, "Show Alpha", 7005, 60, 1455, 360),
      cmdBack(*this, "&Back", 7005, 480, 1455, 360),
      txtOutput(*this, kTextLeft, kTextTop, kDesignWidth - kWidthAllowance,
                kDesignHeight - kHeightAllowance, TextBox::Kind::MultiLine),
      picAlphaCurves(*this, kTextLeft, kTextTop, kPictureWidth, kPictureHeight),
      state_(state),
      owner_(owner),
      host_(host),
      batchTicked_(std::move(batchTicked)) {
    SetUpControls();
}

void DetailWindow::SetUpControls() {
    // The Sizable border brings a maximize button, which this window does without. Qt hides a
    // window whose flags change, so this belongs before the first Show.
    Widget()->setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    SetFont(SansFont(8.25, true));
    optCalcMode.Add(fraCalcMode, "PCN", 120, 240, 1335, 255);
    optCalcMode.Add(fraCalcMode, "ACN Batch", 1560, 240, 1335, 255);
    optCalcMode.Add(fraCalcMode, "Thickness", 120, 510, 1335, 255);
    optCalcMode.Add(fraCalcMode, "Life", 1560, 510, 1335, 255);
    optPavementType.Add(framePavementType, "Flexible", 120, 240, 1575, 255);
    optPavementType.Add(framePavementType, "Rigid", 120, 510, 1575, 255);

    // The unchecked cast below holds only while the box is built as MultiLine with a
    // QPlainTextEdit as its widget.
    txtOutput.SetFont(MonoFont(8.25));
    // A multi-line box with only a vertical scroll bar wraps its long lines.
    static_cast<QPlainTextEdit*>(txtOutput.Widget())->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    picAlphaCurves.SetBackColor(kWhite);
    // Picture and text box start at the same corner; the picture has to be on top to be seen and
    // clicked.
    picAlphaCurves.Widget()->raise();

    Command1.OnClick([this] {
        ShowTextBox();
        txtOutput.SetText(state_.LibraryFiles.ExternalFileText);
    });
    cmdUnitConversions.OnClick([this] {
        ShowTextBox();
        txtOutput.SetText(UnitConversionText());
    });
    cmdGraphAlpha.OnClick([this] { ShowAlpha(); });
    cmdBack.OnClick([this] { Unload(); });
    optCalcMode.OnMouseUp([this](int index, int, int, double, double) { CalcModeMouseUp(index); });
    optPavementType.OnMouseUp([this](int, int, int, double, double) { PavementTypeMouseUp(); });
    picAlphaCurves.OnClick([this] { CopyPicture(); });
    txtOutput.OnClick([this] { CopyText(); });

    OnActivate([this] { FormActivate(); });
    OnResize([this] { FormResize(); });
    OnUnload([this] { FormUnload(); });
}

// What a fresh instance holds: the options chosen at design, an empty text and picture.
void DetailWindow::ResetToDesign() {
    optCalcMode.SetInitial(kPCN);
    optPavementType.SetInitial(kFlexible);
    txtOutput.SetText("");
    txtOutput.SetVisible(true);
    picAlphaCurves.Cls();
    picAlphaCurves.SetVisible(true);
    // Restores the design size but keeps the current place; FormLoad then moves the window to its
    // owner.
    Move(Left(), Top(), kDesignWidth, kDesignHeight);
}

void DetailWindow::Load() {
    if (loaded_) return;
    // Set before the work, so that a call that comes back here during the reset returns at once
    // instead of starting over.
    loaded_ = true;
    ResetToDesign();
    FormLoad();
}

void DetailWindow::FormLoad() {
    SetCaption(kCaption);
    Move(owner_.Left(), owner_.Top(), Width(), Height());
    // ResetToDesign has left the picture visible; with this flag false, the next activation hides
    // it.
    alphaShown_ = false;
}

void DetailWindow::ShowDetails() {
    // Load must precede Show, because FormActivate does nothing in a window that is not loaded.
    Load();
    Show();
}

void DetailWindow::SelectCalcMode(int index) {
    Load();
    optCalcMode.Choose(index);
}

void DetailWindow::SelectPavementType(int index) {
    Load();
    optPavementType.Choose(index);
}

// After an unload this loads a fresh, still hidden window, so the result is the empty design text
// and not the text shown last.
std::string DetailWindow::OutputText() {
    Load();
    return txtOutput.Text();
}

// The text lasts until the next activation, when ChooseText may replace it with one from the
// program state.
void DetailWindow::SetOutputText(const std::string& text) {
    Load();
    txtOutput.SetText(text);
}

void DetailWindow::FormActivate() {
    if (!loaded_) return;
    // With an owner at left 1000 and 12000 wide, this window goes to 1450 with a width of 11550,
    // so both end at 13000.
    Move(owner_.Left() + kOwnerOffset, owner_.Top() + kOwnerOffset, owner_.Width() - kOwnerOffset,
         owner_.Height() - kOwnerOffset);
    // Sized here as well as in FormResize, since a Move that leaves the pixel size unchanged
    // raises no resize event.
    txtOutput.SetHeight(Height() - kHeightAllowance);
    txtOutput.SetWidth(Width() - kWidthAllowance);
    picAlphaCurves.SetHeight(kPictureHeight);
    picAlphaCurves.SetWidth(kPictureWidth);
    // alphaShown_ stays true from ShowAlpha until the next load, so curves on display survive a
    // switch to another window and back.
    if (!alphaShown_) picAlphaCurves.SetVisible(false);
    ChooseText();
}

void DetailWindow::ChooseText() {
    const PavementResultsRecord& r = state_.PavementResults;
    if (state_.ComputationModes.ACNMode) {
        if (optPavementType.Value(kFlexible)) txtOutput.SetText(r.FlexibleACNText);
        if (optPavementType.Value(kRigid)) txtOutput.SetText(r.RigidACNText);
        // Comes last so that the batch text wins over the one for the pavement type. The callback
        // is optional.
        if (batchTicked_ && batchTicked_()) txtOutput.SetText(r.ACNBatchText);
        return;
    }
    switch (optCalcMode.Chosen()) {
        case kPCN:
            // With no PCN result yet, the external file's text stands in. A click on the PCN
            // option has no such fallback and shows PCNText even when it is empty.
            txtOutput.SetText(r.PCNText.empty() ? state_.LibraryFiles.ExternalFileText : r.PCNText);
            break;
        case kACNBatch:
            txtOutput.SetText(r.ACNBatchText);
            break;
        case kThickness:
            txtOutput.SetText(r.ThicknessText);
            break;
        case kLife:
            txtOutput.SetText(r.LifeText);
            break;
        default:
            break;
    }
}

void DetailWindow::FormResize() {
    const double height = Height() - kHeightAllowance;
    const double width = Width() - kWidthAllowance;
    // The user can make the window smaller than the allowances: a height of 1200 twips would give
    // the box -200. It then keeps its last size.
    if (height < 0 || width < 0) return;
    txtOutput.SetHeight(height);
    txtOutput.SetWidth(width);
}

void DetailWindow::FormUnload() {
    // The object and its widget live on; clearing the flag makes the next Load start from the
    // design state again.
    loaded_ = false;
    owner_.Widget()->activateWindow();
}

void DetailWindow::ShowTextBox() {
    // With the picture hidden the text box is already in view, and nothing needs switching.
    if (!picAlphaCurves.Visible()) return;
    txtOutput.SetVisible(true);
    picAlphaCurves.SetVisible(false);
}

void DetailWindow::CalcModeMouseUp(int index) {
    ShowTextBox();
    const PavementResultsRecord& r = state_.PavementResults;
    // Chosen by caption, not by index: the strings must match those given in SetUpControls, or a
    // click leaves the text as it was.
    const std::string caption = optCalcMode[index].Caption();
    if (caption == "PCN") txtOutput.SetText(r.PCNText);
    if (caption == "ACN Batch") txtOutput.SetText(r.ACNBatchText);
    if (caption == "Thickness") txtOutput.SetText(r.ThicknessText);
    if (caption == "Life") txtOutput.SetText(r.LifeText);
}

// Reads the group's state rather than the index of the mouse event, so the option must already be
// chosen when the handler runs.
void DetailWindow::PavementTypeMouseUp() {
    ShowTextBox();
    const PavementResultsRecord& r = state_.PavementResults;
    if (optPavementType.Value(kFlexible)) txtOutput.SetText(r.FlexibleACNText);
    if (optPavementType.Value(kRigid)) txtOutput.SetText(r.RigidACNText);
}

void DetailWindow::ShowAlpha() {
    txtOutput.SetVisible(false);
    picAlphaCurves.SetVisible(true);
    // Tells FormActivate to leave the picture visible.
    alphaShown_ = true;
    // Clears the old curves and refreshes the picture before the new ones are drawn.
    picAlphaCurves.Cls();
    picAlphaCurves.Refresh();
    GraphAlphaCurves();
}

void DetailWindow::GraphAlphaCurves() {
    // Load comes before the drawing because a load clears the picture and would wipe the curves.
    Load();
    // The namespace is needed: this member hides the free function of the same name.
    torvel::GraphAlphaCurves(picAlphaCurves, host_);
}

void DetailWindow::CopyPicture() {
    Clipboard::Clear();
    Clipboard::SetImage(picAlphaCurves.Image());
}

void DetailWindow::CopyText() {
    Clipboard::Clear();
    // Takes the text box's own string, so the clipboard gets the CR LF line ends as they were set.
    Clipboard::SetText(txtOutput.Text());
}

}  // namespace torvel
