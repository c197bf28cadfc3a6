// A group of option buttons (a control array: one handler, told the index). Choosing an
// option from code runs the handler as the user's click does; choosing the option already
// chosen runs nothing, by code or by click.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/controls/control.h"

class QButtonGroup;

namespace torvel {

class OptionButton : public Control {
public:
    OptionButton(Container& container, const std::string& caption, double left, double top,
                 double width, double height);
    std::string Caption() const { return caption_; }
    void SetCaption(const std::string& caption);

private:
    std::string caption_;
};

class OptionGroup {
public:
    OptionGroup();
    ~OptionGroup();
    OptionGroup(const OptionGroup&) = delete;
    OptionGroup& operator=(const OptionGroup&) = delete;

    // Adds the option with the next index (0, 1, ...).
    OptionButton& Add(Container& container, const std::string& caption, double left, double top,
                      double width, double height);

    int Count() const { return static_cast<int>(buttons_.size()); }
    OptionButton& operator[](int index) { return *buttons_.at(index); }
    const OptionButton& operator[](int index) const { return *buttons_.at(index); }

    // The chosen option, -1 when none is.
    int Chosen() const { return chosen_; }
    bool Value(int index) const { return chosen_ == index; }
    // Makes index the chosen option; runs the click handler when it was not chosen already.
    void Choose(int index);
    // Chooses an option at design, running no handler.
    void SetInitial(int index);

    void OnClick(std::function<void(int index)> handler) { onClick_ = std::move(handler); }
    // A mouse button released over an option (which the press has chosen); x, y in twips.
    void OnMouseUp(
        std::function<void(int index, int button, int shift, double x, double y)> handler) {
        onMouseUp_ = std::move(handler);
    }

private:
    void Check(int index);
    void Changed(int index);
    void MouseUp(int index, int button, int shift, double x, double y);

    std::vector<std::unique_ptr<OptionButton>> buttons_;
    std::unique_ptr<QButtonGroup> group_;
    int chosen_ = -1;
    std::function<void(int)> onClick_;
    std::function<void(int, int, int, double, double)> onMouseUp_;
};

}  // namespace torvel
