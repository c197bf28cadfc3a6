// The base of the control layer: a control wraps one Qt widget and gives it the classic
// properties (place in twips within its container, Enabled, Visible, colours, font). The
// control layer alone decides when a handler runs: code that changes a control runs the same
// handler as the user's action, and Qt's own signals never run it a second time.
#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>
#include <string>

#include "ui/controls/colours.h"

namespace torvel {

// Mouse buttons and shift state as the mouse handlers receive them.
inline constexpr int kLeftButton = 1;
inline constexpr int kRightButton = 2;
inline constexpr int kMiddleButton = 4;
inline constexpr int kShiftMask = 1;
inline constexpr int kCtrlMask = 2;
inline constexpr int kAltMask = 4;

// button, shift, x, y; x and y in twips within the control unless a control says otherwise.
using MouseHandler = std::function<void(int button, int shift, double x, double y)>;
using ClickHandler = std::function<void()>;

int MouseButtonCode(Qt::MouseButton button);
int ShiftCode(Qt::KeyboardModifiers modifiers);

// A window or frame: what controls are placed in.
class WindowSystem;

class Container {
public:
    virtual ~Container() = default;
    // What the controls of the window share.
    virtual WindowSystem& System() const = 0;
    // The widget whose client area the children's twips are measured from.
    virtual QWidget* ClientWidget() const = 0;
};

class Control {
public:
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    QWidget* Widget() const { return widget_; }
    WindowSystem& System() const { return system_; }

    // Place within the container, in twips.
    double Left() const;
    double Top() const;
    double Width() const;
    double Height() const;
    void SetLeft(double twips);
    void SetTop(double twips);
    void SetWidth(double twips);
    void SetHeight(double twips);
    void Move(double left, double top, double width, double height);

    // The control's own Enabled property; Usable() also looks at its containers. The widget
    // learns a change only when Qt next looks at it (see WindowSystem).
    bool Enabled() const;
    void SetEnabled(bool enabled);
    bool Usable() const;

    // The control's own Visible property; Showing() is true only when it is on screen.
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    bool Showing() const;

    ColourValue BackColor() const { return backColor_; }
    void SetBackColor(ColourValue bgr);
    ColourValue ForeColor() const { return foreColor_; }
    void SetForeColor(ColourValue bgr);

    QFont Font() const;
    void SetFont(const QFont& font);

    // Takes the focus when the control is usable.
    void SetFocus();
    // Repaints at once.
    void Refresh();

protected:
    // widget is created by the derived control with the container's client widget as parent.
    Control(Container& container, QWidget* widget);
    virtual void ApplyColours();
    // Called first by every change of place, size, colour or font: a control that keeps
    // drawing for later does it now, with what it was asked with.
    virtual void BeforeLookChange() {}
    // Gives the widget what the control has and the widget does not show yet (see
    // WindowSystem): the Enabled property here, more in controls that keep more.
    virtual void ApplyLook();

private:
    friend class WindowSystem;

    void ApplyGeometry();
    // The place and size in pixels that the twips give.
    QRect PixelGeometry() const;

    WindowSystem& system_;
    QPointer<QWidget> widget_;
    double left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool visible_ = true;
    bool enabled_ = true;
    bool pendingLook_ = false;  // on the window system's list of pending looks
    ColourValue backColor_;
    ColourValue foreColor_ = kBlack;
};

// Parent widget of a new control.
inline QWidget* ParentOf(Container& container) {
    return container.ClientWidget();
}

}  // namespace torvel
