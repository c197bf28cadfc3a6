/*
 * Wraps a Qt top-level widget as a window measured in twips and turns its Qt events into handler
 * calls. WindowWidget passes resize, activation and close events to its Window, and
 * KeyPreviewFilter, installed on the application, passes on key presses before the focused control
 * gets them. The window's event handlers run inside RunHandler, which stops exceptions and offers
 * them to the nearest window, going outwards, that has an error report. The setters of place and
 * size all go through Move, which stores the twips so that the getters can give them back
 * unrounded.
 */
#include "ui/controls/window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPalette>
#include <QWindow>

#include <cstdio>
#include <exception>

#include "ui/controls/command_button.h"
#include "ui/controls/handler.h"
#include "ui/controls/twips.h"
#include "ui/controls/window_system.h"

namespace torvel {

// The widget's size is the client area alone. The classic border exists only in Window's
// arithmetic: at 15 twips per pixel an outer width of 12000 twips is 800 pixels, and the widget is
// 794 wide.
class WindowWidget : public QWidget {
public:
    WindowWidget(Window& owner, QWidget* parent, Qt::WindowFlags flags)
        : QWidget(parent, flags), owner_(owner) {}

    // Stored outer place in twips; the pixel place decides when they disagree.
    double twipsLeft = 0, twipsTop = 0, twipsWidth = 0, twipsHeight = 0;

    const Window& Owner() const { return owner_; }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        owner_.ResizeEvent();
    }
    void changeEvent(QEvent* event) override {
        QWidget::changeEvent(event);
        if (event->type() == QEvent::WindowStateChange) {
            const auto* change = static_cast<QWindowStateChangeEvent*>(event);
            // Coming back from minimized can leave the size as it was and so raise no resize
            // event; the handler runs here to bring the layout up to date all the same.
            if ((change->oldState() & Qt::WindowMinimized) && !isMinimized()) {
                owner_.ResizeEvent();
            }
        }
    }
    // The native window handle is null until Qt creates the window, so it cannot be watched in the
    // constructor. Show comes again after every Hide; installing the same filter twice only moves
    // it to the front, so no event is seen twice.
    bool event(QEvent* event) override {
        if (event->type() == QEvent::WindowActivate) owner_.ActivateEvent();
        // The window system's input and exposures arrive at the window before any widget.
        if (event->type() == QEvent::Show && windowHandle()) owner_.system_.Watch(*windowHandle());
        return QWidget::event(event);
    }
    // Accepting only hides the widget, which ~Window deletes, so a closed window can be shown
    // again.
    void closeEvent(QCloseEvent* event) override {
        if (owner_.CloseEvent()) {
            event->accept();
        } else {
            event->ignore();
        }
    }

private:
    Window& owner_;
};

// Sees the keys of every widget before the widget does, and hands those of its window to it.
class KeyPreviewFilter : public QObject {
public:
    explicit KeyPreviewFilter(Window& window) : window_(window) { qApp->installEventFilter(this); }
    ~KeyPreviewFilter() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        // The filter sees the events of every object in the program, so the cheap tests come
        // first. While forwarding_ is set, the key being delivered below passes straight through.
        if (forwarding_ || event->type() != QEvent::KeyPress || !object->isWidgetType()) {
            return false;
        }
        auto* widget = static_cast<QWidget*>(object);
        // Each window has its own filter on the application; this test keeps it to the keys of its
        // own window.
        if (widget->window() != window_.Widget()) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        // Alt combinations and Tab keep their Qt meaning (mnemonics, focus moves): they reach
        // HandleKey as character 0, which the key handler never sees.
        const bool typed = !text.isEmpty() && !(key->modifiers() & Qt::AltModifier) &&
                           key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab;
        if (window_.HandleKey(typed ? text.at(0).unicode() : 0, key->key())) return true;
        if (!window_.keyPreview_ || !typed) return false;
        // The window has seen the key and let it pass: deliver it once, so that the key
        // handler does not run again while the key travels up to the parents.
        forwarding_ = true;
        QApplication::sendEvent(object, event);
        forwarding_ = false;
        return true;
    }

private:
    Window& window_;
    bool forwarding_ = false;
};

// CustomizeWindowHint switches off Qt's default set of title bar buttons, so a window has just
// those named here. That a border is fixed comes from ApplySize, not from these flags.
static Qt::WindowFlags FlagsFor(Window::Border border) {
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    switch (border) {
        case Window::Border::Sizable:
            flags |= Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint;
            break;
        case Window::Border::FixedSingle:
            flags |= Qt::WindowMinimizeButtonHint;
            break;
        case Window::Border::FixedDialog:
            break;
    }
    return flags;
}

Window::Window(WindowSystem& system, Border border, Window* owner)
    : system_(system),
      widget_(new WindowWidget(*this, owner ? owner->Widget() : nullptr, FlagsFor(border))),
      keyFilter_(std::make_unique<KeyPreviewFilter>(*this)),
      border_(border) {
    backColor_ = FromQColor(widget_->palette().color(QPalette::Window));
    // Done before a derived window builds its controls, so that the widgets added later are
    // noticed as new children and watched too.
    system_.Watch(*widget_);
}

// The filter goes first because it asks for widget_ on key presses. An owned window must be
// destroyed before its owner: its widget is a Qt child of the owner's, which would otherwise have
// deleted it already.
Window::~Window() {
    keyFilter_.reset();
    delete widget_;
}

QWidget* Window::ClientWidget() const {
    return widget_;
}

QWidget* Window::Widget() const {
    return widget_;
}

// Gives back the stored twips while they still round to the actual pixels, otherwise the pixels
// converted. At 15 twips per pixel a left of 100 is placed at pixel 7 and still reads 100, not
// 105; once the user drags the window to pixel 20 it reads 300.
static double StoredOr(double twips, int pixels, int borderPixels, bool horizontal) {
    const int expected = (horizontal ? TwipsToPixelsX(twips) : TwipsToPixelsY(twips));
    if (expected == pixels + borderPixels) return twips;
    return horizontal ? PixelsToTwipsX(pixels + borderPixels)
                      : PixelsToTwipsY(pixels + borderPixels);
}

double Window::Left() const {
    return StoredOr(widget_->twipsLeft, widget_->x(), 0, true);
}
double Window::Top() const {
    return StoredOr(widget_->twipsTop, widget_->y(), 0, false);
}
double Window::Width() const {
    return StoredOr(widget_->twipsWidth, widget_->width(), kBorderPixelsX, true);
}
double Window::Height() const {
    return StoredOr(widget_->twipsHeight, widget_->height(), kBorderPixelsY, false);
}
double Window::ScaleWidth() const {
    return PixelsToTwipsX(widget_->width());
}
double Window::ScaleHeight() const {
    return PixelsToTwipsY(widget_->height());
}

// The other three values are read through the getters, so a place or size the user has changed is
// kept rather than replaced by older stored numbers.
void Window::SetLeft(double twips) {
    Move(twips, Top(), Width(), Height());
}
void Window::SetTop(double twips) {
    Move(Left(), twips, Width(), Height());
}
void Window::SetWidth(double twips) {
    Move(Left(), Top(), twips, Height());
}
void Window::SetHeight(double twips) {
    Move(Left(), Top(), Width(), twips);
}

void Window::Move(double left, double top, double width, double height) {
    // Stored before the widget moves: a visible widget gets its resize event during the call, and
    // a handler that reads Width() or Height() must find the new values.
    widget_->twipsLeft = left;
    widget_->twipsTop = top;
    widget_->twipsWidth = width;
    widget_->twipsHeight = height;
    const QPoint place(TwipsToPixelsX(left), TwipsToPixelsY(top));
    if (widget_->pos() != place) widget_->move(place);
    // An outer size smaller than the border gives a client size of 0, never a negative one.
    ApplySize(std::max(0, TwipsToPixelsX(width) - kBorderPixelsX),
              std::max(0, TwipsToPixelsY(height) - kBorderPixelsY));
}

void Window::ApplySize(int clientWidth, int clientHeight) {
    const QSize size(clientWidth, clientHeight);
    if (widget_->size() == size) return;  // the same size raises no resize event
    if (border_ == Border::Sizable) {
        widget_->resize(size);
    } else {
        // Sets minimum and maximum to the same size, which is what keeps the user from resizing a
        // fixed window.
        widget_->setFixedSize(size);
    }
}

std::string Window::Caption() const {
    return widget_->windowTitle().toStdString();
}

void Window::SetCaption(const std::string& caption) {
    widget_->setWindowTitle(QString::fromStdString(caption));
}

void Window::SetBackColor(ColourValue bgr) {
    backColor_ = bgr;
    QPalette palette = widget_->palette();
    palette.setColor(QPalette::Window, ToQColor(bgr));
    // The controls take the disabled text colour from the window unless given their own.
    SetDisabledText(palette);
    widget_->setPalette(palette);
    widget_->setAutoFillBackground(true);
}

QFont Window::Font() const {
    return widget_->font();
}

void Window::SetFont(const QFont& font) {
    widget_->setFont(font);
}

// A font change is noticed only here, when someone asks, and it drops the cached widths along with
// raising the number. isCopyOf is the cheap test; the full comparison runs only when the two fonts
// do not share their data.
std::uint64_t Window::MeasuredFontGeneration() const {
    const QFont& font = widget_->font();
    if (!measuredFont_.isCopyOf(font) && measuredFont_ != font) {
        measuredFont_ = font;
        textWidths_.clear();
        ++measuredFontGeneration_;
    }
    return measuredFontGeneration_;
}

double Window::TextWidth(const std::string& text) const {
    const QFont& font = widget_->font();
    // Must come before the lookup, or a width measured in the previous font could be returned.
    MeasuredFontGeneration();
    auto known = textWidths_.find(text);
    if (known == textWidths_.end()) {
        // Bounds the cache for callers with ever-changing texts: it is emptied whole and fills
        // again.
        if (textWidths_.size() > 256) textWidths_.clear();
        const double width = QFontMetricsF(font).horizontalAdvance(QString::fromStdString(text));
        known = textWidths_.emplace(text, width).first;
    }
    return known->second * TwipsPerPixelX();
}

// The height of one line in the window's font; the text, and any line breaks in it, makes no
// difference.
double Window::TextHeight(const std::string&) const {
    return QFontMetricsF(widget_->font()).height() * TwipsPerPixelY();
}

void Window::Show() {
    widget_->show();
    widget_->activateWindow();
}

void Window::Hide() {
    widget_->hide();
}

bool Window::Visible() const {
    return widget_->isVisible();
}

bool Window::Minimized() const {
    return widget_->isMinimized();
}

bool Window::Active() const {
    return widget_->isActiveWindow();
}

void Window::Refresh() {
    system_.Apply();
    widget_->repaint();
}

bool Window::Unload() {
    // A hidden window is asked directly; a visible one is asked through its close event, which
    // ends in the same CloseEvent.
    if (!widget_->isVisible()) return CloseEvent();
    return widget_->close();
}

void Window::SetKeyPreview(bool on) {
    keyPreview_ = on;
}

bool Window::ReportUnhandledError(const RuntimeError& error) const {
    if (!onUnhandledError_) return false;
    onUnhandledError_(error);
    return true;
}

namespace {

// The error goes to the first window, from the widget's own outwards, that shows such errors.
void ReportUnhandled(QWidget* widget, const RuntimeError& error) {
    try {
        // Steps from window to owning window through the Qt parents. A window that is no
        // WindowWidget, such as a message box, is passed over.
        for (QWidget* w = widget ? widget->window() : nullptr; w;
             w = w->parentWidget() ? w->parentWidget()->window() : nullptr) {
            const auto* window = dynamic_cast<const WindowWidget*>(w);
            if (window && window->Owner().ReportUnhandledError(error)) return;
        }
    } catch (...) {
        // A report that fails itself must not end the program either.
    }
    // Reached when no window had a report, and also when a report threw.
    std::fprintf(stderr, "TORVEL: error %d (%s) in an event handler\n", error.Number(),
                 error.Description().c_str());
}

constexpr int kErrInternal = 51;  // "Internal error", for failures of no classic number

}  // namespace

// Exceptions must not travel through Qt's event loop, so they end here. False means the handler
// did not finish: HandleKey then uses up the key, and CloseEvent keeps the window open.
bool RunHandler(QWidget* widget, const std::function<void()>& handler) {
    try {
        handler();
        return true;
    } catch (const RuntimeError& error) {
        ReportUnhandled(widget, error);
    } catch (const std::exception& error) {
        ReportUnhandled(widget, RuntimeError(kErrInternal, error.what()));
    } catch (...) {
        ReportUnhandled(widget, RuntimeError(kErrInternal, "Internal error"));
    }
    return false;
}

// The buttons come before the key preview, so the key handler does not see an Enter or Esc that
// pressed one. With no usable button the key goes on like any other.
bool Window::HandleKey(int keyAscii, int qtKey) {
    const bool enter = qtKey == Qt::Key_Return || qtKey == Qt::Key_Enter;
    if (enter && defaultButton_ && defaultButton_->Usable()) {
        defaultButton_->Press();
        return true;
    }
    if (qtKey == Qt::Key_Escape && cancelButton_ && cancelButton_->Usable()) {
        cancelButton_->Press();
        return true;
    }
    if (!keyPreview_ || keyAscii == 0 || !onKeyPress_) return false;
    // A key whose handler failed is used up.
    if (!RunHandler(widget_, [&] { onKeyPress_(keyAscii); })) return true;
    // The handler works on this very variable through its reference, and only a 0 is acted on:
    // typing "a" passes 97, and a handler that sets it to 0 discards the key.
    return keyAscii == 0;
}

void Window::ResizeEvent() {
    if (onResize_) RunHandler(widget_, onResize_);
}

void Window::ActivateEvent() {
    if (onActivate_) RunHandler(widget_, onActivate_);
}

bool Window::CloseEvent() {
    bool cancel = false;
    // A close question that failed keeps the window open, and with it the user's data.
    if (onQueryUnload_ && !RunHandler(widget_, [&] { onQueryUnload_(cancel); })) return false;
    if (cancel) return false;
    // Runs only once the close is certain. Its result is not looked at: a failure here is reported
    // and the window closes anyway.
    if (onUnload_) RunHandler(widget_, onUnload_);
    return true;
}

}  // namespace torvel
