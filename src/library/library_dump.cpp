/*
 * Writes a plain text listing of the whole library, a fixed header and then one block of lines for
 * each slot from 1 to LibraryCount. LibraryDumpText builds the text without touching any file, and
 * WriteLibraryDump saves it in the program folder. A failed write is not shown to the user; it
 * comes back as false after an attempt to delete the old listing.
 */
#include <array>
#include <filesystem>

#include "library/aircraft_library.h"
#include "support/format.h"
#include "support/runtime_error.h"
#include "support/text_file.h"
#include "support/text_format.h"

namespace torvel {

namespace {

constexpr std::array<const char*, 17> kDumpHeader = {
    "Internal and external aircraft libraries for TORVEL,",
    "with base data only.",
    "",
    "The format is as follows.",
    "",
    "Aircraft Name",
    "Gross Weight of Aircraft, lbs",
    "Percent of Gross Weight on evaluation gear",
    "tire pressure, psi",
    "Gear ID letter, military designation",
    "Gear ID number",
    "TT, Dual Spacing, inches",
    "TS, Gear track between inside wheels, inches",
    "TG, Four-gear spacing, inches",
    "B, Tandem spacing, inches",
    "Number of tires on evaluation gear, NTires",
    "  TX TY (for NTires) in inches",
};

void AddLine(std::string& out, const std::string& line) {
    out += line + kCrLf;
}

std::string Decimal3(double value) {
    return RightJustify(12, Format(value, "0.000"));
}

void AddAircraft(std::string& out, const AircraftLibraryRecord& lib, int i) {
    AddLine(out, RightJustify(8, lib.LibACName[i]));
    AddLine(out, RightJustify(8, Format(lib.LibGrossWeight[i], "0")));
    // The table holds a fraction and the listing a percentage: 0.475 is printed as 47.500.
    AddLine(out, Decimal3(static_cast<double>(lib.LibFracOnGear(i, 1)) * 100));
    AddLine(out, Decimal3(lib.LibTirePressure[i]));
    AddLine(out, RightJustify(8, lib.LibGearLetter[i]));
    AddLine(out, RightJustify(8, Format(lib.LibGearIDNumber[i], "0")));
    AddLine(out, Decimal3(lib.LibTT[i]));
    AddLine(out, Decimal3(lib.LibTS[i]));
    AddLine(out, Decimal3(lib.LibTG[i]));
    AddLine(out, Decimal3(lib.LibB[i]));
    AddLine(out, " " + std::to_string(lib.LibNTires[i]) + " ");
    // The count printed just above tells how many pairs follow; a slot with a count of 0 has none.
    for (int n = 1; n <= lib.LibNTires[i]; ++n) {
        AddLine(out, Decimal3(lib.LibTX(i, n)) + Decimal3(lib.LibTY(i, n)));
    }
}

}  // namespace

std::string LibraryDumpText(const AircraftLibraryRecord& lib) {
    std::string out;
    for (const char* line : kDumpHeader) AddLine(out, line);
    out += kCrLf;
    // LibraryCount is the highest slot in use, so the loop includes it. An empty library gives the
    // header and the blank line alone.
    const int count = lib.LibraryCount;
    for (int i = 1; i <= count; ++i) AddAircraft(out, lib, i);
    return out;
}

bool WriteLibraryDump(ProgramState& state) {
    LibraryFilesState& files = state.LibraryFiles;
    // The path is stored before the write and stays set even when the write fails. The folder is
    // joined directly to the name, so it must end with a separator.
    files.AircraftDataFilePath = files.ProgramFolder + kAircraftDataFileName;
    try {
        WriteTextFile(files.AircraftDataFilePath, LibraryDumpText(state.AircraftLibrary));
        return true;
    } catch (const RuntimeError&) {
        // Nothing reads the dump back, so start-up goes on without it; a dump of an earlier
        // start would describe another library, so it goes.
        std::error_code ec;
        // The error_code overloads keep a second file error from throwing out of this handler. A
        // folder of the same name is left in place, and a failed removal does not change the
        // result.
        if (std::filesystem::is_regular_file(files.AircraftDataFilePath, ec)) {
            std::filesystem::remove(files.AircraftDataFilePath, ec);
        }
        return false;
    }
}

}  // namespace torvel
