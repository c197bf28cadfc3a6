// A top-level window: its place and outer size in twips (client area plus the classic border,
// so the design sizes of the window tables hold on every window system), caption, colours,
// font, key preview, default and cancel buttons, and the window events (resize, activation,
// close request, unload).
#pragma once

#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "support/runtime_error.h"
#include "ui/controls/control.h"
#include "ui/controls/window_system.h"

namespace torvel {

class CommandButton;
class WindowWidget;
class KeyPreviewFilter;

// The classic border around the client area: 3 pixels each side, and a 22-pixel caption.
inline constexpr int kBorderPixelsX = 6;
inline constexpr int kBorderPixelsY = 28;

class Window : public Container {
public:
    enum class Border { Sizable, FixedSingle, FixedDialog };

    // system: what the window's controls share, which the program creates with its windows.
    // owner: the window this one stays in front of and closes with (none for the main window).
    explicit Window(WindowSystem& system, Border border = Border::Sizable, Window* owner = nullptr);
    ~Window() override;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    QWidget* ClientWidget() const override;
    WindowSystem& System() const override { return system_; }
    QWidget* Widget() const;

    // Outer place and size, twips.
    double Left() const;
    double Top() const;
    double Width() const;
    double Height() const;
    void SetLeft(double twips);
    void SetTop(double twips);
    void SetWidth(double twips);
    void SetHeight(double twips);
    void Move(double left, double top, double width, double height);
    // The client area, twips.
    double ScaleWidth() const;
    double ScaleHeight() const;

    std::string Caption() const;
    void SetCaption(const std::string& caption);

    ColourValue BackColor() const { return backColor_; }
    void SetBackColor(ColourValue bgr);

    // The window's font; controls take it unless given their own.
    QFont Font() const;
    void SetFont(const QFont& font);
    // Extent of a text in the window's font, twips.
    double TextWidth(const std::string& text) const;
    // Changes whenever the font that TextWidth measures in changes.
    std::uint64_t MeasuredFontGeneration() const;
    double TextHeight(const std::string& text) const;

    void Show();
    void Hide();
    bool Visible() const;
    bool Minimized() const;
    bool Active() const;
    void Refresh();
    // Asks the window to close: the close request may cancel it. True when it closed.
    bool Unload();

    // The window sees every typed character before its controls (its key handler may set the
    // character to 0 to discard it).
    void SetKeyPreview(bool on);
    // Enter presses the default button, Esc the cancel button.
    void SetDefaultButton(CommandButton* button) { defaultButton_ = button; }
    void SetCancelButton(CommandButton* button) { cancelButton_ = button; }

    void OnResize(ClickHandler handler) { onResize_ = std::move(handler); }
    void OnActivate(ClickHandler handler) { onActivate_ = std::move(handler); }
    void OnKeyPress(std::function<void(int& keyAscii)> handler) {
        onKeyPress_ = std::move(handler);
    }
    void OnQueryUnload(std::function<void(bool& cancel)> handler) {
        onQueryUnload_ = std::move(handler);
    }
    void OnUnload(ClickHandler handler) { onUnload_ = std::move(handler); }
    // Shows a run-time error that ended a handler of this window or of its controls; a
    // window without one hands the error to the window it belongs to.
    void OnUnhandledError(std::function<void(const RuntimeError&)> report) {
        onUnhandledError_ = std::move(report);
    }
    // True when this window had a report for the error.
    bool ReportUnhandledError(const RuntimeError& error) const;

private:
    friend class WindowWidget;
    friend class KeyPreviewFilter;

    void ApplySize(int clientWidth, int clientHeight);
    // A typed key reaching this window or one of its controls; true when it is used up.
    bool HandleKey(int keyAscii, int qtKey);
    void ResizeEvent();
    void ActivateEvent();
    bool CloseEvent();

    WindowSystem& system_;
    WindowWidget* widget_;
    // Widths of the texts measured in the font they were measured in [pixels]: the grids
    // measure the same few samples each time they are laid out.
    mutable QFont measuredFont_;
    mutable std::unordered_map<std::string, double> textWidths_;
    mutable std::uint64_t measuredFontGeneration_ = 0;
    std::unique_ptr<KeyPreviewFilter> keyFilter_;
    Border border_;
    bool keyPreview_ = false;
    ColourValue backColor_;
    CommandButton* defaultButton_ = nullptr;
    CommandButton* cancelButton_ = nullptr;
    ClickHandler onResize_, onActivate_, onUnload_;
    std::function<void(int&)> onKeyPress_;
    std::function<void(bool&)> onQueryUnload_;
    std::function<void(const RuntimeError&)> onUnhandledError_;
};

}  // namespace torvel
