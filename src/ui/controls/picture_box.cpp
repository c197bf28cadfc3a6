#include "ui/controls/picture_box.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "support/runtime_error.h"
#include "ui/controls/twips.h"

namespace torvel {

namespace {

constexpr int kBorderPixels = 2;

int ButtonCode(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton:
            return kLeftButton;
        case Qt::RightButton:
            return kRightButton;
        case Qt::MiddleButton:
            return kMiddleButton;
        default:
            return 0;
    }
}

int ButtonsHeld(Qt::MouseButtons buttons) {
    int code = 0;
    if (buttons & Qt::LeftButton) code |= kLeftButton;
    if (buttons & Qt::RightButton) code |= kRightButton;
    if (buttons & Qt::MiddleButton) code |= kMiddleButton;
    return code;
}

int ShiftCode(Qt::KeyboardModifiers modifiers) {
    int code = 0;
    if (modifiers & Qt::ShiftModifier) code |= kShiftMask;
    if (modifiers & Qt::ControlModifier) code |= kCtrlMask;
    if (modifiers & Qt::AltModifier) code |= kAltMask;
    return code;
}

double PixelCentre(double p) {
    return std::floor(p + 1e-9) + 0.5;
}

}  // namespace

QColor BgrColor(std::uint32_t bgr) {
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                  static_cast<int>((bgr >> 16) & 0xFF));
}

PictureBox::PictureBox(QWidget* parent) : QFrame(parent) {
    SetBorder(true);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    drawFont_ = QFont("Liberation Sans");
    drawFont_.setPointSizeF(8.25);
    ResizeImage();
}

void PictureBox::Move(double left, double top, double width, double height) {
    setGeometry(TwipsToPixelsX(left), TwipsToPixelsY(top), TwipsToPixelsX(width),
                TwipsToPixelsY(height));
}

double PictureBox::Left() const {
    return PixelsToTwipsX(x());
}
double PictureBox::Top() const {
    return PixelsToTwipsY(y());
}
double PictureBox::Width() const {
    return PixelsToTwipsX(width());
}
double PictureBox::Height() const {
    return PixelsToTwipsY(height());
}

void PictureBox::SetBorder(bool on) {
    if (on) {
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        setLineWidth(kBorderPixels);
    } else {
        setFrameStyle(QFrame::NoFrame);
        setLineWidth(0);
    }
    ResizeImage();
}

void PictureBox::SetBackColor(const QColor& colour) {
    backColor_ = colour;
    Cls();
}

void PictureBox::SetFontName(const std::string& family) {
    drawFont_.setFamily(QString::fromStdString(family));
}

void PictureBox::SetFontSize(double points) {
    drawFont_.setPointSizeF(points);
}

void PictureBox::SetFontBold(bool bold) {
    drawFont_.setBold(bold);
}

void PictureBox::Scale(double x1, double y1, double x2, double y2) {
    const double w = x2 - x1;
    const double h = y2 - y1;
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
    ResizeImage();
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
    ResizeImage();
    return scale_;
}

const QImage& PictureBox::Image() const {
    ResizeImage();
    return image_;
}

void PictureBox::Cls() {
    ResizeImage();
    image_.fill(backColor_);
    currentX_ = 0;
    currentY_ = 0;
    update();
}

void PictureBox::Refresh() {
    repaint();
}

QPointF PictureBox::PixelPoint(double x, double y) const {
    ResizeImage();
    return {PixelCentre(scale_.PixelX(x)), PixelCentre(scale_.PixelY(y))};
}

QPen PictureBox::Pen(const QColor& colour) const {
    QPen pen(colour);
    pen.setWidth(drawWidth_);
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

QBrush PictureBox::Brush() const {
    return fillStyle_ == FillStyle::Solid ? QBrush(fillColor_) : QBrush(Qt::NoBrush);
}

void PictureBox::Draw(const std::function<void(QPainter&)>& figure) {
    ResizeImage();
    if (drawMode_ == DrawMode::Copy) {
        QPainter painter(&image_);
        figure(painter);
    } else {
        mask_.fill(Qt::transparent);
        {
            QPainter painter(&mask_);
            figure(painter);
        }
        for (int row = 0; row < image_.height(); ++row) {
            auto* target = reinterpret_cast<QRgb*>(image_.scanLine(row));
            const auto* cover = reinterpret_cast<const QRgb*>(mask_.constScanLine(row));
            for (int col = 0; col < image_.width(); ++col) {
                if (qAlpha(cover[col]) != 0) target[col] ^= (cover[col] & 0x00FFFFFFu);
            }
        }
    }
    update();
}

void PictureBox::Line(double x1, double y1, double x2, double y2) {
    Line(x1, y1, x2, y2, foreColor_);
}

void PictureBox::Line(double x1, double y1, double x2, double y2, const QColor& colour) {
    const QPointF a = PixelPoint(x1, y1);
    const QPointF b = PixelPoint(x2, y2);
    Draw([&](QPainter& p) {
        p.setPen(Pen(colour));
        if (a == b) {
            p.drawPoint(a);
        } else {
            p.drawLine(a, b);
        }
    });
}

void PictureBox::Circle(double x, double y, double radius) {
    Circle(x, y, radius, foreColor_);
}

void PictureBox::Circle(double x, double y, double radius, const QColor& colour) {
    const QPointF centre = PixelPoint(x, y);
    const double r = scale_.PixelsOfWidth(radius);
    Draw([&](QPainter& p) {
        p.setPen(Pen(colour));
        p.setBrush(Brush());
        p.drawEllipse(centre, r, r);
    });
}

void PictureBox::Pie(double x, double y, double radius, double startAngle, double endAngle,
                     const QColor& colour) {
    const QPointF centre = PixelPoint(x, y);
    const double r = scale_.PixelsOfWidth(radius);
    double span = endAngle - startAngle;
    if (span < 0) span += 2 * std::numbers::pi;
    const auto sixteenths = [](double radians) {
        return static_cast<int>(std::lround(radians * 180 / std::numbers::pi * 16));
    };
    Draw([&](QPainter& p) {
        p.setPen(Pen(colour));
        p.setBrush(Brush());
        p.drawPie(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), sixteenths(startAngle),
                  sixteenths(span));
    });
}

void PictureBox::Print(const std::string& text) {
    ResizeImage();
    const QString qtext = QString::fromStdString(text);
    const QFontMetricsF metrics(drawFont_, &image_);
    const double px = std::floor(scale_.PixelX(currentX_) + 1e-9);
    const double py = std::floor(scale_.PixelY(currentY_) + 1e-9);
    Draw([&](QPainter& p) {
        p.setFont(drawFont_);
        p.setPen(foreColor_);
        p.drawText(QPointF(px, py + metrics.ascent()), qtext);
    });
    currentX_ = scale_.left;
    currentY_ = scale_.UserY(scale_.PixelY(currentY_) + metrics.height());
}

double PictureBox::TextWidth(const std::string& text) const {
    ResizeImage();
    const QFontMetricsF metrics(drawFont_, &image_);
    return scale_.UserWidthOf(metrics.horizontalAdvance(QString::fromStdString(text)));
}

double PictureBox::TextHeight(const std::string& text) const {
    ResizeImage();
    const QFontMetricsF metrics(drawFont_, &image_);
    const int lines = 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    return scale_.UserHeightOf(metrics.height() * lines);
}

void PictureBox::ResizeImage() const {
    const QSize size = contentsRect().size().expandedTo(QSize(1, 1));
    if (image_.size() == size) return;
    QImage resized(size, QImage::Format_RGB32);
    const double dotsPerMeterX = 1440.0 / TwipsPerPixelX() / 0.0254;
    const double dotsPerMeterY = 1440.0 / TwipsPerPixelY() / 0.0254;
    resized.setDotsPerMeterX(static_cast<int>(std::lround(dotsPerMeterX)));
    resized.setDotsPerMeterY(static_cast<int>(std::lround(dotsPerMeterY)));
    resized.fill(backColor_);
    if (!image_.isNull()) {
        QPainter painter(&resized);
        painter.drawImage(0, 0, image_);
    }
    image_ = resized;
    mask_ = QImage(size, QImage::Format_ARGB32);
    mask_.setDotsPerMeterX(image_.dotsPerMeterX());
    mask_.setDotsPerMeterY(image_.dotsPerMeterY());
    scale_.pixelWidth = size.width();
    scale_.pixelHeight = size.height();
    UpdateTwipsScale();
}

void PictureBox::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    ResizeImage();
    QPainter painter(this);
    painter.drawImage(contentsRect().topLeft(), image_);
}

void PictureBox::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    ResizeImage();
}

void PictureBox::Dispatch(const MouseHandler& handler, QMouseEvent* event, int button) {
    if (!handler) return;
    ResizeImage();
    const QPointF at = event->position() - QPointF(contentsRect().topLeft());
    handler(button, ShiftCode(event->modifiers()), scale_.UserX(std::floor(at.x())),
            scale_.UserY(std::floor(at.y())));
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) pressed_ = true;
    Dispatch(onMouseDown, event, ButtonCode(event->button()));
}

void PictureBox::mouseMoveEvent(QMouseEvent* event) {
    Dispatch(onMouseMove, event, ButtonsHeld(event->buttons()));
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    Dispatch(onMouseUp, event, ButtonCode(event->button()));
    if (event->button() == Qt::LeftButton && pressed_) {
        pressed_ = false;
        if (rect().contains(event->position().toPoint()) && onClick) onClick();
    }
}

// The second press of a double click is reported as the double click, not as a press.
void PictureBox::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && onDblClick) onDblClick();
}

}  // namespace torvel
