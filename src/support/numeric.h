// Conversions to whole-number types and rounding, with the classic rules: halves go to the
// even neighbour, and a value outside the target range raises 6 "Overflow".
#pragma once

#include <cstdint>

namespace torvel {

using Integer = std::int16_t;  // 16-bit whole number
using Long = std::int32_t;     // 32-bit whole number
using Single = float;          // 32-bit float
using Double = double;         // 64-bit float

// Nearest whole number, halves to even; 6 when not finite.
double RoundHalfEven(double x);

// Round to n decimals, halves to even (n >= 0).
double RoundHalfEven(double x, int decimals);

// To a 16-bit count (nearest, halves to even); 6 "Overflow" outside -32768..32767.
Integer CInt(double x);

// To a 32-bit count (nearest, halves to even); 6 "Overflow" outside the 32-bit range.
Long CLng(double x);

// To a 32-bit float; 6 "Overflow" when the value is beyond the float range.
Single CSng(double x);

// Whole part, truncated toward zero, as a double.
double Fix(double x);

}  // namespace torvel
