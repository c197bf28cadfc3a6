// The decimal digits of a double as the program reads them: 15 significant digits, the
// way shown values and rounding see a number (0.125 is a half, 2.675 is a half).
#pragma once

#include <string>

namespace torvel {

struct DecimalDigits {
    bool negative = false;
    std::string digits;  // significant digits, no leading zeros; "0" for zero
    int exponent = 0;    // value = 0.d1d2d3... x 10^exponent
};

// 15 significant digits of x (x finite).
DecimalDigits ToDecimalDigits(double x);

// Keeps the digits down to 10^-decimals, rounding the rest away; halves away from zero or to
// even. The result may gain a digit (9.99 -> 10.0).
void RoundDecimalDigits(DecimalDigits& d, int decimals, bool halfEven);

// Keeps `count` significant digits (count >= 1), rounding halves away from zero.
void RoundSignificant(DecimalDigits& d, int count);

// The double nearest to the digits.
double DigitsToDouble(const DecimalDigits& d);

}  // namespace torvel
