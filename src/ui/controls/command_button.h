// Command button: a caption that wraps onto more lines when it does not fit, as the classic
// buttons do; Press() runs the click handler exactly as the user's click, even while the
// button is unusable.
#pragma once

#include <string>

#include "ui/controls/control.h"

namespace torvel {

class CommandButton : public Control {
public:
    CommandButton(Container& container, const std::string& caption, double left, double top,
                  double width, double height);

    // The widget shows a new caption when Qt next shows it (see WindowSystem).
    std::string Caption() const { return caption_; }
    void SetCaption(const std::string& caption);

    // Runs the click handler (the classic Value = True).
    void Press();
    void OnClick(ClickHandler handler) { onClick_ = std::move(handler); }

protected:
    // The caption as well as the Enabled property.
    void ApplyLook() override;

private:
    std::string caption_;
    ClickHandler onClick_;
};

}  // namespace torvel
