// The field reader of the external library file: whole lines (names, information lines) and
// number fields. A number field skips blanks and line ends before it and ends at a blank, a
// comma or a line end, so the numbers of one aircraft may stand on any number of lines,
// separated by blanks or commas. Lines may end with CR LF, LF or CR, the last one with none.
#pragma once

#include <cstddef>
#include <string>

namespace torvel {

class ExternalFieldReader {
public:
    explicit ExternalFieldReader(const std::string& text) : text_(text) {}

    bool AtEnd() const { return pos_ >= text_.size(); }
    std::size_t Position() const { return pos_; }
    void Seek(std::size_t position) { pos_ = position; }

    // The rest of the current line, its line end consumed; 62 at the end of the text.
    std::string ReadLine();

    // The next number field, "." the decimal point; 62 when the text ends before it, 13 when
    // the field is not a number, 6 beyond 1E+300 (the writer could not write it back). The
    // comma or line end that ends the field is consumed.
    double ReadNumber();

private:
    char Peek() const { return text_[pos_]; }
    bool AtBlank() const { return !AtEnd() && (Peek() == ' ' || Peek() == '\t'); }
    bool AtLineEnd() const { return !AtEnd() && (Peek() == '\r' || Peek() == '\n'); }
    void SkipBlanks();
    void SkipLineEnd();

    const std::string& text_;
    std::size_t pos_ = 0;
};

inline constexpr double kLargestFileNumber = 1e300;

enum class FileNumber { Valid, NotANumber, TooLarge };

// text is a number as the file writes it: a sign, digits with one optional ".", an optional
// exponent; read whatever the machine's locale. A value too small for a 64-bit float is 0.
FileNumber ParseFileNumber(const std::string& text, double& value);

}  // namespace torvel
