#include "ui/controls/kept_looks.h"

#include <QAbstractItemView>
#include <QGuiApplication>
#include <QPaintEngine>
#include <QStyleOptionSlider>

#include <algorithm>
#include <cmath>

namespace torvel {

namespace {

// Enough for every row of a group in every look it has; a list that shows more starts again.
constexpr qsizetype kRowsKept = 512;
constexpr std::size_t kLooksOfARowKept = 8;
// Every place of the slider while a batch steps through the largest group, enabled and not
// (a look not kept is painted twice and compared, which costs a frame two milliseconds).
constexpr std::size_t kScrollBarLooksKept = 64;

// isCopyOf only checks for shared data, so the usual case skips the comparison of every font
// attribute.
bool SameFont(const QFont& a, const QFont& b) {
    return a.isCopyOf(b) || a == b;
}

}  // namespace

// The size is in the key but the position is not, so rows at different heights share an image. The
// palette counts by its cache key: a palette that was changed and changed back costs a repaint,
// never a wrong image.
KeptLook::KeptLook(const QStyleOption& option, const QWidget& surface)
    : size(option.rect.size()),
      pixelRatio(surface.devicePixelRatioF()),
      dpiX(surface.logicalDpiX()),
      dpiY(surface.logicalDpiY()),
      state(option.state.toInt()),
      palette(option.palette.cacheKey()),
      direction(option.direction),
      style(surface.style()) {}

// The image has size times ratio device pixels: a 100 x 13 row at ratio 1.5 gives 150 x 20. The
// dots per metre carry the surface's DPI over (96 dpi gives 3780), so that fonts set in points
// come out as large as on the widget.
QImage BlankImage(const QPainter& target, const QWidget& surface, QSize size, const QColor& fill) {
    QImage::Format format = QImage::Format_RGB32;
    const QPaintDevice* device =
        target.paintEngine() ? target.paintEngine()->paintDevice() : nullptr;
    // The cast is valid only because devType has named the device an image; for other devices
    // RGB32 stays.
    if (device && device->devType() == QInternal::Image) {
        format = static_cast<const QImage*>(device)->format();
    }
    const qreal ratio = surface.devicePixelRatioF();
    QImage image(size * ratio, format);
    image.setDevicePixelRatio(ratio);
    image.setDotsPerMeterX(static_cast<int>(std::lround(surface.logicalDpiX() / 0.0254)));
    image.setDotsPerMeterY(static_cast<int>(std::lround(surface.logicalDpiY() / 0.0254)));
    image.fill(fill);
    return image;
}

bool LookKeepingDelegate::RowLook::operator==(const RowLook& other) const {
    return look == other.look && alignment == other.alignment && features == other.features &&
           elide == other.elide && background == other.background && pen == other.pen &&
           SameFont(font, other.font);
}

void LookKeepingDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    // This filled-in copy serves the tests and the key. The base class gets the untouched option,
    // since it fills in its own copy.
    QStyleOptionViewItem shown = option;
    initStyleOption(&shown, index);
    const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
    const QWidget* surface = view ? view->viewport() : nullptr;
    // The row is painted on the view's background; only a plain colour is known to be it.
    const QBrush background =
        surface ? surface->palette().brush(surface->backgroundRole()) : QBrush();
    const auto own = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDecoration;
    // The focus frame and the mouse's mark have smoothed curves, which come out a shade
    // different at another place: those rows are painted where they are.
    const auto placed = QStyle::State_HasFocus | QStyle::State_MouseOver;
    if (!surface || background.style() != Qt::SolidPattern || (shown.features & own) ||
        (shown.state & placed) || shown.backgroundBrush.style() != Qt::NoBrush ||
        option.rect.isEmpty() || !painter->transform().isIdentity()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const RowLook look{KeptLook(shown, *surface),
                       shown.displayAlignment.toInt(),
                       shown.features.toInt(),
                       shown.textElideMode,
                       background.color().rgba(),
                       painter->pen().color().rgba(),
                       shown.font};
    // Only a text not yet kept can empty the hash, and it does so before the reference below is
    // taken, because clearing afterwards would leave that reference dangling.
    if (rows_.size() >= kRowsKept && !rows_.contains(shown.text)) rows_.clear();
    std::vector<std::pair<RowLook, QImage>>& kept = rows_[shown.text];
    auto found =
        std::find_if(kept.begin(), kept.end(), [&](const auto& k) { return k.first == look; });
    if (found == kept.end()) {
        QImage image = BlankImage(*painter, *surface, option.rect.size(), background.color());
        {
            // The style draws with whatever the painter is set to, so the settings are carried
            // over. The inner block ends this painter before the image is moved into the list.
            QPainter on(&image);
            on.setPen(painter->pen());
            on.setBrush(painter->brush());
            on.setFont(painter->font());
            on.setBackground(painter->background());
            on.setBackgroundMode(painter->backgroundMode());
            on.setRenderHints(painter->renderHints());
            on.setLayoutDirection(painter->layoutDirection());
            // The image covers this row alone, so the row has to start at its corner.
            QStyleOptionViewItem at = option;
            at.rect.moveTo(0, 0);
            QStyledItemDelegate::paint(&on, at, index);
        }
        if (kept.size() == kLooksOfARowKept) kept.erase(kept.begin());
        kept.emplace_back(look, std::move(image));
        found = kept.end() - 1;
    }
    painter->drawImage(option.rect.topLeft(), found->second);
}

bool LookKeepingScrollBar::Look::operator==(const Look& other) const = default;

// Once direct_ is set, this scroll bar skips the images for good. The mouse tests come first
// because the key holds nothing of hovering or pressing.
void LookKeepingScrollBar::paintEvent(QPaintEvent* event) {
    if (direct_ || underMouse() || isSliderDown() ||
        QGuiApplication::mouseButtons() != Qt::NoButton) {
        QScrollBar::paintEvent(event);
        return;
    }
    // As the scroll bar paints itself with neither the mouse nor a press on it.
    QStyleOptionSlider shown;
    initStyleOption(&shown);
    // Fixed values here keep the sub-controls out of the key.
    shown.subControls = QStyle::SC_All;
    shown.activeSubControls = QStyle::SC_None;
    const Look look{KeptLook(shown, *this), shown.minimum,     shown.maximum,
                    shown.sliderPosition,   shown.sliderValue, shown.singleStep,
                    shown.pageStep,         shown.orientation, shown.upsideDown};
    QPainter painter(this);
    auto found =
        std::find_if(looks_.begin(), looks_.end(), [&](const auto& k) { return k.first == look; });
    if (found == looks_.end()) {
        // Painted on black and on white, at two places: a look that differs lets the
        // background through or depends on where it lies (smoothed curves do).
        constexpr int kShift = 7;
        QImage onBlack = BlankImage(painter, *this, size(), Qt::black);
        // The white image is larger by the shift, so that a piece as large as the black one can be
        // cut from it. At ratio 2 that piece starts at device pixel 14, 14.
        QImage onWhite = BlankImage(painter, *this, size() + QSize(kShift, kShift), Qt::white);
        for (QImage* image : {&onBlack, &onWhite}) {
            QPainter on(image);
            if (image == &onWhite) on.translate(kShift, kShift);
            on.setPen(QPen(palette().brush(foregroundRole()), 1));
            on.setBackground(palette().brush(backgroundRole()));
            on.setFont(font());
            on.setLayoutDirection(layoutDirection());
            style()->drawComplexControl(QStyle::CC_ScrollBar, &shown, &on, this);
        }
        const QPoint shifted = QPoint(kShift, kShift) * onBlack.devicePixelRatio();
        if (onBlack != onWhite.copy(QRect(shifted, onBlack.size()))) {
            direct_ = true;
            looks_.clear();
            // A widget takes one painter at a time, so this one must end before the base class
            // opens its own.
            painter.end();
            QScrollBar::paintEvent(event);
            return;
        }
        if (looks_.size() == kScrollBarLooksKept) looks_.erase(looks_.begin());
        looks_.emplace_back(look, std::move(onBlack));
        found = looks_.end() - 1;
    }
    painter.drawImage(0, 0, found->second);
}

}  // namespace torvel
