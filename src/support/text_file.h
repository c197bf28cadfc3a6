// Text files: lines are read with CR LF, LF or CR line ends; a file is written whole with
// CR LF line ends and replaced safely (a temporary file in the same folder, then a rename),
// so a failed write leaves the old file as it was.
#pragma once

#include <string>
#include <vector>

namespace torvel {

inline constexpr const char* kCrLf = "\r\n";

// Splits a text at CR LF, LF or CR. A last line without a line end counts; a text that ends
// with a line end has no empty line after it.
std::vector<std::string> SplitLines(const std::string& text);

// The lines of SplitLines, each ended by CR LF.
std::string WithCrLfLineEnds(const std::string& text);

// The whole file; raises 53 "File not found" when it does not exist and 75 when it cannot be
// read.
std::string ReadTextFile(const std::string& path);

// The lines of a file.
std::vector<std::string> ReadTextLines(const std::string& path);

// Replaces the file with exactly these bytes; raises 76 "Path not found" when the folder does
// not exist, 57 when the disk is full and 75 "Path/File access error" when the file cannot be
// written (a write-protected file included). A link is written through to the file it names;
// the file keeps its permissions; a file that already holds these bytes is left alone.
void WriteTextFile(const std::string& path, const std::string& content);

// The classic file error code of a failed system call's errno.
int FileErrorCode(int errnoValue);

// Replaces the file with the lines, each ended by CR LF.
void WriteTextLines(const std::string& path, const std::vector<std::string>& lines);

bool FileExists(const std::string& path);

}  // namespace torvel
