/*
 * Writes numbers as text, either through a pattern or in a short plain form. Format parses the
 * pattern into counts, then FormatFixed or FormatScientific takes decimal digits from
 * ToDecimalDigits, rounds them once and picks them out by power of ten. NumberText skips patterns
 * and uses to_chars with a limited number of digits. No function here keeps state between calls,
 * and none consults the locale.
 */
#include "support/format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "support/decimal.h"

namespace torvel {

namespace {

// Only counts survive parsing, so the order of '0' and '#' within a part has no effect, and a '#'
// before the point leaves no trace. "#,###,##0" gives minIntDigits 1 with grouping and no
// decimals.
struct Pattern {
    int minIntDigits = 0;   // '0' placeholders before the point
    bool grouping = false;  // ',' among the integer placeholders
    int fracRequired = 0;   // '0' placeholders after the point
    int fracOptional = 0;   // '#' placeholders after the point
    bool scientific = false;
    bool expAlwaysSign = false;  // "E+" rather than "E-"
    int minExpDigits = 0;
    std::string suffix;  // literal text after the number
};

Pattern ParsePattern(std::string pattern) {
    Pattern p;
    // A period appended to a pattern shows as a period after the number.
    if (!pattern.empty() && pattern.back() == '.') {
        // Removed before the search for the decimal point; otherwise the period in "0." would be
        // taken as the point and vanish from the output.
        p.suffix = ".";
        pattern.pop_back();
    }
    std::string mantissa = pattern;
    const std::size_t e = pattern.find_first_of("Ee");
    // An E counts as an exponent mark only with a sign right after it. "0.00E+00" gives two
    // required decimals and minExpDigits 2.
    if (e != std::string::npos && e + 1 < pattern.size() &&
        (pattern[e + 1] == '+' || pattern[e + 1] == '-')) {
        p.scientific = true;
        p.expAlwaysSign = pattern[e + 1] == '+';
        p.minExpDigits = static_cast<int>(
            std::count(pattern.begin() + static_cast<long>(e) + 2, pattern.end(), '0'));
        mantissa = pattern.substr(0, e);
    }
    const std::size_t point = mantissa.find('.');
    const std::string intPart = mantissa.substr(0, point);
    const std::string fracPart = point == std::string::npos ? "" : mantissa.substr(point + 1);
    p.minIntDigits = static_cast<int>(std::count(intPart.begin(), intPart.end(), '0'));
    p.grouping = intPart.find(',') != std::string::npos;
    p.fracRequired = static_cast<int>(std::count(fracPart.begin(), fracPart.end(), '0'));
    p.fracOptional = static_cast<int>(std::count(fracPart.begin(), fracPart.end(), '#'));
    return p;
}

std::string Group(const std::string& digits) {
    std::string out;
    const int n = static_cast<int>(digits.size());
    for (int i = 0; i < n; ++i) {
        // A comma goes in wherever the digits still to come are a multiple of three: in "1234567"
        // that is before the 2 (six left) and before the 5 (three left).
        if (i > 0 && (n - i) % 3 == 0) out += ',';
        out += digits[static_cast<std::size_t>(i)];
    }
    return out;
}

// The digit of d that stands for 10^power ('0' outside the held digits).
char DigitAt(const DecimalDigits& d, int power) {
    const int k = d.exponent - 1 - power;
    if (k < 0 || k >= static_cast<int>(d.digits.size())) return '0';
    return d.digits[static_cast<std::size_t>(k)];
}

// Takes decimals starting at 10^firstPower, then drops trailing zeros that only '#' asked for.
// With "0.0##", 2.5 gives "5" and 2 gives "0".
std::string Fraction(const DecimalDigits& d, int firstPower, const Pattern& p) {
    std::string frac;
    const int decimals = p.fracRequired + p.fracOptional;
    for (int i = 0; i < decimals; ++i) frac += DigitAt(d, firstPower - i);
    while (static_cast<int>(frac.size()) > p.fracRequired && frac.back() == '0') frac.pop_back();
    return frac;
}

std::string FormatFixed(double value, const Pattern& p) {
    DecimalDigits d = ToDecimalDigits(value);
    RoundDecimalDigits(d, p.fracRequired + p.fracOptional, false);
    const bool zero = d.digits == "0";
    std::string intDigits;
    // Runs down to the units and fills zeros beyond the held digits: 1200 is "12" with exponent 4,
    // giving "1200". Values below 1 yield nothing here, so the '0' placeholders decide whether a
    // leading zero shows.
    for (int power = d.exponent - 1; power >= 0; --power) intDigits += DigitAt(d, power);
    // Zero has exponent 1 and would yield a "0" of its own; clearing it leaves that to the
    // pattern, so "#" shows zero as empty text.
    if (zero) intDigits.clear();
    while (static_cast<int>(intDigits.size()) < p.minIntDigits) intDigits.insert(0, "0");
    // Grouping comes after the padding, so that padded zeros are grouped as well.
    std::string text = p.grouping ? Group(intDigits) : intDigits;
    const std::string frac = Fraction(d, -1, p);
    if (!frac.empty()) text += "." + frac;
    // A value that rounds to zero shows without a sign.
    if (d.negative && !zero) text.insert(0, "-");
    return text;
}

std::string FormatScientific(double value, const Pattern& p) {
    DecimalDigits d = ToDecimalDigits(value);
    // Must come before the exponent is read, since rounding can raise it: 9.996 through "0.00E+00"
    // becomes "1" with exponent 2 and shows as 1.00E+01.
    RoundSignificant(d, 1 + p.fracRequired + p.fracOptional);
    const bool zero = d.digits == "0";
    const int exponent = zero ? 0 : d.exponent - 1;
    std::string text(1, zero ? '0' : d.digits[0]);
    const std::string frac = Fraction(d, exponent - 1, p);
    if (!frac.empty()) text += "." + frac;
    std::string expDigits = std::to_string(exponent < 0 ? -exponent : exponent);
    while (static_cast<int>(expDigits.size()) < p.minExpDigits) expDigits.insert(0, "0");
    text += "E";
    if (exponent < 0) {
        text += "-";
    } else if (p.expAlwaysSign) {
        text += "+";
    }
    text += expDigits;
    if (d.negative && !zero) text.insert(0, "-");
    return text;
}

// Up to `digits` significant digits, trailing zeros dropped ("%g" without the C locale):
// "1e+20" becomes "1E+20".
std::string ShortestText(double value, int digits) {
    // The general form uses an exponent below 10^-4 or once the exponent reaches `digits`, so with
    // 15 digits 1e15 gives "1E+15". Such text stays far shorter than the buffer.
    char buf[64];
    const auto end =
        std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, digits);
    std::string text(buf, end.ptr);
    for (char& c : text) {
        if (c == 'e') c = 'E';
    }
    return text;
}

}  // namespace

std::string Format(double value, const std::string& pattern) {
    const Pattern p = ParsePattern(pattern);
    // Infinity and NaN must not reach ToDecimalDigits, which expects digits in the text; they
    // still get the literal suffix.
    if (!std::isfinite(value)) return NumberText(value) + p.suffix;
    return (p.scientific ? FormatScientific(value, p) : FormatFixed(value, p)) + p.suffix;
}

std::string NumberText(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
    // Also catches negative zero, which to_chars would write as "-0".
    if (value == 0.0) return "0";
    return ShortestText(value, 15);
}

std::string NumberText(float value) {
    if (value == 0.0f) return "0";
    if (!std::isfinite(value)) return NumberText(static_cast<double>(value));
    // Seven digits hide the noise that widening exposes: 0.1f is about 0.10000000149 as a double,
    // yet shows as "0.1".
    return ShortestText(static_cast<double>(value), 7);
}

std::string NumberText(int value) {
    return std::to_string(value);
}

}  // namespace torvel
