#include "library/external_fields.h"

#include <charconv>
#include <cmath>

#include "support/runtime_error.h"

namespace torvel {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Digits from i on; returns how many.
int SkipDigits(const std::string& text, std::size_t& i) {
    const std::size_t start = i;
    while (i < text.size() && IsDigit(text[i])) ++i;
    return static_cast<int>(i - start);
}

}  // namespace

bool ParseFileNumber(const std::string& text, double& value) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    const std::size_t mantissa = i;
    int digits = SkipDigits(text, i);
    if (i < text.size() && text[i] == '.') {
        ++i;
        digits += SkipDigits(text, i);
    }
    if (digits == 0) return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        if (SkipDigits(text, i) == 0) return false;
    }
    if (i != text.size()) return false;
    // from_chars takes no "+" and is independent of the locale.
    const char* first = text.data() + mantissa;
    const char* last = text.data() + text.size();
    double parsed = 0;
    const auto result = std::from_chars(first, last, parsed, std::chars_format::general);
    if (result.ec != std::errc() || result.ptr != last || !std::isfinite(parsed)) return false;
    value = mantissa > 0 && text[0] == '-' ? -parsed : parsed;
    return true;
}

void ExternalFieldReader::SkipBlanks() {
    while (AtBlank()) ++pos_;
}

void ExternalFieldReader::SkipLineEnd() {
    if (AtEnd()) return;
    if (Peek() == '\r') {
        ++pos_;
        if (!AtEnd() && Peek() == '\n') ++pos_;
    } else if (Peek() == '\n') {
        ++pos_;
    }
}

std::string ExternalFieldReader::ReadLine() {
    if (AtEnd()) RaiseError(kErrInputPastEnd);
    const std::size_t start = pos_;
    while (!AtEnd() && !AtLineEnd()) ++pos_;
    std::string line = text_.substr(start, pos_ - start);
    SkipLineEnd();
    return line;
}

double ExternalFieldReader::ReadNumber() {
    while (AtBlank() || AtLineEnd()) ++pos_;
    if (AtEnd()) RaiseError(kErrInputPastEnd);
    const std::size_t start = pos_;
    while (!AtEnd() && !AtBlank() && !AtLineEnd() && Peek() != ',') ++pos_;
    const std::string field = text_.substr(start, pos_ - start);

    // The delimiter: blanks, then one comma or one line end. Blanks after a comma, and the
    // line end of a line that holds nothing more, go with it, so a name that follows starts
    // on its own line.
    SkipBlanks();
    if (!AtEnd() && Peek() == ',') {
        ++pos_;
        SkipBlanks();
    }
    if (AtLineEnd()) SkipLineEnd();

    double value = 0;
    if (!ParseFileNumber(field, value)) RaiseError(kErrTypeMismatch);
    return value;
}

}  // namespace torvel
