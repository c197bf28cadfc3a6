// The classic window fonts are not on Linux: "MS Sans Serif" becomes Liberation Sans and
// "Courier New" Liberation Mono (metric-compatible with Arial and Courier New). Liberation Sans
// runs wider than the old bitmap font, so sans sizes are scaled down to keep every caption
// inside its control at its design place.
#pragma once

#include <QFont>

namespace torvel {

// Share of the classic point size that Liberation Sans gets.
inline constexpr double kSansSizeScale = 0.92;

// "MS Sans Serif" at a classic point size.
QFont SansFont(double classicPoints, bool bold);

// "Courier New" at a classic point size.
QFont MonoFont(double classicPoints, bool bold = false);

}  // namespace torvel
