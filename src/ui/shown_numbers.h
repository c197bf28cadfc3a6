// The numbers the windows show again and again, formatted once: the grids are filled several
// times for every aircraft, nearly always with values they showed before, and formatting a
// number costs far more than finding it again.
#pragma once

#include <string>

namespace torvel {

// Format(value, pattern), from the texts made before when it was made before. For the
// windows' thread only.
std::string ShownNumber(double value, const std::string& pattern);

}  // namespace torvel
