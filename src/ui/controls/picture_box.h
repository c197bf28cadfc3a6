// PictureBox: a drawing surface with a persistent image (what the clipboard takes), a user
// scale, the classic figures (lines, circles, pie sectors), text at a current position that
// advances line by line, and an exclusive-or drawing mode. Mouse events reach the handlers in
// the picture's scale units.
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QImage>

#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "ui/controls/control.h"
#include "ui/controls/picture_scale.h"

namespace torvel {

class PictureWidget;

class PictureBox : public Control {
public:
    enum class FillStyle { Solid, Transparent };
    enum class DrawMode { Copy, Xor };

    // Place and outer size (border included) in twips of the container.
    PictureBox(Container& container, double left, double top, double width, double height);

    // A thin sunken border (on by default); the drawing area lies inside it.
    void SetBorder(bool on);

    // Colours are the control's (a new background colour clears the picture), plus the fill
    // colour and style of circles and sectors, the drawing mode and the line width.
    void SetFillColor(ColourValue bgr) {
        Settle();
        fillColor_ = bgr;
    }
    ColourValue FillColor() const {
        Settle();
        return fillColor_;
    }
    void SetFillStyle(FillStyle style) {
        Settle();
        fillStyle_ = style;
    }
    FillStyle GetFillStyle() const {
        Settle();
        return fillStyle_;
    }
    void SetDrawMode(DrawMode mode) {
        Settle();
        drawMode_ = mode;
    }
    DrawMode GetDrawMode() const {
        Settle();
        return drawMode_;
    }
    void SetDrawWidth(int pixels) {
        Settle();
        drawWidth_ = pixels < 1 ? 1 : pixels;
    }
    int DrawWidth() const {
        Settle();
        return drawWidth_;
    }

    // The font of printed text (sizes in points). It is the picture's own, not the widget's:
    // a widget repaints all of itself for a new font, the picture only where it draws.
    void SetFontName(const std::string& family);
    void SetFontSize(double points);
    double FontSize() const {
        Settle();
        return font_.pointSizeF();
    }
    void SetFontBold(bool bold);
    const QFont& Font() const {
        Settle();
        return font_;
    }
    void SetFont(const QFont& font);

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
    double CurrentX() const {
        Settle();
        return currentX_;
    }
    double CurrentY() const {
        Settle();
        return currentY_;
    }
    void SetCurrentX(double x) {
        Settle();
        currentX_ = x;
    }
    void SetCurrentY(double y) {
        Settle();
        currentY_ = y;
    }

    // Erase to the background colour; the current position goes back to (0, 0). Drawing left
    // for later is dropped unrun: it would be erased.
    void Cls();

    // Drawing that may wait: a picture drawn anew several times before it is next shown is
    // drawn once. `draw` draws on the picture as it stands now, with the scale, colours,
    // fill, font and position it has now, and must leave those as it found them (the
    // position aside). It runs before the picture is next shown, read, drawn on or changed;
    // a later Cls drops it, a later DrawLater runs it first.
    void DrawLater(std::function<void()> draw);

    // Figures in user coordinates; radii are lengths along the horizontal axis. The outline is
    // the given colour (default the foreground colour); circles and sectors are filled with the
    // fill colour unless the fill style is transparent.
    void Line(double x1, double y1, double x2, double y2);
    void Line(double x1, double y1, double x2, double y2, ColourValue colour);
    void Circle(double x, double y, double radius);
    void Circle(double x, double y, double radius, ColourValue colour);
    // A sector from startAngle to endAngle (radians, counterclockwise as seen, 0 pointing right).
    void Pie(double x, double y, double radius, double startAngle, double endAngle,
             ColourValue colour);

    // Text with its upper left corner at the current position, in the foreground colour; then
    // the position moves to the left edge of the next text line.
    void Print(const std::string& text);
    // Size of a text in the drawing font, as positive lengths in user units.
    double TextWidth(const std::string& text) const;
    double TextHeight(const std::string& text) const;

    // The persistent image: everything drawn so far.
    const QImage& Image() const;

    // Handlers; button and shift as in control.h, the position in the picture's scale.
    void OnMouseDown(MouseHandler handler) { onMouseDown_ = std::move(handler); }
    void OnMouseMove(MouseHandler handler) { onMouseMove_ = std::move(handler); }
    void OnMouseUp(MouseHandler handler) { onMouseUp_ = std::move(handler); }
    void OnClick(ClickHandler handler) { onClick_ = std::move(handler); }
    void OnDblClick(ClickHandler handler) { onDblClick_ = std::move(handler); }

protected:
    void ApplyColours() override;
    void BeforeLookChange() override { Settle(); }

private:
    friend class PictureWidget;

    PictureWidget* Surface() const;
    // Runs the drawing left for later, if any.
    void Settle() const {
        if (drawLater_) RunDrawLater();
    }
    void RunDrawLater() const;
    // The image follows the drawing area's size at once, also while the picture is hidden
    // (a hidden widget gets its resize event only when shown).
    void ResizeImage() const;
    void UpdateTwipsScale() const;
    // A figure waiting to be painted, by value: a picture redrawn many times between two
    // repaints keeps its figures without a heap block for each.
    struct Figure {
        enum class Kind { Line, Ellipse, Pie, Text };
        Kind kind;
        QPointF at;   // the start of a line, the centre of a round figure, the text's origin
        QPointF end;  // the end of a line
        double radius;
        int startAngle, sweepAngle;  // pie sectors, in sixteenths of a degree
        QColor colour;               // outline or text
        int width;                   // of the outline
        bool filled;
        QColor fill;
        int text, font;  // indices into pendingTexts_ and pendingFonts_
    };
    // Puts a figure on the image: a straight one is kept to be painted with the others when
    // the image is next needed; in exclusive-or mode it is painted at once, through a mask so
    // each covered pixel is flipped exactly once. A text figure takes its text from text.
    void Draw(Figure figure, const std::string& text = {});
    void Paint(QPainter& painter, const Figure& figure) const;
    // Paints the clearing and the straight drawings kept since.
    void Flush() const;
    // The metrics of the drawing font on the image, and the widths of the texts measured in
    // it: a plot measures the same few labels every time it is drawn.
    struct FontMeasures {
        QFont font;
        QFontMetricsF metrics;
        qreal ascent, height;
        std::unordered_map<std::string, qreal> advances;
    };
    FontMeasures& Measures() const;
    QPointF PixelPoint(double x, double y) const;
    // Asks for one repaint for all the drawings until the next one is painted.
    void AskRepaint();
    // A figure in the current drawing width and fill.
    Figure Shape(Figure::Kind kind, QPointF at, ColourValue colour) const;
    void Mouse(const MouseHandler& handler, int button, int shift, QPointF at) const;

    mutable QImage image_;
    mutable QImage mask_;
    // What Cls and the straight drawings have asked for and the image does not show yet: a
    // picture redrawn many times between two repaints is painted once.
    QFont font_;
    mutable std::function<void()> drawLater_;
    mutable std::optional<QColor> pendingClear_;
    mutable std::vector<Figure> pending_;
    mutable std::vector<QString> pendingTexts_;
    mutable std::vector<QFont> pendingFonts_;
    mutable std::vector<FontMeasures> measures_;  // the fonts used lately, a few at most
    mutable QSize outerSize_;                     // the widget size the image was made for
    bool repaintAsked_ = false;
    ColourValue paletteBack_ = kWhite;  // the background the widget's palette has
    bool paletteSet_ = false;
    mutable PictureScale scale_;
    bool userScale_ = false;
    ColourValue clearedBack_ = kWhite;
    ColourValue fillColor_ = kBlack;
    FillStyle fillStyle_ = FillStyle::Transparent;
    DrawMode drawMode_ = DrawMode::Copy;
    int drawWidth_ = 1;
    double currentX_ = 0;
    double currentY_ = 0;
    MouseHandler onMouseDown_, onMouseMove_, onMouseUp_;
    ClickHandler onClick_, onDblClick_;
};

}  // namespace torvel
