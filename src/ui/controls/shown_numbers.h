// The numbers the windows show again and again, formatted once: the grids are filled several
// times for every aircraft, nearly always with values they showed before, and formatting a
// number costs far more than finding it again.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

namespace torvel {

class ShownNumbers {
public:
    // Format(value, pattern), from the text made before when it was made before.
    std::string Text(double value, const std::string& pattern);

private:
    struct Shown {
        std::uint64_t bits;  // the value's bits: 0 and -0 may show differently
        std::string pattern;
        bool operator==(const Shown&) const = default;
    };
    struct ShownHash {
        std::size_t operator()(const Shown& key) const;
    };
    std::unordered_map<Shown, std::string, ShownHash> texts_;
};

}  // namespace torvel
