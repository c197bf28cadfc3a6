#include "ui/controls/shown_numbers.h"

#include <bit>
#include <functional>

#include "support/format.h"

namespace torvel {

std::size_t ShownNumbers::ShownHash::operator()(const Shown& key) const {
    return std::hash<std::uint64_t>{}(key.bits) * 31 + std::hash<std::string>{}(key.pattern);
}

std::string ShownNumbers::Text(double value, const std::string& pattern) {
    Shown key{std::bit_cast<std::uint64_t>(value), pattern};
    const auto known = texts_.find(key);
    if (known != texts_.end()) return known->second;
    // Enough for every number of a few aircraft; a long session starts again now and then.
    constexpr std::size_t kTextsKept = 4096;
    if (texts_.size() == kTextsKept) texts_.clear();
    std::string text = Format(value, pattern);
    texts_.emplace(std::move(key), text);
    return text;
}

}  // namespace torvel
