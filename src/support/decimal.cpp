/*
 * Holds a double as decimal text digits plus a power of ten, so that rounding works on the digits
 * a reader sees instead of on the binary value. ToDecimalDigits makes the digits, the two Round
 * functions pass a count of digits to keep to RoundAt, and DigitsToDouble reads the result back.
 * All of them rely on the same form: digits without trailing zeros, and "0" with exponent 1 and no
 * sign for zero.
 */
#include "support/decimal.h"

#include <charconv>
#include <cstring>

namespace torvel {

DecimalDigits ToDecimalDigits(double x) {
    DecimalDigits d;
    if (x == 0.0) {
        // Exponent 1 makes the single digit stand for 10^0. Negative zero also compares equal to
        // 0.0 and so loses its sign here.
        d.digits = "0";
        d.exponent = 1;
        return d;
    }
    // to_chars is independent of the C locale, which Qt sets from the user's environment.
    char buf[64];
    // One digit before the point and 14 after give the 15. The last byte of buf is held back for
    // the terminator that the scan and strlen below need.
    const auto end = std::to_chars(buf, buf + sizeof buf - 1, x, std::chars_format::scientific, 14);
    *end.ptr = '\0';  // -d.dddddddddddddde+XX
    const char* p = buf;
    if (*p == '-') {
        d.negative = true;
        ++p;
    }
    std::string digits;
    for (; *p && *p != 'e'; ++p) {
        if (*p != '.') digits += *p;
    }
    int exp10 = 0;
    const char* expBegin = p + 1;
    if (*expBegin == '+') ++expBegin;
    std::from_chars(expBegin, buf + std::strlen(buf), exp10);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    d.digits = digits;
    // The text has one digit before the point, the struct has none, hence the extra 1: 12.5 is
    // written 1.25...e+01 and becomes "125" with exponent 2.
    d.exponent = exp10 + 1;
    return d;
}

namespace {

// Rounds to the first `keep` digits; keep may be 0 or negative (everything rounds away).
void RoundAt(DecimalDigits& d, int keep, bool halfEven) {
    if (keep >= static_cast<int>(d.digits.size())) return;
    if (d.digits == "0") return;
    bool up = false;
    // The value is then below a tenth of the last kept place, so it can't reach a half: 0.004 to
    // one decimal has exponent -2 and keep -1.
    if (keep < 0) {
        up = false;
    } else {
        const char first = d.digits[static_cast<std::size_t>(keep)];
        const bool restZero = d.digits.find_first_not_of('0', static_cast<std::size_t>(keep) + 1) ==
                              std::string::npos;
        if (first > '5') {
            up = true;
        } else if (first == '5') {
            if (!restZero || !halfEven) {
                up = true;
            } else {
                // With nothing kept, the digit before the half counts as an even 0, so 0.5 goes to
                // 0 under halfEven and to 1 otherwise.
                const int prev = keep > 0 ? d.digits[static_cast<std::size_t>(keep) - 1] - '0' : 0;
                up = (prev % 2) == 1;
            }
        }
    }
    std::string kept =
        keep > 0 ? d.digits.substr(0, static_cast<std::size_t>(keep)) : std::string();
    if (up) {
        int i = static_cast<int>(kept.size()) - 1;
        while (i >= 0 && kept[static_cast<std::size_t>(i)] == '9') {
            kept[static_cast<std::size_t>(i)] = '0';
            --i;
        }
        // The carry ran off the front, or nothing was kept. 9.99 to one decimal turns "99" into
        // "00", then "100" with exponent 2, which is 10 once the zeros are trimmed.
        if (i < 0) {
            kept.insert(kept.begin(), '1');
            ++d.exponent;
        } else {
            ++kept[static_cast<std::size_t>(i)];
        }
    }
    while (kept.size() > 1 && kept.back() == '0') kept.pop_back();
    // Restores the one form of zero that callers test for, so a tiny negative value doesn't keep
    // its sign.
    if (kept.empty() || kept == "0") {
        d.digits = "0";
        d.exponent = 1;
        d.negative = false;
        return;
    }
    d.digits = kept;
}

}  // namespace

void RoundDecimalDigits(DecimalDigits& d, int decimals, bool halfEven) {
    // Digit k (0-based) stands for 10^(exponent-1-k); keep those with exponent-1-k >= -decimals.
    RoundAt(d, d.exponent + decimals, halfEven);
}

void RoundSignificant(DecimalDigits& d, int count) {
    RoundAt(d, count, false);
}

double DigitsToDouble(const DecimalDigits& d) {
    const std::string text =
        (d.negative ? "-0." : "0.") + d.digits + "e" + std::to_string(d.exponent);
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

}  // namespace torvel
