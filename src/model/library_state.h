// Program-wide variables of the library files.
#pragma once

namespace torvel {

struct LibraryFilesState {};

}  // namespace torvel
