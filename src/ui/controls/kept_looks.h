// Parts of the list box that paint a look they painted before from its kept image. A list is
// locked and unlocked for every aircraft of a batch, so each repaint during a computation
// paints all its rows and its scroll bar again, nearly always as they were: Qt lays out every
// row's text anew several times, and its raster engine hands each fill taller than a few
// dozen pixels to pooled threads and waits for them, which a scroll bar does a dozen times.
#pragma once

#include <QHash>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOption>
#include <QStyledItemDelegate>

#include <utility>
#include <vector>

namespace torvel {

// An opaque image to paint a part of surface on, in the pixel format of the image target
// paints on (blending rounds differently in different formats), at surface's resolution.
QImage BlankImage(const QPainter& target, const QWidget& surface, QSize size, const QColor& fill);

// What every kept look depends on.
struct KeptLook {
    KeptLook(const QStyleOption& option, const QWidget& surface);
    bool operator==(const KeptLook&) const = default;
    QSize size;
    qreal pixelRatio;
    int dpiX, dpiY;
    unsigned state;
    qint64 palette;
    Qt::LayoutDirection direction;
    const QStyle* style;
};

// Paints plain text rows (no check box, no icon, no own background) from the images of the
// looks they had; any other row as the style paints it.
class LookKeepingDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    struct RowLook {
        KeptLook look;
        unsigned alignment, features;
        Qt::TextElideMode elide;
        QRgb background, pen;
        QFont font;
        bool operator==(const RowLook& other) const;
    };
    // The looks of the rows, by their texts.
    mutable QHash<QString, std::vector<std::pair<RowLook, QImage>>> rows_;
};

// Paints from the images of the looks it had, while neither the mouse nor a press shows in it
// (those show through state the scroll bar keeps to itself). A look that lets the background
// through is never kept: the scroll bar then paints as the style paints it.
class LookKeepingScrollBar : public QScrollBar {
public:
    using QScrollBar::QScrollBar;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Look {
        KeptLook look;
        int minimum, maximum, sliderPosition, sliderValue, singleStep, pageStep;
        Qt::Orientation orientation;
        bool upsideDown;
        bool operator==(const Look& other) const;
    };
    std::vector<std::pair<Look, QImage>> looks_;
    bool direct_ = false;
};

}  // namespace torvel
