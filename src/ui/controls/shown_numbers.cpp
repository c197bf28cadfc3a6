/*
 * Looks a number's text up by value and pattern, first in a single slot of recent_ and then in
 * texts_, and formats it only when both miss, leaving the result in the slot for the next call.
 */
#include "ui/controls/shown_numbers.h"

#include <bit>
#include <functional>

#include "support/format.h"

namespace torvel {

std::size_t ShownNumbers::ShownHash::operator()(const Shown& key) const {
    return std::hash<std::uint64_t>{}(key.bits) * 31 + std::hash<std::string>{}(key.pattern);
}

std::string ShownNumbers::Text(double value, const std::string& pattern) {
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
    std::uint64_t mixed = bits ^ (std::uint64_t{pattern.size()} << 58);
    if (!pattern.empty()) mixed ^= std::uint64_t(static_cast<unsigned char>(pattern.back())) << 50;
    mixed *= 0x9E3779B97F4A7C15ULL;
    Recent& recent = recent_[(mixed >> 32) % kRecent];
    // The mixed bits only choose the slot; this full comparison decides. Two keys that share a
    // slot just overwrite each other there and are still found in texts_.
    if (recent.used && recent.key.bits == bits && recent.key.pattern == pattern) return recent.text;
    Shown key{bits, pattern};
    const auto known = texts_.find(key);
    if (known != texts_.end()) {
        recent.used = true;
        recent.key = std::move(key);
        recent.text = known->second;
        return known->second;
    }
    // Enough for every number of a few aircraft; a long session starts again now and then.
    constexpr std::size_t kTextsKept = 4096;
    if (texts_.size() == kTextsKept) texts_.clear();
    std::string text = Format(value, pattern);
    recent.used = true;
    // Copied, not moved, because the key is still needed for texts_ below.
    recent.key = key;
    recent.text = text;
    texts_.emplace(std::move(key), text);
    return text;
}

}  // namespace torvel
