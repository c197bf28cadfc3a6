// Run-time errors with the classic numbering, and the checked arithmetic that raises them.
#pragma once

#include <cmath>
#include <stdexcept>
#include <string>

namespace torvel {

// Classic error numbers used by the program.
enum ErrorNumber : int {
    kErrInvalidArgument = 5,  // "Invalid procedure call or argument"
    kErrOverflow = 6,         // "Overflow"
    kErrSubscript = 9,        // "Subscript out of range"
    kErrDivisionByZero = 11,  // "Division by zero"
    kErrTypeMismatch = 13,    // "Type mismatch"
    kErrBadFileName = 52,     // "Bad file name or number"
    kErrFileNotFound = 53,    // "File not found"
    kErrDeviceIO = 57,        // "Device I/O error": the disk is full
    kErrInputPastEnd = 62,    // "Input past end of file"
    kErrPathFileAccess = 75,  // "Path/File access error"
    kErrPathNotFound = 76,    // "Path not found"
};

inline constexpr const char* kDefaultErrorSource = "TORVEL";

class RuntimeError : public std::runtime_error {
public:
    RuntimeError(int number, std::string description, std::string source = kDefaultErrorSource)
        : std::runtime_error(description),
          number_(number),
          source_(std::move(source)),
          description_(std::move(description)) {}

    int Number() const { return number_; }
    const std::string& Source() const { return source_; }
    const std::string& Description() const { return description_; }

private:
    int number_;
    std::string source_;
    std::string description_;
};

// The standard description of a classic error number ("Overflow", ...).
std::string ErrorDescription(int number);

// Raises the error with its standard description.
[[noreturn]] void RaiseError(int number);

// Raises 6 "Overflow" when x is infinite or NaN, else returns x.
inline double Checked(double x) {
    if (!std::isfinite(x)) RaiseError(kErrOverflow);
    return x;
}

// a / b: 11 "Division by zero" for b = 0, 6 "Overflow" for 0 / 0 or a non-finite quotient.
inline double Div(double a, double b) {
    if (b == 0.0) RaiseError(a == 0.0 ? kErrOverflow : kErrDivisionByZero);
    return Checked(a / b);
}

// Square root; 5 for a negative argument.
inline double Sqrt(double x) {
    if (x < 0.0 || std::isnan(x)) RaiseError(kErrInvalidArgument);
    return std::sqrt(x);
}

// Natural logarithm; 5 for x <= 0.
inline double Log(double x) {
    if (!(x > 0.0)) RaiseError(kErrInvalidArgument);
    return Checked(std::log(x));
}

// Exponential; 6 on overflow.
inline double Exp(double x) {
    return Checked(std::exp(Checked(x)));
}

// base ^ exponent; 5 for a negative base with a fractional exponent or 0 to a negative power,
// 6 for a result that is not finite.
double Pow(double base, double exponent);

}  // namespace torvel
