#include "ui/shown_numbers.h"

#include <bit>
#include <cstdint>
#include <functional>
#include <unordered_map>

#include "support/format.h"

namespace torvel {

namespace {

struct Shown {
    std::uint64_t bits;  // the value's bits: 0 and -0 may show differently
    std::string pattern;
    bool operator==(const Shown&) const = default;
};

struct ShownHash {
    std::size_t operator()(const Shown& key) const {
        return std::hash<std::uint64_t>{}(key.bits) * 31 + std::hash<std::string>{}(key.pattern);
    }
};

}  // namespace

std::string ShownNumber(double value, const std::string& pattern) {
    static std::unordered_map<Shown, std::string, ShownHash> texts;
    Shown key{std::bit_cast<std::uint64_t>(value), pattern};
    const auto known = texts.find(key);
    if (known != texts.end()) return known->second;
    // Enough for every number of a few aircraft; a long session starts again now and then.
    constexpr std::size_t kTextsKept = 4096;
    if (texts.size() == kTextsKept) texts.clear();
    std::string text = Format(value, pattern);
    texts.emplace(std::move(key), text);
    return text;
}

}  // namespace torvel
