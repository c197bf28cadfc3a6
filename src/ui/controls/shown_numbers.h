// The numbers the windows show again and again, formatted once: the grids are filled several
// times for every aircraft, nearly always with values they showed before, and formatting a
// number costs far more than finding it again.
#pragma once

#include <array>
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
        std::uint64_t bits = 0;  // the value's bits: 0 and -0 may show differently
        std::string pattern;
        bool operator==(const Shown&) const = default;
    };
    struct ShownHash {
        std::size_t operator()(const Shown& key) const;
    };
    std::unordered_map<Shown, std::string, ShownHash> texts_;
    // The texts asked for lately, found at one place each without hashing the pattern: a grid
    // refilled for the same aircraft asks for the same few numbers again and again.
    struct Recent {
        bool used = false;
        Shown key;
        std::string text;
    };
    static constexpr std::size_t kRecent = 1024;
    std::array<Recent, kRecent> recent_;
};

}  // namespace torvel
