// The main window's layout: anchors recorded once after the start-up sizing, and the places
// that follow the window size from them.
#include "ui/main_window.h"

namespace torvel {

// Run this once, while the controls stand at their start-up places and before ArrangeMainWindow; a
// later run would take already shifted places as the reference.
void frmGear::RecordMainWindowLayout() {
    UiState& ui = state_.Ui;
    MainWindowAnchors& a = ui.Anchors;
    // On a small screen the reference is a fixed 800 by 600 pixel area times the scale, not the
    // window's own size. At scale 1 and 15 twips per pixel that is 12000 by 9000 twips.
    if (ui.SmallScreen) {
        a.ReferenceHeight = 600 * ui.ScreenScale * TwipsPerPixelY();
        a.ReferenceWidth = 800 * ui.ScreenScale * TwipsPerPixelX();
    } else {
        a.ReferenceHeight = window.Height();
        a.ReferenceWidth = window.Width();
    }
    a.ListHeight = lstLibFile.Height();
    a.CriticalAircraftTop = lblCriticalAircraft.Top();
    a.CriticalAircraftTextTop = lblCriticalAircraftText.Top();
    a.MessageTop = lblMessage.Top();
    a.ParmsGridTop = grdParms.Top();
    a.ParmsGridLeft = grdParms.Left();
    a.OutputGridTop = grdOutput.Top();
    a.OutputGridLeft = grdOutput.Left();
    a.EditWheelsLeft = fraEditWheels.Left();
    a.LibraryFunctionsLeft = fraLibraryFunctions.Left();
    a.MiscellaneousFunctionsLeft = fraMiscellaneousFunctions.Left();
    a.OptionsLeft = fraOptions.Left();
    a.CompModeTop = fraCompMode.Top();
    a.CompModeLeft = fraCompMode.Left();
    a.PictureHeight = picGear.Height();
    a.PictureWidth = picGear.Width();
}

static void MoveTo(Control& control, double left, double top) {
    control.Move(left, top, control.Width(), control.Height());
}

// A size change here raises the resize event again; the nested layout runs with the same
// anchors and comes to the same places.
void frmGear::ArrangeMainWindow() {
    const MainWindowAnchors& a = state_.Ui.Anchors;
    if (window.Width() / TwipsPerPixelX() <= kMainWindowMinWidthPixels) {
        window.SetWidth(kMainWindowMinWidthPixels * TwipsPerPixelX());
    }
    if (window.Height() / TwipsPerPixelY() <= kMainWindowMinHeightPixels) {
        window.SetHeight(kMainWindowMinHeightPixels * TwipsPerPixelY());
    }

    // Taken after the minimum sizes are enforced, so it matches the final height. Places are the
    // anchor plus the difference, not the current place plus the difference, so repeated resizing
    // does not drift. With a reference of 9555 and a height of 9855, dH is 300 and a message
    // anchor of 8640 gives 8940.
    const double dH = window.Height() - a.ReferenceHeight;
    lblCriticalAircraft.SetTop(a.CriticalAircraftTop + dH);
    lblCriticalAircraftText.SetTop(a.CriticalAircraftTextTop + dH);
    lblMessage.SetTop(a.MessageTop + dH);
    picGear.SetHeight(a.PictureHeight + dH);

    const double dW = window.Width() - a.ReferenceWidth;
    fraEditWheels.SetLeft(a.EditWheelsLeft + dW);
    fraLibraryFunctions.SetLeft(a.LibraryFunctionsLeft + dW);
    fraMiscellaneousFunctions.SetLeft(a.MiscellaneousFunctionsLeft + dW);
    fraOptions.SetLeft(a.OptionsLeft + dW);
    picGear.SetWidth(a.PictureWidth + dW);

    // Narrower than the reference: the lower row moves by the full difference.
    const double dx = a.ReferenceWidth > window.Width() ? dW : dW / 4;
    // With a reference width of 12450, a window of 12850 gives dW = 400 and dx = 100, while one of
    // 12050 gives dx = -400.
    MoveTo(fraCompMode, a.CompModeLeft + dx, a.CompModeTop + dH);
    MoveTo(grdParms, a.ParmsGridLeft + dx, a.ParmsGridTop + dH);
    MoveTo(grdOutput, a.OutputGridLeft + dx, a.OutputGridTop + dH);

    // From here places are read from controls that have just moved, so grdOutput must be moved
    // first and the row is built from left to right.
    lblEvaluationThickness.SetLeft(grdOutput.Left() + 280);
    lblEvaluationThickness.SetTop(grdOutput.Top() + grdOutput.Height() + 40);
    const double boxTop = lblEvaluationThickness.Top();
    MoveTo(txtEvaluationThickness,
           lblEvaluationThickness.Left() + lblEvaluationThickness.Width() + 40, boxTop);
    MoveTo(lblStress, txtEvaluationThickness.Left() + txtEvaluationThickness.Width() + 500, boxTop);
    MoveTo(txtStress, lblStress.Left() + lblStress.Width() + 40, boxTop);

    // The list grows with the window while the parameter grid stands clear of its right edge. With
    // the list ending at 2565 and the grid moved from 2700 to 2500 they could overlap, so the list
    // stops above the grid and leaves the height of lblMessage free.
    if (grdParms.Left() >= lstLibFile.Left() + lstLibFile.Width()) {
        lstLibFile.SetHeight(a.ListHeight + dH);
    } else {
        lstLibFile.SetHeight(grdParms.Top() - lstLibFile.Top() - lblMessage.Height());
    }

    for (Label* label : {&lblXcoord, &lblYcoord, &lblXSelected, &lblYSelected}) {
        label->SetTop(20);
    }
}

}  // namespace torvel
