// Number format patterns as the program's texts use them ("0.00", "#,###,##0",
// "0.00000E+000", a pattern with a literal period appended, ...) and the plain text of a number.
// Grouping is always "," and the decimal point always ".", whatever the machine's locale.
#pragma once

#include <string>

namespace torvel {

// value shown through pattern, rounding half away from zero on the 15-digit decimal value.
std::string Format(double value, const std::string& pattern);

// The plain text of a number: the shortest form with up to 15 significant digits
// (0 -> "0", 254 -> "254", 12.5 -> "12.5", 1E+20 -> "1E+20").
std::string NumberText(double value);

// The plain text of a 32-bit float: up to 7 significant digits.
std::string NumberText(float value);

// The plain text of a whole number.
std::string NumberText(int value);

}  // namespace torvel
