// Text box: one line, or many lines with a vertical scroll bar. Text() gives back exactly the
// text set, CR LF line ends included. A locked box takes no typing; every box reports a
// click.
#pragma once

#include <string>

#include "ui/controls/control.h"

namespace torvel {

class TextBox : public Control {
public:
    enum class Kind { SingleLine, MultiLine };

    TextBox(Container& container, double left, double top, double width, double height,
            Kind kind = Kind::SingleLine);

    std::string Text() const { return text_; }
    void SetText(const std::string& text);

    bool Locked() const { return locked_; }
    void SetLocked(bool locked);

    void OnClick(ClickHandler handler) { onClick_ = std::move(handler); }

private:
    friend class TextBoxAccess;
    void UserEdited();
    void Clicked();
    // Puts the text into the widget. A many-line box out of sight takes it only when it is
    // shown: laying out a long text nobody sees costs more than the computation that made it.
    void ShowText();

    Kind kind_;
    std::string text_;
    bool locked_ = false;
    bool setting_ = false;
    bool unshown_ = false;  // the widget does not show text_ yet
    ClickHandler onClick_;
};

}  // namespace torvel
