// Frame: a captioned panel holding controls. Making it unusable makes every control in it
// unusable; making it usable again gives them back their own state.
#pragma once

#include <string>

#include "ui/controls/control.h"

namespace torvel {

class Frame : public Control, public Container {
public:
    Frame(Container& container, const std::string& caption, double left, double top, double width,
          double height);

    QWidget* ClientWidget() const override { return Widget(); }
    WindowSystem& System() const override { return Control::System(); }

    std::string Caption() const { return caption_; }
    void SetCaption(const std::string& caption);

private:
    std::string caption_;
};

}  // namespace torvel
