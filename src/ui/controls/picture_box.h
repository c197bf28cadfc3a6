// PictureBox: a drawing surface with a persistent image (what the clipboard takes), a user
// scale, the classic figures (lines, circles, pie sectors), text at a current position that
// advances line by line, and an exclusive-or drawing mode. Mouse events reach the handlers in
// user coordinates.
#pragma once

#include <QFont>
#include <QFrame>
#include <QImage>

#include <cstdint>
#include <functional>
#include <string>

#include "ui/controls/picture_scale.h"

namespace torvel {

// A colour written as &HBBGGRR.
QColor BgrColor(std::uint32_t bgr);

// Mouse buttons and shift keys as the handlers receive them.
inline constexpr int kLeftButton = 1;
inline constexpr int kRightButton = 2;
inline constexpr int kMiddleButton = 4;
inline constexpr int kShiftMask = 1;
inline constexpr int kCtrlMask = 2;
inline constexpr int kAltMask = 4;

class PictureBox : public QFrame {
    Q_OBJECT

public:
    enum class FillStyle { Solid, Transparent };
    enum class DrawMode { Copy, Xor };

    using MouseHandler = std::function<void(int button, int shift, double x, double y)>;

    explicit PictureBox(QWidget* parent = nullptr);

    // Place and outer size (border included) in twips of the container.
    void Move(double left, double top, double width, double height);
    double Left() const;
    double Top() const;
    double Width() const;
    double Height() const;

    // A thin sunken border (on by default); the drawing area lies inside it.
    void SetBorder(bool on);

    // Colours and figure styles. Changing the background colour clears the picture.
    void SetBackColor(const QColor& colour);
    QColor BackColor() const { return backColor_; }
    void SetForeColor(const QColor& colour) { foreColor_ = colour; }
    QColor ForeColor() const { return foreColor_; }
    void SetFillColor(const QColor& colour) { fillColor_ = colour; }
    QColor FillColor() const { return fillColor_; }
    void SetFillStyle(FillStyle style) { fillStyle_ = style; }
    FillStyle GetFillStyle() const { return fillStyle_; }
    void SetDrawMode(DrawMode mode) { drawMode_ = mode; }
    DrawMode GetDrawMode() const { return drawMode_; }
    void SetDrawWidth(int pixels) { drawWidth_ = pixels < 1 ? 1 : pixels; }
    int DrawWidth() const { return drawWidth_; }

    // The font of printed text (sizes in points).
    void SetFontName(const std::string& family);
    void SetFontSize(double points);
    double FontSize() const { return drawFont_.pointSizeF(); }
    void SetFontBold(bool bold);
    const QFont& DrawFont() const { return drawFont_; }

    // User scale: (x1, y1) becomes the upper left corner and (x2, y2) the lower right corner
    // of the drawing area. A zero or non-finite extent raises 5. Without it the scale is twips
    // with (0, 0) at the upper left.
    void Scale(double x1, double y1, double x2, double y2);
    void ScaleToTwips();
    double ScaleLeft() const { return Mapping().left; }
    double ScaleTop() const { return Mapping().top; }
    double ScaleWidth() const { return Mapping().width; }
    double ScaleHeight() const { return Mapping().height; }
    const PictureScale& Mapping() const;

    // The current drawing position, where printed text puts its upper left corner.
    double CurrentX() const { return currentX_; }
    double CurrentY() const { return currentY_; }
    void SetCurrentX(double x) { currentX_ = x; }
    void SetCurrentY(double y) { currentY_ = y; }

    // Erase to the background colour; the current position goes back to (0, 0).
    void Cls();
    // Show what has been drawn now.
    void Refresh();

    // Figures in user coordinates; radii are lengths along the horizontal axis. The outline is
    // the given colour (default the foreground colour); circles and sectors are filled with the
    // fill colour unless the fill style is transparent.
    void Line(double x1, double y1, double x2, double y2);
    void Line(double x1, double y1, double x2, double y2, const QColor& colour);
    void Circle(double x, double y, double radius);
    void Circle(double x, double y, double radius, const QColor& colour);
    // A sector from startAngle to endAngle (radians, counterclockwise as seen, 0 pointing right).
    void Pie(double x, double y, double radius, double startAngle, double endAngle,
             const QColor& colour);

    // Text with its upper left corner at the current position, in the foreground colour; then
    // the position moves to the left edge of the next text line.
    void Print(const std::string& text);
    // Size of a text in the drawing font, as positive lengths in user units.
    double TextWidth(const std::string& text) const;
    double TextHeight(const std::string& text) const;

    // The persistent image: everything drawn so far.
    const QImage& Image() const;

    // Handlers; button and shift as the constants above, position in user units.
    MouseHandler onMouseDown;
    MouseHandler onMouseMove;
    MouseHandler onMouseUp;
    std::function<void()> onClick;
    std::function<void()> onDblClick;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    // The image follows the drawing area's size at once, also while the picture is hidden
    // (a hidden widget gets its resize event only when shown).
    void ResizeImage() const;
    void UpdateTwipsScale() const;
    // Runs a drawing on the image, straight or, in exclusive-or mode, through a mask so each
    // covered pixel is flipped exactly once.
    void Draw(const std::function<void(QPainter&)>& figure);
    QPointF PixelPoint(double x, double y) const;
    QPen Pen(const QColor& colour) const;
    QBrush Brush() const;
    void Dispatch(const MouseHandler& handler, QMouseEvent* event, int button);

    mutable QImage image_;
    mutable QImage mask_;
    mutable PictureScale scale_;
    bool userScale_ = false;
    QColor backColor_{Qt::white};
    QColor foreColor_{Qt::black};
    QColor fillColor_{Qt::black};
    FillStyle fillStyle_ = FillStyle::Transparent;
    DrawMode drawMode_ = DrawMode::Copy;
    int drawWidth_ = 1;
    QFont drawFont_;
    double currentX_ = 0;
    double currentY_ = 0;
    bool pressed_ = false;
};

}  // namespace torvel
