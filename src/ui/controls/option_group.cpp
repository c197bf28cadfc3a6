/*
 * Ties radio buttons into one exclusive choice, held in chosen_. A button's id in the Qt group is
 * its position in buttons_. The user's click arrives through idToggled, while Choose sets the
 * buttons silently; both end in Changed, which drops repeats and runs the click handler.
 * SetInitial bypasses Changed.
 */
#include "ui/controls/option_group.h"

#include <QButtonGroup>
#include <QMouseEvent>
#include <QRadioButton>
#include <QSignalBlocker>

#include "ui/controls/handler.h"
#include "ui/controls/twips.h"

namespace torvel {

namespace {

class Radio : public QRadioButton {
public:
    using QRadioButton::QRadioButton;
    std::function<void(int, int, double, double)> onMouseUp;

protected:
    // The base class goes first, so a click has already changed the choice and run the click
    // handler when onMouseUp is called. Any button counts, even when released outside the option.
    void mouseReleaseEvent(QMouseEvent* event) override {
        QRadioButton::mouseReleaseEvent(event);
        if (onMouseUp) {
            const QPointF at = event->position();
            onMouseUp(MouseButtonCode(event->button()), ShiftCode(event->modifiers()),
                      at.x() * TwipsPerPixelX(), at.y() * TwipsPerPixelY());
        }
    }
};

}  // namespace

OptionButton::OptionButton(Container& container, const std::string& caption, double left,
                           double top, double width, double height)
    : Control(container, new Radio(ParentOf(container))) {
    // Qt would otherwise make all radio buttons with the same parent exclude one another, across
    // separate groups.
    static_cast<QRadioButton*>(Widget())->setAutoExclusive(false);
    SetCaption(caption);
    Move(left, top, width, height);
}

void OptionButton::SetCaption(const std::string& caption) {
    caption_ = caption;
    static_cast<QRadioButton*>(Widget())->setText(QString::fromStdString(caption));
}

OptionGroup::OptionGroup() : group_(std::make_unique<QButtonGroup>()) {
    group_->setExclusive(true);
    // A new choice toggles two buttons, the old one off and the new one on; only the second is a
    // choice.
    QObject::connect(group_.get(), &QButtonGroup::idToggled, group_.get(), [this](int id, bool on) {
        if (on) Changed(id);
    });
}

OptionGroup::~OptionGroup() {
    // The buttons go first; the group must not report their removal as a choice.
    group_->blockSignals(true);
}

OptionButton& OptionGroup::Add(Container& container, const std::string& caption, double left,
                               double top, double width, double height) {
    // Taken before the button is added, so the first option gets 0.
    const int index = Count();
    buttons_.push_back(
        std::make_unique<OptionButton>(container, caption, left, top, width, height));
    auto* radio = static_cast<Radio*>(buttons_.back()->Widget());
    group_->addButton(radio, index);
    radio->onMouseUp = [this, index](int button, int shift, double x, double y) {
        MouseUp(index, button, shift, x, y);
    };
    return *buttons_.back();
}

void OptionGroup::Check(int index) {
    // Silences idToggled; the buttons still exclude one another.
    const QSignalBlocker blocker(group_.get());
    if (index < 0) {
        // An exclusive group refuses to uncheck its checked button, so exclusivity is lifted while
        // all are cleared.
        group_->setExclusive(false);
        for (auto& button : buttons_) {
            static_cast<QRadioButton*>(button->Widget())->setChecked(false);
        }
        group_->setExclusive(true);
    } else {
        static_cast<QRadioButton*>(buttons_.at(index)->Widget())->setChecked(true);
    }
}

void OptionGroup::Choose(int index) {
    if (index == chosen_) return;
    // Comes before Changed so the handler finds the buttons up to date. An index past the end
    // throws here, with chosen_ unchanged.
    Check(index);
    Changed(index);
}

void OptionGroup::SetInitial(int index) {
    Check(index);
    chosen_ = index;
}

void OptionGroup::Changed(int index) {
    if (index == chosen_) return;
    chosen_ = index;
    // Clearing the choice (-1) runs no handler, having no button to run it on.
    if (onClick_ && index >= 0) RunHandler(buttons_.at(index)->Widget(), [&] { onClick_(index); });
}

void OptionGroup::MouseUp(int index, int button, int shift, double x, double y) {
    if (onMouseUp_) {
        RunHandler(buttons_.at(index)->Widget(), [&] { onMouseUp_(index, button, shift, x, y); });
    }
}

}  // namespace torvel
