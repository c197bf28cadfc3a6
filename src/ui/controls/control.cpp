/*
 * The base of the controls: it holds place, colours and the Enabled property on its own side and
 * passes them to a Qt widget that may be deleted before it. Place, colours, font and visibility
 * reach the widget at once. The Enabled state is queued with the window system and reaches it
 * through ApplyLook, so the methods that need Qt's true state call Apply on that system first.
 */
#include "ui/controls/control.h"

#include <QMouseEvent>
#include <QPalette>

#include "ui/controls/twips.h"
#include "ui/controls/window_system.h"

namespace torvel {

int MouseButtonCode(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton:
            return kLeftButton;
        case Qt::RightButton:
            return kRightButton;
        case Qt::MiddleButton:
            return kMiddleButton;
        default:
            return 0;
    }
}

int ShiftCode(Qt::KeyboardModifiers modifiers) {
    int code = 0;
    // The masks add up: Shift and Ctrl held together give kShiftMask | kCtrlMask.
    if (modifiers & Qt::ShiftModifier) code |= kShiftMask;
    if (modifiers & Qt::ControlModifier) code |= kCtrlMask;
    if (modifiers & Qt::AltModifier) code |= kAltMask;
    return code;
}

Control::Control(Container& container, QWidget* widget)
    : system_(container.System()), widget_(widget) {
    // ApplyColours writes both colours every time, so the background starts as the widget's own; a
    // later SetForeColor alone then keeps it.
    backColor_ = FromQColor(widget->palette().color(QPalette::Window));
    // A control added to a window already on screen shows at once, as at design.
    if (container.ClientWidget()->isVisible()) widget->show();
}

Control::~Control() {
    // Leaves the window system first, so that no queued entry outlives the control.
    system_.Remove(*this);
    // The widget belongs to its container; take it away with the control when it is still there.
    delete widget_.data();
}

// A stored twips value stands while the widget is still where it put it; after a move by
// anyone else the pixel place counts.
static double Stored(double twips, int pixels, bool horizontal) {
    // Pixels are coarser than twips. Handing back the stored value keeps a place that is read and
    // written again from drifting by the rounding.
    const int expected = horizontal ? TwipsToPixelsX(twips) : TwipsToPixelsY(twips);
    if (expected == pixels) return twips;
    return horizontal ? PixelsToTwipsX(pixels) : PixelsToTwipsY(pixels);
}

double Control::Left() const {
    return widget_ ? Stored(left_, widget_->x(), true) : left_;
}
double Control::Top() const {
    return widget_ ? Stored(top_, widget_->y(), false) : top_;
}
double Control::Width() const {
    return widget_ ? Stored(width_, widget_->width(), true) : width_;
}
double Control::Height() const {
    return widget_ ? Stored(height_, widget_->height(), false) : height_;
}

void Control::SetLeft(double twips) {
    // The other three values come from the getters, so a place the widget was given by someone
    // else is kept, not undone.
    Move(twips, Top(), Width(), Height());
}
void Control::SetTop(double twips) {
    Move(Left(), twips, Width(), Height());
}
void Control::SetWidth(double twips) {
    Move(Left(), Top(), twips, Height());
}
void Control::SetHeight(double twips) {
    Move(Left(), Top(), Width(), twips);
}

void Control::Move(double left, double top, double width, double height) {
    // A negative size counts as none: a width of -30 is stored as 0.
    width = width < 0 ? 0 : width;
    height = height < 0 ? 0 : height;
    // The grids are fitted to their cells at every refill: a place it has already costs nothing.
    if (widget_ && left == left_ && top == top_ && width == width_ && height == height_ &&
        widget_->geometry() == PixelGeometry()) {
        return;
    }
    BeforeLookChange();
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    ApplyGeometry();
}

QRect Control::PixelGeometry() const {
    return QRect(TwipsToPixelsX(left_), TwipsToPixelsY(top_), TwipsToPixelsX(width_),
                 TwipsToPixelsY(height_));
}

void Control::ApplyGeometry() {
    if (!widget_) return;
    widget_->setGeometry(PixelGeometry());
}

bool Control::Enabled() const {
    return widget_ && enabled_;
}

void Control::SetEnabled(bool enabled) {
    enabled_ = enabled;
    // WA_ForceDisabled is the widget's own disabled flag, apart from any disabled container, so
    // equality here means the widget is in the opposite state. Disabling an enabled widget queues
    // it; enabling it again before the queue is applied adds nothing, and ApplyLook then finds
    // flag false against enabled_ true and leaves the widget alone.
    if (widget_ && widget_->testAttribute(Qt::WA_ForceDisabled) == enabled) {
        system_.Add(*this);
    }
}

void Control::ApplyLook() {
    if (widget_ && widget_->testAttribute(Qt::WA_ForceDisabled) == enabled_) {
        widget_->setEnabled(enabled_);
    }
}

// Qt answers for the containers; it must know every pending state first.
bool Control::Usable() const {
    system_.Apply();
    // Unlike Enabled, this is false as well when a container around the widget is disabled.
    return widget_ && widget_->isEnabled();
}

void Control::SetVisible(bool visible) {
    visible_ = visible;
    if (widget_) widget_->setVisible(visible);
}

bool Control::Showing() const {
    // True only when the containers are on screen too; visible_ holds just what was last asked
    // for.
    return widget_ && widget_->isVisible();
}

void Control::SetBackColor(ColourValue bgr) {
    BeforeLookChange();
    backColor_ = bgr;
    ApplyColours();
}

void Control::SetForeColor(ColourValue bgr) {
    BeforeLookChange();
    foreColor_ = bgr;
    ApplyColours();
}

void Control::ApplyColours() {
    if (!widget_) return;
    QPalette palette = widget_->palette();
    const QColor back = ToQColor(backColor_);
    const QColor fore = ToQColor(foreColor_);
    // Active and Inactive get the same colours, so the control looks the same when its window
    // loses the focus.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Window, back);
        palette.setColor(group, QPalette::Button, back);
        palette.setColor(group, QPalette::Base, back);
        palette.setColor(group, QPalette::WindowText, fore);
        palette.setColor(group, QPalette::ButtonText, fore);
        palette.setColor(group, QPalette::Text, fore);
    }
    palette.setColor(QPalette::Disabled, QPalette::Window, back);
    palette.setColor(QPalette::Disabled, QPalette::Button, back);
    palette.setColor(QPalette::Disabled, QPalette::Base, back);
    SetDisabledText(palette);
    widget_->setPalette(palette);
    // Without this Qt would not fill the background of a plain widget, such as a label, with the
    // Window colour.
    widget_->setAutoFillBackground(true);
}

QFont Control::Font() const {
    return widget_ ? widget_->font() : QFont();
}

void Control::SetFont(const QFont& font) {
    BeforeLookChange();
    if (widget_) widget_->setFont(font);
}

// Qt gives no focus to a widget it thinks disabled.
void Control::SetFocus() {
    system_.Apply();
    if (widget_) widget_->setFocus(Qt::OtherFocusReason);
}

void Control::Refresh() {
    system_.Apply();
    // repaint draws at once, so the pending looks have to be applied before it.
    if (widget_) widget_->repaint();
}

}  // namespace torvel
