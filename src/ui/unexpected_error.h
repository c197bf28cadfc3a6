// The "Unexpected Error" box of the compute drivers, which also shows a run-time error that
// ended an event handler.
#pragma once

#include <string>

#include "support/runtime_error.h"

namespace torvel {

inline constexpr const char* kUnexpectedErrorTitle = "Unexpected Error";
// The head of the box for an error that ended an event handler, as the rigid driver's.
inline constexpr const char* kHandlerErrorHead = "An unexpected error has occurred:";

// The text of the "Unexpected Error" box: the head, an empty line, then the error's number,
// source and description, one a line.
std::string UnexpectedErrorText(const std::string& head, const RuntimeError& error);

}  // namespace torvel
