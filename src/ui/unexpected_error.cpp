/*
 * Builds the box's text line by line; a number that is not negative gets a blank for its sign:
 * "Number = 5", but "Number =-5".
 */
#include "ui/unexpected_error.h"

#include "support/text_file.h"

namespace torvel {

std::string UnexpectedErrorText(const std::string& head, const RuntimeError& error) {
    const int number = error.Number();
    std::string text = head;
    text += kCrLf;
    text += kCrLf;
    text += "Number =" + std::string(number < 0 ? "" : " ") + std::to_string(number) + kCrLf;
    text += "Source = " + error.Source() + kCrLf;
    text += "Description = " + error.Description();
    return text;
}

}  // namespace torvel
