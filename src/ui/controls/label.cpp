/*
 * Puts wrapped captions and straight lines on Qt widgets. A label keeps its raw caption in
 * caption_ and turns it into display text through ShownCaption. A later SetCaption just records
 * the text and queues the label with System(), and ApplyLook brings the widget up to date. The
 * widget for a line is made by MakeLine, while the Line constructor places it, so both must use
 * the same margin. Both classes set the background fill again after Control::ApplyColours.
 */
#include "ui/controls/label.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "ui/controls/handler.h"
#include "ui/controls/twips.h"
#include "ui/controls/window_system.h"

namespace torvel {

namespace {

class ClickableLabel : public QLabel {
public:
    using QLabel::QLabel;
    ClickHandler onClick;

protected:
    // A click is a left button released inside the label; moving off it before the release cancels
    // the click. The handler comes last, so nothing here touches the widget after it has run.
    void mouseReleaseEvent(QMouseEvent* event) override {
        QLabel::mouseReleaseEvent(event);
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
            onClick) {
            RunHandler(this, onClick);
        }
    }
};

class LineWidget : public QWidget {
public:
    LineWidget(QWidget* parent, QPoint from, QPoint to, int width)
        : QWidget(parent), from_(from), to_(to), width_(width) {
        // The widget covers the whole rectangle around the line, so clicks must pass through to
        // what lies beneath.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(QPen(palette().color(QPalette::WindowText), width_));
        painter.drawLine(from_, to_);
    }

private:
    QPoint from_, to_;
    int width_;
};

}  // namespace

// Scans left to right and takes ampersands in pairs, so "A && B" gives "A & B", "&File" gives
// "File" and "&&&" gives "&". An ampersand at the very end is dropped without reading past it.
std::string ShownCaption(const std::string& caption) {
    std::string shown;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&') {
            if (i + 1 < caption.size() && caption[i + 1] == '&') {
                shown += '&';
                ++i;
            }
            continue;
        }
        shown += caption[i];
    }
    return shown;
}

Label::Label(Container& container, const std::string& caption, double left, double top,
             double width, double height)
    : Control(container, new ClickableLabel(ParentOf(container))) {
    auto* label = static_cast<QLabel*>(Widget());
    label->setWordWrap(true);
    // Without this Qt would guess the format and could render a caption containing tags as rich
    // text.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    caption_ = caption;
    label->setText(QString::fromStdString(ShownCaption(caption)));
    Move(left, top, width, height);
}

void Label::SetCaption(const std::string& caption) {
    if (caption == caption_) return;
    caption_ = caption;
    System().Add(*this);
}

void Label::ApplyLook() {
    Control::ApplyLook();
    auto* label = static_cast<QLabel*>(Widget());
    const QString shown = QString::fromStdString(ShownCaption(caption_));
    // Compares display texts, not raw captions: going from "&Save" to "Save" queues the label but
    // leaves the widget's text alone.
    if (label->text() != shown) label->setText(shown);
}

void Label::SetAlignment(Alignment alignment) {
    Qt::Alignment horizontal = Qt::AlignLeft;
    if (alignment == Alignment::Right) horizontal = Qt::AlignRight;
    if (alignment == Alignment::Center) horizontal = Qt::AlignHCenter;
    // setAlignment replaces both directions at once, so the top alignment has to be given again.
    static_cast<QLabel*>(Widget())->setAlignment(horizontal | Qt::AlignTop);
}

void Label::SetBorder(bool bordered) {
    auto* label = static_cast<QLabel*>(Widget());
    label->setFrameStyle(bordered ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
    label->setLineWidth(1);
}

void Label::SetTransparent(bool transparent) {
    transparent_ = transparent;
    Widget()->setAutoFillBackground(!transparent);
}

void Label::ApplyColours() {
    Control::ApplyColours();
    Widget()->setAutoFillBackground(!transparent_);
}

void Label::OnClick(ClickHandler handler) {
    static_cast<ClickableLabel*>(Widget())->onClick = std::move(handler);
}

static QWidget* MakeLine(Container& container, double x1, double y1, double x2, double y2,
                         int width) {
    const int px1 = TwipsToPixelsX(x1), py1 = TwipsToPixelsY(y1);
    const int px2 = TwipsToPixelsX(x2), py2 = TwipsToPixelsY(y2);
    // Half the pen width, rounded up, so the stroke is not clipped at the widget's edge: width 1
    // gives 1, width 3 gives 2. With width 1, a line from pixel (10, 20) to (50, 20) has its
    // origin at (9, 19) and is drawn from (1, 1) to (41, 1) inside the widget.
    const int margin = (width + 1) / 2;
    const QPoint origin(std::min(px1, px2) - margin, std::min(py1, py2) - margin);
    return new LineWidget(ParentOf(container), QPoint(px1, py1) - origin, QPoint(px2, py2) - origin,
                          width);
}

Line::Line(Container& container, double x1, double y1, double x2, double y2, int widthPixels)
    : Control(container, MakeLine(container, x1, y1, x2, y2, widthPixels)),
      x1_(x1),
      y1_(y1),
      x2_(x2),
      y2_(y2),
      lineWidth_(widthPixels) {
    const int margin = (widthPixels + 1) / 2;
    const double mx = PixelsToTwipsX(margin), my = PixelsToTwipsY(margin);
    // The ends may come in either order, hence min and abs. The margins also give a horizontal or
    // vertical line, whose extent is zero one way, a widget with some area.
    Move(std::min(x1, x2) - mx, std::min(y1, y2) - my, std::abs(x2 - x1) + 2 * mx,
         std::abs(y2 - y1) + 2 * my);
    Widget()->setAutoFillBackground(false);
}

void Line::ApplyColours() {
    Control::ApplyColours();
    Widget()->setAutoFillBackground(false);
}

}  // namespace torvel
