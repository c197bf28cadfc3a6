// Colours are written as the classic &H00BBGGRR values (blue in the high byte, red in the low),
// as the window tables give them.
#pragma once

#include <QColor>
#include <QPalette>

#include <cstdint>

namespace torvel {

using ColourValue = std::uint32_t;

inline constexpr ColourValue kGrey = 0x00C0C0C0;
inline constexpr ColourValue kWhite = 0x00FFFFFF;
inline constexpr ColourValue kBlack = 0x00000000;
inline constexpr ColourValue kLightYellow = 0x00B0FFFF;
inline constexpr ColourValue kPaleYellow = 0x00C0FFFF;
// The classic system colour of disabled text: legible on the form's grey, where Qt's own
// disabled text (made for a lighter face) all but vanishes.
inline constexpr ColourValue kGrayText = 0x00808080;

inline QColor ToQColor(ColourValue bgr) {
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                  static_cast<int>((bgr >> 16) & 0xFF));
}

inline ColourValue FromQColor(const QColor& colour) {
    return static_cast<ColourValue>(colour.red()) |
           (static_cast<ColourValue>(colour.green()) << 8) |
           (static_cast<ColourValue>(colour.blue()) << 16);
}

// Disabled captions and texts in the classic disabled text colour.
inline void SetDisabledText(QPalette& palette) {
    const QColor gray = ToQColor(kGrayText);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, gray);
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, gray);
    palette.setColor(QPalette::Disabled, QPalette::Text, gray);
}

}  // namespace torvel
