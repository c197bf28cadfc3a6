// The "Edit Wheels" panel and the mouse in the footprint picture. A command only arms an
// action; the next left press in the picture carries it out on the wheel nearest to the
// pointer (Add at the pointer). Moving and adding drag an exclusive-or outline circle, which
// drawing twice removes, so the picture under it comes back as it was.
#include "ui/wheel_editing.h"

#include <cmath>

#include "engine/traffic.h"
#include "support/format.h"
#include "support/text_file.h"
#include "ui/main_window.h"
#include "ui/parameter_editors.h"
#include "ui/qt/clipboard.h"

namespace torvel {

// The search starts at slot 1; slot 0 is not looked at. With n = 0 dMin comes back as 1e20.
void FindNearestWheel(const Array1<Single, 0, kMaxGearTires>& x,
                      const Array1<Single, 0, kMaxGearTires>& y, Integer n, Double a, Double b,
                      Double& dMin, Integer& index) {
    dMin = 1e20;
    for (int i = 1; i <= n; ++i) {
        const double dx = x[i] - a;
        const double dy = y[i] - b;
        const double d = std::sqrt(dx * dx + dy * dy);
        if (d < dMin) {
            dMin = d;
            index = static_cast<Integer>(i);
        }
    }
}

// Goes down for negative values too: 12.37 gives 12.3, but -12.37 gives floor(-123.7) / 10 =
// -12.4.
Double TenthAtOrBelow(Double v) {
    return std::floor(10 * v) / 10;
}

// 0.25 gives 0.2 and 0.35 gives 0.4.
Double NearestTenth(Double v) {
    return RoundHalfEven(v, 1);
}

namespace {

// The values of both WheelEditCommand, the action armed, and LastWheelAction, the one last carried
// out. 0 in either means none.
constexpr int kMove = 1;
constexpr int kAdd = 2;
constexpr int kRemove = 3;
constexpr int kSelect = 4;

// The caption is also the state of the button: cmdSelectWheel_Click compares it with
// kDeselectCaption to tell whether a click starts or ends a selection.
const char* const kSelectCaption = "Se&lect";
const char* const kDeselectCaption = "Dese&lect";

void CopyPicture(frmGear& gear) {
    Clipboard::Clear();
    Clipboard::SetImage(gear.picGear.Image());
}

// The wheel nearest to the picture point (x lateral, y longitudinal) becomes the picked one.
Integer PickWheel(ProgramState& state, double x, double y) {
    const CurrentGearRecord& g = state.CurrentGear;
    Double distance = 0;
    // Starts from the wheel picked before, which stays picked if the gear has no wheels.
    Integer p = state.Ui.PickedWheel;
    // The picture shows the gear's Y across and its X along, so the point's y is compared with
    // WheelX and its x with WheelY.
    FindNearestWheel(g.WheelX, g.WheelY, g.NTires, y, x, distance, p);
    state.Ui.PickedWheel = p;
    return p;
}

// Takes copies of the coordinates, so they keep the wheel's place as it was at the press, even
// when a removal then shifts the arrays.
void SelectPicked(ProgramState& state, Integer p) {
    UiState& ui = state.Ui;
    ui.SelectedWheel = p;
    ui.SelectedWheelX = state.CurrentGear.WheelX[p];
    ui.SelectedWheelY = state.CurrentGear.WheelY[p];
}

// Paints the wheel's disc over in the background colour.
void EraseWheel(frmGear& gear, Integer p) {
    // Uses the stored coordinates, so it has to run before a move writes new ones. Fill and pen
    // are black again afterwards.
    PictureBox& pic = gear.picGear;
    const CurrentGearRecord& g = gear.State().CurrentGear;
    const ColourValue back = pic.BackColor();
    pic.SetFillColor(back);
    pic.Circle(g.WheelY[p], g.WheelX[p], g.TireRadius, back);
    pic.SetForeColor(kBlack);
    pic.SetFillColor(kBlack);
}

// What this draws depends on the modes set by the caller: in Xor mode a second call at the same
// place removes the outline, in Copy mode with a solid fill it leaves a disc.
void DrawOutline(frmGear& gear) {
    const UiState& ui = gear.State().Ui;
    gear.picGear.Circle(ui.DragWheelY, ui.DragWheelX, gear.State().CurrentGear.TireRadius);
}

// The outline starts at the tenths at or below the press.
void StartDrag(frmGear& gear, double x, double y) {
    UiState& ui = gear.State().Ui;
    PictureBox& pic = gear.picGear;
    // Picture x goes to the wheel's Y and picture y to its X.
    ui.DragWheelY = static_cast<Single>(TenthAtOrBelow(x));
    ui.DragWheelX = static_cast<Single>(TenthAtOrBelow(y));
    pic.SetFillStyle(PictureBox::FillStyle::Transparent);
    pic.SetForeColor(kWhite);
    // Must be set before the first outline is drawn, or the next drawing could not take it away
    // again.
    pic.SetDrawMode(PictureBox::DrawMode::Xor);
    DrawOutline(gear);
    ui.WheelDragging = true;
}

// With a factor of 1 and the unit "in", 1234.5 gives "X Sel. = 1,234.50 in".
std::string SelectionCaption(const char* name, double inches, const UnitSystem& u) {
    return std::string(name) + " Sel. = " + Format(inches * u.LengthFactor, "#,##0.00") + " " +
           u.LengthUnit;
}

// The words that tell the two coordinate editors apart.
struct CoordinateWords {
    const char* currentLine;
    const char* title;
    // Ends in a blank, as the lower limit is appended to it.
    const char* refusal;
};

const CoordinateWords kXWords = {"The current longitudinal coordinate (X direction)",
                                 "Changing Selected Wheel X", "X coordinates cannot be less than "};
const CoordinateWords kYWords = {"The current lateral coordinate (Y direction)",
                                 "Changing Selected Wheel Y", "Y coordinates cannot be less than "};

// Types one coordinate of the selected wheel, within +-1000 in; not snapped to a tenth, and
// nothing is cleared or recomputed: the selection ends and the picture is redrawn.
void EditSelectedCoordinate(frmGear& gear, Array1<Single, 0, kMaxGearTires>& coordinates,
                            const CoordinateWords& words) {
    ProgramState& state = gear.State();
    // SelectedWheel counts only while a selection was the last action; after a move, an add or a
    // remove the read-outs open no editor.
    if (state.Ui.LastWheelAction != kSelect) return;
    if (state.RunControl.FlexibleComputing || state.RunControl.RigidComputing) return;
    const UnitSystem& u = state.Units;
    const std::string twoLines = std::string(kCrLf) + kCrLf;
    const double v = coordinates[state.Ui.SelectedWheel];
    // The limits, the prompt and the typed number are in the shown unit, the stored coordinate in
    // inches. With a factor of 2.54 the limits are +-2540, and 254 typed is stored as 100.
    const double lo = -1000 * u.LengthFactor;
    const double hi = 1000 * u.LengthFactor;
    const std::string low = Format(lo, u.LengthFormat);
    const std::string high = Format(hi, u.LengthFormat);
    const std::string prompt =
        std::string(words.currentLine) + kCrLf + "of the selected wheel is " +
        Format(v * u.LengthFactor, u.LengthFormat) + " " + u.LengthUnit + "." + twoLines +
        "Enter a new value in the range:" + twoLines + low + " to " + high + "." + twoLines +
        "Click Cancel at any time to retain the old value.";
    Double n = 0;
    if (InputNumber(gear.DialogsUsed(), prompt, words.title, n)) {
        // Both limits are themselves allowed. A number outside is refused, not clipped.
        if (lo <= n && n <= hi) {
            coordinates[state.Ui.SelectedWheel] = static_cast<Single>(n / u.LengthFactor);
        } else {
            gear.DialogsUsed().MessageBox({std::string(words.refusal) + low + kCrLf +
                                               "or greater than " + high + "." + twoLines +
                                               "The old value has been retained.",
                                           "", MsgButtons::OK, MsgIcon::None, 1});
        }
    }
    gear.lblXSelected.SetCaption("");
    gear.lblYSelected.SetCaption("");
    // The button shows "Dese&lect" after a pick, so this press takes the deselect path of
    // cmdSelectWheel_Click. That happens after Cancel and after a refusal as well.
    gear.cmdSelectWheel.Press();
    gear.PlotGear();
}

}  // namespace

// A full gear takes no further wheel: the coordinate arrays end at the last one it holds.
void frmGear::cmdAddWheel_Click() {
    // The limit is tested when the command is armed; the release in picGear_MouseUp then raises
    // NTires by one and fills that slot.
    if (state_.CurrentGear.NTires >= kMaxGearTires) {
        dialogs_.MessageBox({"The gear has " + NumberText(kMaxGearTires) +
                                 " wheels, the most it can hold." + kCrLf +
                                 "No wheel can be added.",
                             "Adding a Wheel", MsgButtons::OK, MsgIcon::None, 1});
        return;
    }
    state_.Ui.WheelEditCommand = kAdd;
    state_.GearModified = true;
}

void frmGear::cmdMoveWheel_Click() {
    state_.Ui.WheelEditCommand = kMove;
    state_.GearModified = true;
}

void frmGear::cmdRemoveWheel_Click() {
    state_.GearModified = true;
    // One wheel has to stay. The refusal returns before arming, so a command armed earlier stays
    // armed.
    if (state_.CurrentGear.NTires == 1) {
        dialogs_.MessageBox(
            {std::string("The gear has only one wheel.") + kCrLf + "The wheel cannot be removed.",
             "Removing a Wheel", MsgButtons::OK, MsgIcon::None, 1});
        return;
    }
    state_.Ui.WheelEditCommand = kRemove;
}

// During a rigid run the rigid set-up presses this command: it then only shows "Dese&lect".
void frmGear::cmdSelectWheel_Click() {
    UiState& ui = state_.Ui;
    // Returns before anything else changes, so the armed command and the selection survive the
    // press.
    if (state_.RunControl.RigidComputing) {
        cmdSelectWheel.SetCaption(kDeselectCaption);
        return;
    }
    if (cmdSelectWheel.Caption() == kDeselectCaption) {
        ui.LastWheelAction = 0;
        ui.WheelEditCommand = 0;
        cmdSelectWheel.SetCaption(kSelectCaption);
        lblXSelected.SetCaption("");
        lblYSelected.SetCaption("");
        // Without a selection there is no reference wheel; it is cleared before PlotGear so that
        // the picture is drawn without it.
        state_.RigidReferenceWheel = 0;
        PlotGear();
        return;
    }
    // Takes over the command armed before, 0 if none, so that the read-outs open no editor until a
    // wheel is picked.
    ui.LastWheelAction = ui.WheelEditCommand;
    ui.WheelEditCommand = kSelect;
    cmdSelectWheel.SetCaption(kDeselectCaption);
}

void frmGear::picGear_MouseDown(int button, int /*shift*/, double x, double y) {
    UiState& ui = state_.Ui;
    if (ui.WheelEditCommand == kSelect) state_.GearModified = true;
    // The right button only copies the picture; the armed command waits for the next left press.
    if (button == kRightButton) {
        CopyPicture(*this);
        return;
    }
    CurrentGearRecord& g = state_.CurrentGear;
    switch (ui.WheelEditCommand) {
        case kMove: {
            const Integer p = PickWheel(state_, x, y);
            // The disc goes first, while the pen still paints normally; StartDrag then switches to
            // Xor. The wheel's stored coordinates stay as they are until the release.
            EraseWheel(*this, p);
            SelectPicked(state_, p);
            StartDrag(*this, x, y);
            break;
        }
        case kAdd:
            // No wheel is picked and NTires does not change yet: the new wheel comes into being on
            // release.
            StartDrag(*this, x, y);
            break;
        case kRemove:
        case kSelect: {
            const Integer p = PickWheel(state_, x, y);
            SelectPicked(state_, p);
            if (ui.WheelEditCommand == kSelect) {
                lblXSelected.SetCaption(SelectionCaption("X", ui.SelectedWheelX, state_.Units));
                lblXSelected.SetForeColor(kBlack);
                lblYSelected.SetCaption(SelectionCaption("Y", ui.SelectedWheelY, state_.Units));
                lblYSelected.SetForeColor(kBlack);
                // Set before PlotGear, so the redrawn picture already has the new reference wheel.
                state_.RigidReferenceWheel = p;
                PlotGear();
            } else {
                const int oldCount = g.NTires;
                g.NTires = static_cast<Integer>(g.NTires - 1);
                // Closes the gap by moving the later wheels down one slot. Removing wheel 2 of 4
                // copies 3 to 2 and 4 to 3; removing the last copies nothing.
                for (int i = p; i < oldCount; ++i) {
                    g.WheelX[i] = g.WheelX[i + 1];
                    g.WheelY[i] = g.WheelY[i + 1];
                }
                ClearResults();
                PlotGear();
                ComputePassToCoverage(state_, *this);
            }
            ui.LastWheelAction = ui.WheelEditCommand;
            // One press, one action: another needs its command again. Move and Add are disarmed in
            // picGear_MouseUp instead, as they end there.
            ui.WheelEditCommand = 0;
            break;
        }
        default:
            break;
    }
}

// The read-outs show the pointer to the nearest tenth; a dragged outline follows it there.
void frmGear::picGear_MouseMove(int /*button*/, int /*shift*/, double x, double y) {
    UiState& ui = state_.Ui;
    const UnitSystem& u = state_.Units;
    lblXcoord.SetCaption("  X = " + Format(u.LengthFactor * NearestTenth(y), "0.0") + " " +
                         u.LengthUnit);
    lblYcoord.SetCaption("  Y = " + Format(u.LengthFactor * NearestTenth(x), "0.0") + " " +
                         u.LengthUnit);
    if (!ui.WheelDragging) return;
    // The modes are set again for each move, since both drawings below need Xor.
    picGear.SetFillStyle(PictureBox::FillStyle::Transparent);
    picGear.SetDrawMode(PictureBox::DrawMode::Xor);
    // Drawn at the old place this removes the outline; the second call, after the new coordinates
    // are stored, shows it there. A press at 12.37 starts the outline at 12.3, and a move at the
    // same point takes it to 12.4.
    DrawOutline(*this);
    ui.DragWheelY = static_cast<Single>(NearestTenth(x));
    ui.DragWheelX = static_cast<Single>(NearestTenth(y));
    DrawOutline(*this);
}

// The drop: the disc where the outline was, and the moved or added wheel stored there.
void frmGear::picGear_MouseUp(int button, int /*shift*/, double /*x*/, double /*y*/) {
    UiState& ui = state_.Ui;
    if (button == kRightButton) {
        CopyPicture(*this);
        return;
    }
    CurrentGearRecord& g = state_.CurrentGear;
    if (ui.WheelDragging) {
        picGear.SetFillStyle(PictureBox::FillStyle::Solid);
        picGear.SetForeColor(kBlack);
        // Out of Xor before the last drawing, so the disc stays instead of cancelling the outline.
        picGear.SetDrawMode(PictureBox::DrawMode::Copy);
        DrawOutline(*this);
        ui.WheelDragging = false;
    }
    // A release after Remove or Select ends here, as the press has already set the command to 0.
    if (ui.WheelEditCommand != kMove && ui.WheelEditCommand != kAdd) return;
    if (ui.WheelEditCommand == kAdd) {
        g.NTires = static_cast<Integer>(g.NTires + 1);
        // The new wheel takes the slot after the last one, and the code below stores it just like
        // a moved one.
        ui.PickedWheel = g.NTires;
    }
    // The outline's place is stored, not the pointer's at release, so the wheel lands where the
    // outline was last seen.
    g.WheelY[ui.PickedWheel] = ui.DragWheelY;
    g.WheelX[ui.PickedWheel] = ui.DragWheelX;
    ui.LastWheelAction = ui.WheelEditCommand;
    ui.WheelEditCommand = 0;
    // Results of the old wheel layout go before the redraw and the new pass-to-coverage
    // computation.
    ClearResults();
    PlotGear();
    ComputePassToCoverage(state_, *this);
}

// The array goes by reference, so an accepted value lands directly in the current gear.
void frmGear::lblXSelected_Click() {
    EditSelectedCoordinate(*this, state_.CurrentGear.WheelX, kXWords);
}

void frmGear::lblYSelected_Click() {
    EditSelectedCoordinate(*this, state_.CurrentGear.WheelY, kYWords);
}

// Each lambda holds this, so the window must stay at its address as long as its controls can raise
// events.
void frmGear::ConnectWheelEditingHandlers() {
    cmdAddWheel.OnClick([this] { cmdAddWheel_Click(); });
    cmdMoveWheel.OnClick([this] { cmdMoveWheel_Click(); });
    cmdRemoveWheel.OnClick([this] { cmdRemoveWheel_Click(); });
    cmdSelectWheel.OnClick([this] { cmdSelectWheel_Click(); });
    picGear.OnMouseDown([this](int button, int shift, double x, double y) {
        picGear_MouseDown(button, shift, x, y);
    });
    picGear.OnMouseMove([this](int button, int shift, double x, double y) {
        picGear_MouseMove(button, shift, x, y);
    });
    picGear.OnMouseUp([this](int button, int shift, double x, double y) {
        picGear_MouseUp(button, shift, x, y);
    });
    lblXSelected.OnClick([this] { lblXSelected_Click(); });
    lblYSelected.OnClick([this] { lblYSelected_Click(); });
}

}  // namespace torvel
