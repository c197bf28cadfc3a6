// Program-wide variables of the library files: where the program and the external library
// file live, what the last external file read held, the list editor's scratch block and the
// slot the next group selection selects. Folders end with "/".
#pragma once

#include <string>

#include "support/numeric.h"

namespace torvel {

struct LibraryFilesState {
    std::string ProgramFolder;             // the executable's folder, set at start-up
    std::string AircraftDataFilePath;      // the library text dump
    std::string ExternalAircraftFolder;    // folder of the external library file
    std::string ExternalAircraftFileName;  // its name, without folder and ".Ext"
    std::string ExternalFileFormatName;    // first line, trimmed, of the last file read
    std::string ExternalFileInfoText;      // its information lines, each ended by CR LF
    std::string ExternalFileText;          // "File Name = " path, then the file's lines
    std::string UnitsLabel;                // units line for the flexible report
    std::string PartlyReadFile;            // path of a file the last read did not finish

    // The list editor: while it is open the file reader and writer work on the library
    // slots ACWStart .. ACWStart + ACWCount - 1.
    bool AircraftWindowOpen = false;
    Long ACWStart = 0;
    Long ACWCount = 0;

    Integer SlotToSelect = 0;  // slot the next group selection selects; 0 = first row
};

}  // namespace torvel
