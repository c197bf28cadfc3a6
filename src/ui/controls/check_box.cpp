/*
 * Keeps one stored value in step with a Qt check box. The user's toggles and values set from code
 * both end in Changed, which stores the value before it runs the click handler, so the handler
 * already reads the new one.
 */
#include "ui/controls/check_box.h"

#include <QCheckBox>
#include <QSignalBlocker>

#include "ui/controls/handler.h"

namespace torvel {

CheckBox::CheckBox(Container& container, const std::string& caption, double left, double top,
                   double width, double height)
    : Control(container, new QCheckBox(ParentOf(container))) {
    auto* box = static_cast<QCheckBox*>(Widget());
    SetCaption(caption);
    Move(left, top, width, height);
    QObject::connect(box, &QCheckBox::toggled, box, [this](bool on) { Changed(on ? 1 : 0); });
}

void CheckBox::SetCaption(const std::string& caption) {
    caption_ = caption;
    static_cast<QCheckBox*>(Widget())->setText(QString::fromStdString(caption));
}

void CheckBox::SetValue(int value) {
    value = value ? 1 : 0;
    if (value == value_) return;
    {
        // Blocked, setChecked emits no toggled, so the handler runs from Changed below, once the
        // box shows its new state.
        const QSignalBlocker blocker(Widget());
        static_cast<QCheckBox*>(Widget())->setChecked(value == 1);
    }
    Changed(value);
}

void CheckBox::Changed(int value) {
    if (value == value_) return;
    value_ = value;
    if (onClick_) RunHandler(Widget(), onClick_);
}

}  // namespace torvel
