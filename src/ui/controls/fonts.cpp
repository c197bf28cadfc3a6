/*
 * Builds the sans and fixed-pitch fonts by family name; the style hint steers Qt to a similar
 * family when the named one is not installed.
 */
#include "ui/controls/fonts.h"

namespace torvel {

QFont SansFont(double points, bool bold) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QFont MonoFont(double points, bool bold) {
    QFont font(QStringLiteral("Liberation Mono"));
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

}  // namespace torvel
