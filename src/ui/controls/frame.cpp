/*
 * Wraps a group box that is a control in its container and also the Qt parent of its own controls,
 * so disabling it reaches them.
 */
#include "ui/controls/frame.h"

#include <QGroupBox>

namespace torvel {

Frame::Frame(Container& container, const std::string& caption, double left, double top,
             double width, double height)
    : Control(container, new QGroupBox(ParentOf(container))) {
    SetCaption(caption);
    Move(left, top, width, height);
}

void Frame::SetCaption(const std::string& caption) {
    caption_ = caption;
    static_cast<QGroupBox*>(Widget())->setTitle(QString::fromStdString(caption));
}

}  // namespace torvel
