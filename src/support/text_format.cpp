/*
 * Pads text with blanks on either side to fill a field, and derives the decimal logarithm from
 * Log.
 */
#include "support/text_format.h"

#include "support/runtime_error.h"

namespace torvel {

namespace {

// Gives the blanks that are missing, or none after raising width to the text's length: for
// "12345", width 8 gives three blanks, while width 3 gives none and becomes 5.
std::string Blanks(Integer& width, const std::string& text) {
    const auto length = static_cast<int>(text.size());
    if (length >= width) {
        width = static_cast<Integer>(length);
        return {};
    }
    return std::string(static_cast<std::size_t>(width - length), ' ');
}

}  // namespace

std::string RightJustify(Integer& width, const std::string& text) {
    return Blanks(width, text) + text;
}

// Counts bytes, so a character that takes several bytes uses up several places of the field.
std::string RightJustify(int width, const std::string& text) {
    const auto length = static_cast<int>(text.size());
    return length >= width ? text
                           : std::string(static_cast<std::size_t>(width - length), ' ') + text;
}

std::string LeftJustify(Integer& width, const std::string& text) {
    return text + Blanks(width, text);
}

std::string LeftJustify(int width, const std::string& text) {
    const auto length = static_cast<int>(text.size());
    return length >= width ? text
                           : text + std::string(static_cast<std::size_t>(width - length), ' ');
}

double Log10(double x) {
    return Log(x) / 2.30258509299405;
}

}  // namespace torvel
