#include "library/external_fields.h"

#include <algorithm>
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

// The power of ten of the first significant digit of a valid number text.
long DecimalMagnitude(const std::string& text) {
    std::size_t i = text[0] == '+' || text[0] == '-' ? 1 : 0;
    const std::size_t exponent = text.find_first_of("eE");
    const std::size_t end = exponent == std::string::npos ? text.size() : exponent;
    const std::size_t point = std::min(text.find('.'), end);
    long position = static_cast<long>(point - i) - 1;  // power of ten of the digit at i
    long magnitude = -1;
    for (; i < end; ++i) {
        if (text[i] == '.') continue;
        if (text[i] != '0') {
            magnitude = position;
            break;
        }
        --position;
    }
    if (exponent == std::string::npos) return magnitude;
    // Exponents far out of range only need their direction.
    long exp = 0;
    std::size_t k = exponent + 1;
    const bool negative = text[k] == '-';
    if (text[k] == '+' || text[k] == '-') ++k;
    for (; k < text.size(); ++k) exp = std::min(exp * 10 + (text[k] - '0'), 100000L);
    return magnitude + (negative ? -exp : exp);
}

}  // namespace

FileNumber ParseFileNumber(const std::string& text, double& value) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    const std::size_t mantissa = i;
    int digits = SkipDigits(text, i);
    if (i < text.size() && text[i] == '.') {
        ++i;
        digits += SkipDigits(text, i);
    }
    if (digits == 0) return FileNumber::NotANumber;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        if (SkipDigits(text, i) == 0) return FileNumber::NotANumber;
    }
    if (i != text.size()) return FileNumber::NotANumber;
    // from_chars takes no "+" and is independent of the locale.
    const char* first = text.data() + mantissa;
    const char* last = text.data() + text.size();
    double parsed = 0;
    const auto result = std::from_chars(first, last, parsed, std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range) {
        if (DecimalMagnitude(text) >= 0) return FileNumber::TooLarge;
        parsed = 0;
    } else if (result.ec != std::errc() || result.ptr != last) {
        return FileNumber::NotANumber;
    }
    if (!(std::fabs(parsed) <= kLargestFileNumber)) return FileNumber::TooLarge;
    value = text[0] == '-' ? -parsed : parsed;
    return FileNumber::Valid;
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
    switch (ParseFileNumber(field, value)) {
        case FileNumber::Valid:
            return value;
        case FileNumber::TooLarge:
            RaiseError(kErrOverflow);
        case FileNumber::NotANumber:
            break;
    }
    RaiseError(kErrTypeMismatch);
}

}  // namespace torvel
