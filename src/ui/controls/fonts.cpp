#include "ui/controls/fonts.h"

namespace torvel {

QFont SansFont(double classicPoints, bool bold) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(classicPoints * kSansSizeScale);
    font.setBold(bold);
    return font;
}

QFont MonoFont(double classicPoints, bool bold) {
    QFont font(QStringLiteral("Liberation Mono"));
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    font.setPointSizeF(classicPoints);
    font.setBold(bold);
    return font;
}

}  // namespace torvel
