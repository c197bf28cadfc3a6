// Check box: Value 0 unticked, 1 ticked. Setting a different value from code runs the click
// handler as the user's click does; setting the value it has runs nothing.
#pragma once

#include <string>

#include "ui/controls/control.h"

namespace torvel {

class CheckBox : public Control {
public:
    CheckBox(Container& container, const std::string& caption, double left, double top,
             double width, double height);

    int Value() const { return value_; }
    void SetValue(int value);
    bool Checked() const { return value_ == 1; }

    std::string Caption() const { return caption_; }
    void SetCaption(const std::string& caption);

    void OnClick(ClickHandler handler) { onClick_ = std::move(handler); }

private:
    void Changed(int value);

    std::string caption_;
    int value_ = 0;
    ClickHandler onClick_;
};

}  // namespace torvel
