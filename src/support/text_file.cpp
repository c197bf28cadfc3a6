/*
 * Converts between line ends and moves whole files between memory and disk in binary mode, so the
 * bytes pass through untranslated. ReadTextLines builds on ReadTextFile and SplitLines, and
 * WriteTextLines joins its lines and hands them to WriteTextFile. A write resolves links, stops
 * early when the content is unchanged, and otherwise fills a temporary file that a rename puts in
 * place. The errno of a failed system call becomes a numbered error through FileErrorCode.
 */
#include "support/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <algorithm>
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
    std::size_t start = 0;
    while (start < text.size()) {
        // Without a further line end the search gives npos, which min turns into the text's size,
        // so the rest becomes the last line.
        const std::size_t end = std::min(text.find_first_of("\r\n", start), text.size());
        lines.emplace_back(text, start, end - start);
        if (end == text.size()) break;
        // CR LF is skipped as one line end: "a\r\nb" goes from end 1 to start 3. LF CR counts as
        // two and gives an empty line between.
        start = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
    }
    return lines;
}

std::string WithCrLfLineEnds(const std::string& text) {
    std::string out;
    out.reserve(text.size() + text.size() / 8 + 2);
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find_first_of("\r\n", start), text.size());
        out.append(text, start, end - start);
        out += kCrLf;
        if (end == text.size()) break;
        start = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
    }
    return out;
}

bool FileExists(const std::string& path) {
    // With the error code overload, a path that cannot be examined answers false instead of
    // throwing.
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

std::string ReadTextFile(const std::string& path) {
    std::error_code ec;
    if (!fs::exists(path, ec)) RaiseError(kErrFileNotFound);
    std::ifstream in(path, std::ios::binary);
    if (!in) RaiseError(kErrPathFileAccess);
    std::ostringstream buffer;
    // An empty file sets the fail bit of buffer, not of in, so it comes back as an empty string
    // and raises nothing.
    buffer << in.rdbuf();
    if (in.bad()) RaiseError(kErrPathFileAccess);
    return buffer.str();
}

std::vector<std::string> ReadTextLines(const std::string& path) {
    return SplitLines(ReadTextFile(path));
}

int FileErrorCode(int errnoValue) {
    switch (errnoValue) {
        // An exhausted quota is reported like a full disk, and a path part that is not a folder
        // like a missing folder.
        case ENOSPC:
        case EDQUOT:
            return kErrDeviceIO;
        case ENOENT:
        case ENOTDIR:
            return kErrPathNotFound;
        default:
            return kErrPathFileAccess;
    }
}

namespace {

// Follows symbolic links to the file they name, which need not exist yet.
fs::path LinkTarget(const fs::path& path) {
    fs::path target = path;
    std::error_code ec;
    // The limit of 40 hops ends a circle of links, which would otherwise be followed forever.
    for (int hops = 0; hops < 40 && fs::is_symlink(target, ec); ++hops) {
        const fs::path next = fs::read_symlink(target, ec);
        if (ec) RaiseError(kErrPathFileAccess);
        // A relative link counts from the folder that holds the link, not from the working
        // directory.
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    return target;
}

bool HoldsExactly(const fs::path& path, const std::string& content) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec) || fs::file_size(path, ec) != content.size() || ec) {
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    std::string present(content.size(), '\0');
    in.read(present.data(), static_cast<std::streamsize>(present.size()));
    // A short read sets the fail bit, so a file that shrank since its size was taken does not
    // match.
    return in && present == content;
}

// Writes every byte and closes; the errno of the first failure, or 0.
int WriteAll(int fd, const std::string& content) {
    std::size_t done = 0;
    int failure = 0;
    while (done < content.size()) {
        // One call may take only part of the bytes, so the loop goes on from done; a call
        // interrupted by a signal is repeated.
        const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            failure = n < 0 ? errno : ENOSPC;
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    // close can report a write error that was held back; it counts only when no earlier failure is
    // noted.
    if (::close(fd) != 0 && failure == 0) failure = errno;
    return failure;
}

}  // namespace

void WriteTextFile(const std::string& path, const std::string& content) {
    // A link is written through: the file it names is replaced, and the link stays.
    const fs::path target = LinkTarget(fs::path(path));
    // A bare file name has an empty parent path, for which the current folder stands in.
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) RaiseError(kErrPathNotFound);
    if (fs::is_directory(target, ec)) RaiseError(kErrPathFileAccess);
    // Unchanged content is not written again: a folder the user may not write stays usable.
    if (HoldsExactly(target, content)) return;

    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    // A write-protected file is not replaced, even by a user the system would let.
    if (exists && ((old.st_mode & 0222) == 0 || ::access(target.c_str(), W_OK) != 0)) {
        RaiseError(kErrPathFileAccess);
    }

    static std::atomic<unsigned> counter{0};
    const fs::path temp = folder / ("." + target.filename().string() + ".tmp" +
                                    std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // The process id and counter keep names apart between programs and calls; O_EXCL refuses a
    // name already taken instead of writing into that file.
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) RaiseError(FileErrorCode(errno));
    // The new file keeps the old one's permissions (and owner, where allowed).
    if (exists) {
        ::fchmod(fd, old.st_mode & 07777);
        if (::fchown(fd, old.st_uid, old.st_gid) != 0) errno = 0;
    }
    const int failure = WriteAll(fd, content);
    if (failure != 0) {
        fs::remove(temp, ec);
        RaiseError(FileErrorCode(failure));
    }
    fs::rename(temp, target, ec);
    if (ec) {
        // The code is taken first because the remove below overwrites ec.
        const int code = FileErrorCode(ec.value());
        fs::remove(temp, ec);
        RaiseError(code);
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
