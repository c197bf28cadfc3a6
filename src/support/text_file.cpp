/*
 * Reads and writes whole text files and turns file system failures into the numbered run-time
 * errors. Reading loads all bytes and then splits them; writing joins the lines, fills a temporary
 * file and renames it over the target. Both directions open files in binary mode, so line ends are
 * handled only by SplitLines and WriteTextLines.
 */
#include "support/text_file.h"

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "support/runtime_error.h"

namespace torvel {

namespace fs = std::filesystem;

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(line);
            line.clear();
            // Takes CR LF as one line end; without the skip, the LF would add an empty line.
            // "a\r\n\r\nb" gives "a", "" and "b".
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            line += c;
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

bool FileExists(const std::string& path) {
    // The overload with an error code reports failure as false where the other would throw.
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

std::string ReadTextFile(const std::string& path) {
    std::error_code ec;
    if (!fs::exists(path, ec)) RaiseError(kErrFileNotFound);
    std::ifstream in(path, std::ios::binary);
    if (!in) RaiseError(kErrPathFileAccess);
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) RaiseError(kErrPathFileAccess);
    return buffer.str();
}

std::vector<std::string> ReadTextLines(const std::string& path) {
    return SplitLines(ReadTextFile(path));
}

void WriteTextFile(const std::string& path, const std::string& content) {
    const fs::path target(path);
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) RaiseError(kErrPathNotFound);
    if (fs::is_directory(target, ec)) RaiseError(kErrPathFileAccess);

    static std::atomic<unsigned> counter{0};
    // The process id separates running programs and the counter separates calls within one, so two
    // writers don't share a temporary file. Using the target's folder keeps the rename within one
    // directory.
    const fs::path temp = folder / ("." + target.filename().string() + ".tmp" +
                                    std::to_string(::getpid()) + "-" + std::to_string(counter++));
    {
        // The inner block closes the stream before the rename below.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) RaiseError(kErrPathFileAccess);
        out.write(content.data(), static_cast<std::streamsize>(content.size()));
        // Pushes buffered bytes out now, so that a full disk shows in the stream state while the
        // old file is still in place.
        out.flush();
        if (!out) {
            out.close();
            fs::remove(temp, ec);
            RaiseError(kErrPathFileAccess);
        }
    }
    // The target changes only at this step; a failure before it or in it leaves only the temporary
    // file to remove.
    fs::rename(temp, target, ec);
    if (ec) {
        fs::remove(temp, ec);
        RaiseError(kErrPathFileAccess);
    }
}

void WriteTextLines(const std::string& path, const std::vector<std::string>& lines) {
    std::string content;
    for (const std::string& line : lines) {
        content += line;
        content += kCrLf;
    }
    WriteTextFile(path, content);
}

}  // namespace torvel
