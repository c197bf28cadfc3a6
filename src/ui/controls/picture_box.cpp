/*
 * Turns drawing calls into figures in pixel coordinates and paints them onto a persistent image,
 * in copy mode only when that image is needed. A drawing method first runs any postponed drawing
 * (Settle), brings image and scale to the widget's size (ResizeImage), maps its coordinates and
 * hands a figure to Draw. The paint event calls Image, which settles, resizes and flushes the
 * queue before the widget copies the result to the screen. Setters settle before they change font,
 * scale, fill or position, because a postponed drawing must see the values that held when it was
 * handed over.
 */
#include "ui/controls/picture_box.h"

#include <QFrame>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "support/runtime_error.h"
#include "ui/controls/handler.h"
#include "ui/controls/twips.h"

namespace torvel {

namespace {

constexpr int kBorderPixels = 2;

// A move event has no single button that changed, so the held ones are combined as flags: left and
// right together give kLeftButton | kRightButton.
int ButtonsHeld(Qt::MouseButtons buttons) {
    int code = 0;
    if (buttons & Qt::LeftButton) code |= kLeftButton;
    if (buttons & Qt::RightButton) code |= kRightButton;
    if (buttons & Qt::MiddleButton) code |= kMiddleButton;
    return code;
}

// Snaps a coordinate to the middle of the pixel holding it: 12.3 becomes 12.5. The small allowance
// absorbs rounding in the scale arithmetic, so 12.9999999999, meant as 13, gives 13.5 and not
// 12.5.
double PixelCentre(double p) {
    return std::floor(p + 1e-9) + 0.5;
}

}  // namespace

// The widget shows the picture's image and hands the mouse to the picture.
class PictureWidget : public QFrame {
public:
    PictureWidget(PictureBox& box, QWidget* parent) : QFrame(parent), box_(box) {
        setMouseTracking(true);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        // Reset so that the next drawing can ask for a repaint; left true, it would make
        // AskRepaint return early from then on.
        box_.repaintAsked_ = false;
        // A new drawing repaints the inside only; the border is drawn when it is uncovered.
        if (!contentsRect().contains(event->rect())) QFrame::paintEvent(event);
        QPainter painter(this);
        painter.drawImage(contentsRect().topLeft(), box_.Image());
    }
    void resizeEvent(QResizeEvent* event) override {
        QFrame::resizeEvent(event);
        box_.ResizeImage();
    }
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton) pressed_ = true;
        box_.Mouse(box_.onMouseDown_, MouseButtonCode(event->button()),
                   ShiftCode(event->modifiers()), Inside(event));
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        box_.Mouse(box_.onMouseMove_, ButtonsHeld(event->buttons()), ShiftCode(event->modifiers()),
                   Inside(event));
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        box_.Mouse(box_.onMouseUp_, MouseButtonCode(event->button()), ShiftCode(event->modifiers()),
                   Inside(event));
        // A click needs a left press and a left release inside the widget, and comes after the
        // mouse-up handler. The second press of a double click does not set pressed_, so its
        // release reports mouse-up but no second click.
        if (event->button() != Qt::LeftButton || !pressed_) return;
        pressed_ = false;
        if (rect().contains(event->position().toPoint()) && box_.onClick_) {
            RunHandler(this, box_.onClick_);
        }
    }
    // The second press of a double click is reported as the double click, not as a press.
    void mouseDoubleClickEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && box_.onDblClick_)
            RunHandler(this, box_.onDblClick_);
    }

private:
    QPointF Inside(QMouseEvent* event) const {
        return event->position() - QPointF(contentsRect().topLeft());
    }

    PictureBox& box_;
    bool pressed_ = false;
};

// The widget is created while the base class is still being built, so its constructor may store
// the reference to this picture but must not use it.
PictureBox::PictureBox(Container& container, double left, double top, double width, double height)
    : Control(container, new PictureWidget(*this, ParentOf(container))) {
    // Every attribute set, so the picture does not take its window's font.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(8.25);
    font.setBold(false);
    font.setItalic(false);
    font.setUnderline(false);
    SetFont(font);
    SetBorder(true);
    Move(left, top, width, height);
    SetBackColor(kWhite);
}

PictureWidget* PictureBox::Surface() const {
    return static_cast<PictureWidget*>(Widget());
}

void PictureBox::SetBorder(bool on) {
    Settle();
    if (on) {
        Surface()->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        Surface()->setLineWidth(kBorderPixels);
    } else {
        Surface()->setFrameStyle(QFrame::NoFrame);
        Surface()->setLineWidth(0);
    }
    // An invalid size equals no widget's size, so ResizeImage cannot take its early exit although
    // the outer size is unchanged. A 100 by 80 widget has a drawing area of 96 by 76 with the
    // border and 100 by 80 without.
    outerSize_ = QSize();
    ResizeImage();
}

// A new background colour clears the picture; a new foreground colour only sets the pen,
// which the widget's palette does not need (the picture paints its image over all of it).
void PictureBox::ApplyColours() {
    // paletteBack_ starts as white, so without paletteSet_ a first background of white would seem
    // already applied and the palette would not be set.
    if (!paletteSet_ || BackColor() != paletteBack_) {
        Control::ApplyColours();
        paletteSet_ = true;
        paletteBack_ = BackColor();
    }
    if (BackColor() != clearedBack_) Cls();
}

void PictureBox::AskRepaint() {
    if (repaintAsked_) return;
    repaintAsked_ = true;
    Surface()->update(Surface()->contentsRect());
}

void PictureBox::SetFont(const QFont& font) {
    Settle();
    font_ = font;
}

void PictureBox::SetFontName(const std::string& family) {
    Settle();
    font_.setFamily(QString::fromStdString(family));
}

void PictureBox::SetFontSize(double points) {
    Settle();
    font_.setPointSizeF(points);
}

void PictureBox::SetFontBold(bool bold) {
    Settle();
    font_.setBold(bold);
}

void PictureBox::Scale(double x1, double y1, double x2, double y2) {
    Settle();
    const double w = x2 - x1;
    const double h = y2 - y1;
    // Checked before scale_ is written, since PixelX and PixelY divide by these extents. Negative
    // extents are valid: Scale(0, 100, 200, 0) gives a height of -100, and on 50 pixel rows y = 25
    // maps to (25 - 100) * 50 / -100 = 37.5.
    if (!(std::isfinite(w) && std::isfinite(h) && std::isfinite(x1) && std::isfinite(y1)) ||
        w == 0 || h == 0) {
        RaiseError(kErrInvalidArgument);
    }
    ResizeImage();
    scale_.left = x1;
    scale_.top = y1;
    scale_.width = w;
    scale_.height = h;
    userScale_ = true;
}

void PictureBox::ScaleToTwips() {
    Settle();
    ResizeImage();
    // Must be false before the next call, which returns at once while a user scale is set.
    userScale_ = false;
    UpdateTwipsScale();
}

void PictureBox::UpdateTwipsScale() const {
    if (userScale_) return;
    scale_.left = 0;
    scale_.top = 0;
    scale_.width = PixelsToTwipsX(scale_.pixelWidth);
    scale_.height = PixelsToTwipsY(scale_.pixelHeight);
}

const PictureScale& PictureBox::Mapping() const {
    Settle();
    ResizeImage();
    return scale_;
}

void PictureBox::Mouse(const MouseHandler& handler, int button, int shift, QPointF at) const {
    if (!handler) return;
    RunHandler(Widget(), [&] {
        ResizeImage();
        // The position is cut to a whole pixel before it is converted: 12.7 becomes 12, which is
        // 180 in a twips scale of 15 twips per pixel.
        handler(button, shift, scale_.UserX(std::floor(at.x())), scale_.UserY(std::floor(at.y())));
    });
}

const QImage& PictureBox::Image() const {
    Settle();
    ResizeImage();
    Flush();
    return image_;
}

// The clearing comes first because the queued figures were all drawn after it. Texts and fonts are
// emptied only after the loop, as Paint looks them up by the indices in the figures.
void PictureBox::Flush() const {
    if (pendingClear_) {
        image_.fill(*pendingClear_);
        pendingClear_.reset();
    }
    if (pending_.empty()) return;
    QPainter painter(&image_);
    for (const Figure& figure : pending_) Paint(painter, figure);
    pending_.clear();
    pendingTexts_.clear();
    pendingFonts_.clear();
}

void PictureBox::Cls() {
    // Dropped before anything else here could run it. The fill itself is only noted in
    // pendingClear_, so several rounds of Cls and drawing between two repaints cost one fill and
    // the last round's figures.
    drawLater_ = nullptr;
    ResizeImage();
    clearedBack_ = BackColor();
    pending_.clear();
    pendingTexts_.clear();
    pendingFonts_.clear();
    pendingClear_ = ToQColor(clearedBack_);
    currentX_ = 0;
    currentY_ = 0;
    AskRepaint();
}

void PictureBox::DrawLater(std::function<void()> draw) {
    Settle();
    drawLater_ = std::move(draw);
    AskRepaint();
}

void PictureBox::RunDrawLater() const {
    // Taken off first: the drawing itself calls what settles.
    const std::function<void()> draw = std::move(drawLater_);
    // A moved-from std::function may still hold something, so it is emptied explicitly; otherwise
    // a Settle inside draw could start the same drawing again.
    drawLater_ = nullptr;
    draw();
}

QPointF PictureBox::PixelPoint(double x, double y) const {
    ResizeImage();
    return {PixelCentre(scale_.PixelX(x)), PixelCentre(scale_.PixelY(y))};
}

// Copies width, fill and colour into the figure, so changing them later does not alter figures
// still waiting in the queue.
PictureBox::Figure PictureBox::Shape(Figure::Kind kind, QPointF at, ColourValue colour) const {
    Figure figure{};
    figure.kind = kind;
    figure.at = at;
    figure.colour = ToQColor(colour);
    figure.width = drawWidth_;
    figure.filled = fillStyle_ == FillStyle::Solid;
    figure.fill = ToQColor(fillColor_);
    return figure;
}

void PictureBox::Paint(QPainter& p, const Figure& f) const {
    if (f.kind == Figure::Kind::Text) {
        p.setFont(pendingFonts_[f.font]);
        p.setPen(f.colour);
        p.drawText(f.at, pendingTexts_[f.text]);
        return;
    }
    QPen pen(f.colour);
    pen.setWidth(f.width);
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    if (f.kind == Figure::Kind::Line) {
        // Both ends were snapped to pixel centres, so a short line can lose its length: at 15
        // twips per pixel, (0, 0) to (10, 10) is (0.5, 0.5) twice. It then becomes a point.
        if (f.at == f.end) {
            p.drawPoint(f.at);
        } else {
            p.drawLine(f.at, f.end);
        }
        return;
    }
    p.setBrush(f.filled ? QBrush(f.fill) : QBrush(Qt::NoBrush));
    const double r = f.radius;
    if (f.kind == Figure::Kind::Ellipse) {
        p.drawEllipse(f.at, r, r);
    } else {
        p.drawPie(QRectF(f.at.x() - r, f.at.y() - r, 2 * r, 2 * r), f.startAngle, f.sweepAngle);
    }
}

void PictureBox::Draw(Figure figure, const std::string& text) {
    ResizeImage();
    // Texts of one font share one copy of it.
    const auto keepText = [&] {
        if (figure.kind != Figure::Kind::Text) return;
        const QFont& font = Measures().font;
        // Only the last font kept is compared, so texts in fonts A, A, B, A store three fonts.
        if (pendingFonts_.empty() || !pendingFonts_.back().isCopyOf(font)) {
            pendingFonts_.push_back(font);
        }
        figure.font = static_cast<int>(pendingFonts_.size()) - 1;
        figure.text = static_cast<int>(pendingTexts_.size());
        pendingTexts_.push_back(QString::fromStdString(text));
    };
    if (drawMode_ == DrawMode::Copy) {
        // A picture drawn on and on without being shown keeps no more than this waiting.
        constexpr std::size_t kFiguresKept = 4096;
        // Any Flush must come before keepText: it empties the text and font lists, and an index
        // taken earlier would point at nothing.
        if (pending_.size() == kFiguresKept) Flush();
        keepText();
        pending_.push_back(figure);
    } else {
        // Exclusive-or depends on the pixels already there, so everything queued has to be on the
        // image first.
        Flush();
        keepText();
        mask_.fill(Qt::transparent);
        {
            QPainter painter(&mask_);
            Paint(painter, figure);
        }
        pendingTexts_.clear();
        pendingFonts_.clear();
        for (int row = 0; row < image_.height(); ++row) {
            auto* target = reinterpret_cast<QRgb*>(image_.scanLine(row));
            const auto* cover = reinterpret_cast<const QRgb*>(mask_.constScanLine(row));
            for (int col = 0; col < image_.width(); ++col) {
                // Any coverage at all counts as covered, and the target keeps its alpha byte. Red
                // over white gives 0xFFFFFF ^ 0xFF0000 = 0x00FFFF, and drawing the same figure
                // again brings white back.
                if (qAlpha(cover[col]) != 0) target[col] ^= (cover[col] & 0x00FFFFFFu);
            }
        }
    }
    AskRepaint();
}

void PictureBox::Line(double x1, double y1, double x2, double y2) {
    Line(x1, y1, x2, y2, ForeColor());
}

void PictureBox::Line(double x1, double y1, double x2, double y2, ColourValue colour) {
    Settle();
    Figure line = Shape(Figure::Kind::Line, PixelPoint(x1, y1), colour);
    line.end = PixelPoint(x2, y2);
    Draw(line);
}

void PictureBox::Circle(double x, double y, double radius) {
    Circle(x, y, radius, ForeColor());
}

void PictureBox::Circle(double x, double y, double radius, ColourValue colour) {
    Settle();
    Figure circle = Shape(Figure::Kind::Ellipse, PixelPoint(x, y), colour);
    circle.radius = scale_.PixelsOfWidth(radius);
    Draw(circle);
}

void PictureBox::Pie(double x, double y, double radius, double startAngle, double endAngle,
                     ColourValue colour) {
    Settle();
    Figure pie = Shape(Figure::Kind::Pie, PixelPoint(x, y), colour);
    pie.radius = scale_.PixelsOfWidth(radius);
    double span = endAngle - startAngle;
    // Lets a sector pass through angle 0: from 270 to 90 degrees the span is -180, corrected to
    // 180, giving a start of 4320 and a sweep of 2880 sixteenths. Equal angles give a sweep of 0,
    // not a full circle.
    if (span < 0) span += 2 * std::numbers::pi;
    const auto sixteenths = [](double radians) {
        return static_cast<int>(std::lround(radians * 180 / std::numbers::pi * 16));
    };
    pie.startAngle = sixteenths(startAngle);
    pie.sweepAngle = sixteenths(span);
    Draw(pie);
}

// Finds or makes the entry for the current font, dropping the one added longest ago when four are
// held. The reference lasts only until a new font is measured or ResizeImage replaces the image.
PictureBox::FontMeasures& PictureBox::Measures() const {
    const QFont& font = font_;
    for (FontMeasures& m : measures_) {
        if (m.font.isCopyOf(font) || m.font == font) return m;
    }
    constexpr std::size_t kFontsKept = 4;
    if (measures_.size() == kFontsKept) measures_.erase(measures_.begin());
    // Measured against the image so that point sizes use its resolution, as they do when the text
    // is painted.
    const QFontMetricsF metrics(font, &image_);
    measures_.push_back({font, metrics, metrics.ascent(), metrics.height(), {}});
    return measures_.back();
}

void PictureBox::Print(const std::string& text) {
    Settle();
    ResizeImage();
    const FontMeasures& m = Measures();
    const double px = std::floor(scale_.PixelX(currentX_) + 1e-9);
    const double py = std::floor(scale_.PixelY(currentY_) + 1e-9);
    // Text is placed by its baseline, hence the ascent. At 15 twips per pixel, y = 150 is pixel
    // row 10; an ascent of 12 puts the baseline at 22, and a height of 15 moves the position to 25
    // pixels, or 375. m stays valid through Draw, which finds the same size and font.
    Draw(Shape(Figure::Kind::Text, QPointF(px, py + m.ascent), ForeColor()), text);
    currentX_ = scale_.left;
    currentY_ = scale_.UserY(scale_.PixelY(currentY_) + m.height);
}

double PictureBox::TextWidth(const std::string& text) const {
    ResizeImage();
    FontMeasures& m = Measures();
    auto known = m.advances.find(text);
    if (known == m.advances.end()) {
        if (m.advances.size() > 256) m.advances.clear();
        known = m.advances.emplace(text, m.metrics.horizontalAdvance(QString::fromStdString(text)))
                    .first;
    }
    return scale_.UserWidthOf(known->second);
}

double PictureBox::TextHeight(const std::string& text) const {
    ResizeImage();
    const int lines = 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    return scale_.UserHeightOf(Measures().height * lines);
}

void PictureBox::ResizeImage() const {
    // The margins change only with the border, which clears outerSize_.
    if (Surface()->size() == outerSize_ && !image_.isNull()) return;
    outerSize_ = Surface()->size();
    // At least one pixel each way, because the scale divides by the pixel counts and an empty
    // image could not be painted on.
    const QSize size = Surface()->contentsRect().size().expandedTo(QSize(1, 1));
    if (image_.size() == size) return;
    // Queued figures hold pixel positions for the old size, so they are painted there and then
    // copied over with the old image.
    Flush();
    QImage resized(size, QImage::Format_RGB32);
    // Twips per pixel become dots per metre: 15 gives 96 dots per inch, or 3780 after rounding.
    const double dotsPerMeterX = 1440.0 / TwipsPerPixelX() / 0.0254;
    const double dotsPerMeterY = 1440.0 / TwipsPerPixelY() / 0.0254;
    resized.setDotsPerMeterX(static_cast<int>(std::lround(dotsPerMeterX)));
    resized.setDotsPerMeterY(static_cast<int>(std::lround(dotsPerMeterY)));
    resized.fill(ToQColor(clearedBack_));
    if (!image_.isNull()) {
        QPainter painter(&resized);
        painter.drawImage(0, 0, image_);
    }
    image_ = resized;
    // These metrics were taken from the image just replaced.
    measures_.clear();
    mask_ = QImage(size, QImage::Format_ARGB32);
    mask_.setDotsPerMeterX(image_.dotsPerMeterX());
    mask_.setDotsPerMeterY(image_.dotsPerMeterY());
    scale_.pixelWidth = size.width();
    scale_.pixelHeight = size.height();
    UpdateTwipsScale();
}

}  // namespace torvel
