// Fixed-width text fields and the decimal logarithm shared by the reports and tables.
#pragma once

#include <string>

#include "support/numeric.h"

namespace torvel {

// text preceded by blanks up to width; never cut. When text is as long as width or longer,
// width is set to its length.
std::string RightJustify(Integer& width, const std::string& text);
// By value, for callers that hand each call its own width.
std::string RightJustify(int width, const std::string& text);

// text followed by blanks up to width, under the same rules.
std::string LeftJustify(Integer& width, const std::string& text);
std::string LeftJustify(int width, const std::string& text);

// ln(x) / 2.30258509299405; 5 "Invalid procedure call or argument" for x <= 0.
double Log10(double x);

}  // namespace torvel
