// Numbers typed into input boxes: blanks around, a sign, digit grouping ("1,200"), a decimal
// point and an exponent are accepted; anything else is refused.
#pragma once

#include <optional>
#include <string>

namespace torvel {

std::optional<double> ParseNumber(const std::string& text);

}  // namespace torvel
