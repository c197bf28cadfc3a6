/*
 * Settles which file a library name stands for. The exact ".Ext" spelling wins without a search;
 * otherwise the folder is scanned for the same name with the extension in another letter case. If
 * nothing matches, the exact path is returned, so callers must still check that the file exists.
 */
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <vector>

#include "library/external_file.h"
#include "support/text_file.h"

namespace torvel {

namespace {

bool IsExtInAnyCase(const std::string& extension) {
    if (extension.size() != 4 || extension[0] != '.') return false;
    std::string lower = extension;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower == ".ext";
}

}  // namespace

std::string ExternalLibraryFilePath(const std::string& folder, const std::string& name) {
    const std::string exact = folder + name + ".Ext";
    if (FileExists(exact)) return exact;
    namespace fs = std::filesystem;
    std::error_code ec;
    // An empty folder means the current directory, but the paths are joined by plain
    // concatenation, so a folder that is given must end with its separator.
    const fs::path dir = folder.empty() ? fs::path(".") : fs::path(folder);
    std::vector<std::string> matches;
    // With the error code a missing or unreadable folder ends the loop instead of throwing.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string file = it->path().filename().string();
        if (file.size() == name.size() + 4 && file.compare(0, name.size(), name) == 0 &&
            IsExtInAnyCase(file.substr(name.size())) && FileExists(folder + file)) {
            matches.push_back(file);
        }
    }
    if (matches.empty()) return exact;
    // Several spellings side by side: always the same one.
    return folder + *std::min_element(matches.begin(), matches.end());
}

std::string ExternalLibraryFilePath(const LibraryFilesState& files) {
    return ExternalLibraryFilePath(files.ExternalAircraftFolder, files.ExternalAircraftFileName);
}

}  // namespace torvel
