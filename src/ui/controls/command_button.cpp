/*
 * A push button that paints its own caption, so that long text can wrap. The user's click and a
 * call from code both go through Press to the handler. A caption changed later is only stored and
 * queued with the window system; ApplyLook hands it to the widget.
 */
#include "ui/controls/command_button.h"

#include <QPainter>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "ui/controls/handler.h"
#include "ui/controls/window_system.h"

namespace torvel {

namespace {

// Paints the bevel with the style and the caption itself, word-wrapped and centred.
class WrappingButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent*) override {
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        const QString caption = option.text;
        // The style gets an empty text and so draws the bevel alone; otherwise the caption would
        // appear twice, once on a single line.
        option.text.clear();
        painter.drawControl(QStyle::CE_PushButton, option);
        const QRect area = rect().adjusted(3, 2, -3, -2);
        painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                       QPalette::ButtonText));
        const int flags = Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;
        // A pressed button shows its caption one pixel right and down.
        painter.drawText(isDown() ? area.translated(1, 1) : area, flags, caption);
    }
};

}  // namespace

CommandButton::CommandButton(Container& container, const std::string& caption, double left,
                             double top, double width, double height)
    : Control(container, new WrappingButton(ParentOf(container))) {
    auto* button = static_cast<QPushButton*>(Widget());
    button->setAutoDefault(false);
    caption_ = caption;
    // Set directly, since the widget is new; SetCaption would only queue the text.
    button->setText(QString::fromStdString(caption));
    Move(left, top, width, height);
    // clicked comes only from the user (mouse, space bar, mnemonic): Press() never emits it.
    QObject::connect(button, &QPushButton::clicked, button, [this] { Press(); });
}

void CommandButton::SetCaption(const std::string& caption) {
    if (caption == caption_) return;
    caption_ = caption;
    System().Add(*this);
}

void CommandButton::ApplyLook() {
    Control::ApplyLook();
    auto* button = static_cast<QPushButton*>(Widget());
    const QString shown = QString::fromStdString(caption_);
    // The control may have been queued for its Enabled state alone, so an unchanged text is left
    // as it is.
    if (button->text() != shown) button->setText(shown);
}

void CommandButton::Press() {
    if (onClick_) RunHandler(Widget(), onClick_);
}

}  // namespace torvel
