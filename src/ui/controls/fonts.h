// The classic window fonts are not on Linux: "MS Sans Serif" becomes Liberation Sans and
// "Courier New" Liberation Mono (metric-compatible with Arial and Courier New), at the
// classic point sizes; at those sizes every caption fits its control at its design place.
#pragma once

#include <QFont>

namespace torvel {

// "MS Sans Serif" at a classic point size.
QFont SansFont(double points, bool bold);

// "Courier New" at a classic point size.
QFont MonoFont(double points, bool bold = false);

}  // namespace torvel
