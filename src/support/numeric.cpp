/*
 * Rounds doubles and narrows them to smaller types, raising error 6 instead of wrapping or
 * returning a non-finite value. CInt and CLng round first and then test the range, while rounding
 * to decimals goes through the decimal digits.
 */
#include "support/numeric.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "support/decimal.h"
#include "support/runtime_error.h"

namespace torvel {

double RoundHalfEven(double x) {
    Checked(x);
    return std::nearbyint(x);  // the default rounding mode rounds halves to even
}

double RoundHalfEven(double x, int decimals) {
    Checked(x);
    if (decimals <= 0) return std::nearbyint(x);
    DecimalDigits d = ToDecimalDigits(x);
    RoundDecimalDigits(d, decimals, true);
    return DigitsToDouble(d);
}

Integer CInt(double x) {
    const double r = RoundHalfEven(x);
    // Tests the rounded value, so 32767.4 passes and 32767.5, which rounds to 32768, raises. It
    // must precede the cast, which is undefined for a value out of range.
    if (r < std::numeric_limits<Integer>::min() || r > std::numeric_limits<Integer>::max()) {
        RaiseError(kErrOverflow);
    }
    return static_cast<Integer>(r);
}

Long CLng(double x) {
    const double r = RoundHalfEven(x);
    if (r < std::numeric_limits<Long>::min() || r > std::numeric_limits<Long>::max()) {
        RaiseError(kErrOverflow);
    }
    return static_cast<Long>(r);
}

Single CSng(double x) {
    // NaN needs its own test because the comparison below is false for it; infinity is caught
    // there.
    if (std::isnan(x)) RaiseError(kErrOverflow);
    if (std::fabs(x) > static_cast<double>(std::numeric_limits<float>::max())) {
        RaiseError(kErrOverflow);
    }
    return static_cast<Single>(x);
}

double Fix(double x) {
    return std::trunc(Checked(x));
}

}  // namespace torvel
