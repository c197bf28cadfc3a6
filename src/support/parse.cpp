/*
 * Reads a number in one pass from left to right, copying accepted characters into a string without
 * commas, which from_chars then converts. Each stage stops at the first character it can't use,
 * and the next stage or the final end check decides whether that character is allowed. A refusal
 * is an empty optional, never an exception for bad text.
 */
#include "support/parse.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace torvel {

std::optional<double> ParseNumber(const std::string& text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
    std::string clean;
    std::size_t i = begin;
    if (i < end && (text[i] == '+' || text[i] == '-')) clean += text[i++];
    int intDigits = 0;
    int fracDigits = 0;
    bool lastWasDigit = false;
    for (; i < end; ++i) {
        const char c = text[i];
        if (std::isdigit(static_cast<unsigned char>(c))) {
            clean += c;
            ++intDigits;
            lastWasDigit = true;
        } else if (c == ',' && lastWasDigit) {
            // The comma is dropped, not copied. Group lengths aren't counted, so "12,34" reads as
            // 1234, but a second comma in a row ends the loop and is refused below.
            lastWasDigit = false;  // grouping: a digit must follow
        } else {
            break;
        }
    }
    if (!lastWasDigit && intDigits > 0) return std::nullopt;  // trailing comma
    if (i < end && text[i] == '.') {
        clean += text[i++];
        for (; i < end && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
            clean += text[i];
            ++fracDigits;
        }
    }
    // Refuses blank text, a lone sign and a lone point, while ".5" and "5." pass. It also
    // guarantees that clean isn't empty when its first character is read later.
    if (intDigits + fracDigits == 0) return std::nullopt;
    if (i < end && (text[i] == 'e' || text[i] == 'E')) {
        clean += text[i++];
        if (i < end && (text[i] == '+' || text[i] == '-')) clean += text[i++];
        int expDigits = 0;
        for (; i < end && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
            clean += text[i];
            ++expDigits;
        }
        if (expDigits == 0) return std::nullopt;
    }
    if (i != end) return std::nullopt;
    // from_chars takes no sign '+' and ignores the C locale's decimal point.
    const char* first = clean.data();
    const char* last = clean.data() + clean.size();
    if (*first == '+') ++first;
    double value = 0;
    const auto result = std::from_chars(first, last, value);
    // Well-formed text can still fail here: "1e999" is beyond the range of a double and is
    // refused.
    if (result.ec != std::errc() || result.ptr != last || !std::isfinite(value))
        return std::nullopt;
    return value;
}

}  // namespace torvel
