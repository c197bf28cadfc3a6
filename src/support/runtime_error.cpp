/*
 * Turns an error number into its text and throws both as one RuntimeError, which is also how the
 * checked power function reports bad arguments and non-finite results.
 */
#include "support/runtime_error.h"

namespace torvel {

std::string ErrorDescription(int number) {
    switch (number) {
        case kErrInvalidArgument:
            return "Invalid procedure call or argument";
        case kErrOverflow:
            return "Overflow";
        case kErrSubscript:
            return "Subscript out of range";
        case kErrDivisionByZero:
            return "Division by zero";
        case kErrTypeMismatch:
            return "Type mismatch";
        case kErrBadFileName:
            return "Bad file name or number";
        case kErrFileNotFound:
            return "File not found";
        case kErrDeviceIO:
            return "Device I/O error";
        case kErrInputPastEnd:
            return "Input past end of file";
        case kErrPathFileAccess:
            return "Path/File access error";
        case kErrPathNotFound:
            return "Path not found";
        // An unlisted number gets this generic text, and RaiseError still throws the number
        // itself.
        default:
            return "Application-defined or object-defined error";
    }
}

void RaiseError(int number) {
    throw RuntimeError(number, ErrorDescription(number));
}

double Pow(double base, double exponent) {
    // Tested before std::pow, whose NaN would surface from Checked as 6 instead of 5: -8 to the
    // power 0.5 stops here, -2 to the power 3 gives -8.
    if (base < 0.0 && exponent != std::floor(exponent)) RaiseError(kErrInvalidArgument);
    // Otherwise the infinity from std::pow would raise 6; 0 to the power 0 passes and gives 1.
    if (base == 0.0 && exponent < 0.0) RaiseError(kErrInvalidArgument);
    return Checked(std::pow(base, exponent));
}

}  // namespace torvel
