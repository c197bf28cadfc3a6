// The list editor's file commands: open an external library file as the list, append one to
// it, save the list as a new file, put it in place of the main window's external library
// file, or return without saving. The library file reader and writer work on the scratch
// block of library slots above the library meanwhile.
#include "library/aircraft_library.h"
#include "library/aircraft_list.h"
#include "library/external_file.h"
#include "support/text_file.h"
#include "ui/aircraft_window.h"
#include "ui/library_browsing.h"
#include "ui/main_window.h"

namespace torvel {

namespace {

// The main window's external library file, noted and put back.
struct MainLibraryFile {
    // Copies both names but puts nothing back by itself: every way out must call PutBack, unless
    // the new names are meant to stay.
    explicit MainLibraryFile(LibraryFilesState& files)
        : files_(files),
          folder_(files.ExternalAircraftFolder),
          name_(files.ExternalAircraftFileName) {}
    void PutBack() const {
        files_.ExternalAircraftFolder = folder_;
        files_.ExternalAircraftFileName = name_;
    }

private:
    LibraryFilesState& files_;
    std::string folder_, name_;
};

}  // namespace

// Returns false before any member is changed when no path is chosen. Otherwise it overwrites the
// list's folder and name, so callers that can still fail note the old ones first.
bool frmAircraft::ChooseListFile(bool save) {
    FileDialogRequest request;
    request.filter = "ext files|*.ext";
    // Saving starts in the list's own folder, opening in that of the main window's library file.
    request.initialFolder = save ? ACWFolder : state_.LibraryFiles.ExternalAircraftFolder;
    if (save) request.defaultExtension = "Ext";
    const std::optional<std::string> path =
        save ? dialogs_.SaveFile(request) : dialogs_.OpenFile(request);
    if (!path || path->empty()) return false;
    ACWFilePath = *path;
    SplitLibraryFilePath(*path, ACWFolder, ACWFileName);
    return true;
}

// Lends the chosen file's name to the library file state for the time of the read, lets the reader
// fill the slots above the library, and then copies those slots into ACWList. The main window's
// file name is put back on each way out after the file is chosen.
void frmAircraft::OpenOrAppend() {
    LibraryFilesState& files = state_.LibraryFiles;
    AircraftLibraryRecord& lib = state_.AircraftLibrary;
    const std::string listFolder = ACWFolder;
    const std::string listName = ACWFileName;
    if (!ChooseListFile(false)) return;
    const MainLibraryFile mainFile(files);
    const Integer libraryCount = lib.LibraryCount;
    files.ExternalAircraftFolder = ACWFolder;
    files.ExternalAircraftFileName = ACWFileName;
    files.ACWStart = lib.LibraryCount + 1;
    // Goes in as the last library slot and comes back as the last slot filled: with a library of
    // 100 and five aircraft read, 105.
    ACWReadCount = lib.LibraryCount;
    try {
        ReadExternalLibraryFile(state_, dialogs_, ACWReadCount);
    } catch (...) {
        // The library and both files stay as they were.
        lib.LibraryCount = libraryCount;
        mainFile.PutBack();
        ACWFolder = listFolder;
        ACWFileName = listName;
        throw;
    }
    // The count has not moved, so no aircraft was read; the list on show is kept along with its
    // old file name.
    if (ACWReadCount == files.ACWStart - 1) {
        state_.MsgAnswer = dialogs_.MessageBox(
            {"The file selected is empty, or otherwise corrupted. The operation will be aborted",
             "File Error", MsgButtons::OK, MsgIcon::Exclamation, 1});
        mainFile.PutBack();
        ACWFolder = listFolder;
        ACWFileName = listName;
        return;
    }
    // ACWStart - 1 is the library's count before the read, so the slots just filled lie outside
    // the library and remain scratch.
    lib.LibraryCount = static_cast<Integer>(files.ACWStart - 1);
    Long kept = 0;
    if (ACWAppendMode) {
        // An appended file adds to the entries already there, and the list goes on belonging to
        // its old file.
        kept = files.ACWCount;
        ACWFolder = listFolder;
        ACWFileName = listName;
    } else {
        // Cuts the grid to one data row, so that no rows of a longer old list remain below the new
        // one.
        SetDataRows(1);
    }
    SetListCaption();
    mainFile.PutBack();
    // With 3 entries kept, a library of 100 and slots read up to 105, the count is 3 + 5 = 8. It
    // is set before the loop because ShowACWRow raises an error for a row beyond it.
    files.ACWCount = kept + (ACWReadCount - lib.LibraryCount);
    ACWList.resize(static_cast<std::size_t>(kept));
    for (Long l = kept + 1; l <= files.ACWCount; ++l) {
        // Entry 4 with 3 kept and a library of 100 comes from slot 101, the first of the scratch
        // block.
        ACWList.push_back(EntryFromSlot(lib, static_cast<int>(lib.LibraryCount + l - kept)));
        if (l > 1) SetDataRows(static_cast<int>(l));
        ShowACWRow(static_cast<int>(l));
    }
}

void frmAircraft::cmdOpenExternalFile_Click() {
    RunReportingFileFailures(dialogs_, kReadingTail, [this] { OpenOrAppend(); });
}

void frmAircraft::cmdAppendExtFile_Click() {
    // OpenOrAppend reads this flag. It must be cleared afterwards, or the next plain open would
    // append too.
    ACWAppendMode = true;
    cmdOpenExternalFile_Click();
    ACWAppendMode = false;
}

// Save and replace need a list, and room for it in the scratch block above the library.
bool frmAircraft::ListCanBeWritten() {
    const Long count = state_.LibraryFiles.ACWCount;
    std::string text;
    if (count == 0) {
        text = "The aircraft list is empty. The operation will be aborted";
    } else if (!ScratchBlockFits(state_.AircraftLibrary, count)) {
        text = "The list holds " + std::to_string(count) + " aircraft and the library " +
               std::to_string(state_.AircraftLibrary.LibraryCount) + "." + kCrLf +
               "Together they exceed the 512 aircraft allowed." + kCrLf + kCrLf +
               "Nothing has been written. The operation will be aborted";
    } else {
        return true;
    }
    state_.MsgAnswer =
        dialogs_.MessageBox({text, "Cannot Save File", MsgButtons::OK, MsgIcon::None, 1});
    return false;
}

// Entry i goes to slot LibraryCount + i, and LibraryCount itself is not raised, so the library's
// own slots stay as they are. Callers check ListCanBeWritten first, which makes sure that the
// block has room.
void frmAircraft::CopyListToScratchBlock() {
    LibraryFilesState& files = state_.LibraryFiles;
    AircraftLibraryRecord& lib = state_.AircraftLibrary;
    files.ACWStart = lib.LibraryCount + 1;
    for (Long i = 1; i <= files.ACWCount; ++i) {
        EntryToSlot(lib, static_cast<int>(lib.LibraryCount + i), Entry(static_cast<int>(i)));
    }
}

void frmAircraft::cmdSaveAsExternalFile_Click() {
    RunReportingFileFailures(dialogs_, kWritingTail, [this] {
        if (!ListCanBeWritten()) return;
        const std::string listFolder = ACWFolder;
        const std::string listName = ACWFileName;
        if (!ChooseListFile(true)) return;
        LibraryFilesState& files = state_.LibraryFiles;
        const MainLibraryFile mainFile(files);
        files.ExternalAircraftFolder = ACWFolder;
        files.ExternalAircraftFileName = ACWFileName;
        // Writing can fail in two ways, by an exception or by returning false; both give the list
        // its old file name back.
        bool written = false;
        try {
            CopyListToScratchBlock();
            written = WriteExternalLibraryFile(state_, dialogs_);
        } catch (...) {
            mainFile.PutBack();
            ACWFolder = listFolder;
            ACWFileName = listName;
            throw;
        }
        // Needed after success too: saving the list under a new name does not change the file the
        // main window uses.
        mainFile.PutBack();
        // A list that was not written still belongs to its old file.
        if (!written) {
            ACWFolder = listFolder;
            ACWFileName = listName;
            return;
        }
        SetListCaption();
    });
}

// Writes the list to its own file, makes that file the main window's external library file and
// reads it back as the external group. The list's file may differ from the one in use so far,
// which is why the new names stay after a successful write.
void frmAircraft::cmdReturnAndReplaceCurrent_Click() {
    bool replaced = false;
    RunReportingFileFailures(dialogs_, kWritingTail, [this, &replaced] {
        if (!ListCanBeWritten()) return;
        LibraryFilesState& files = state_.LibraryFiles;
        AircraftLibraryRecord& lib = state_.AircraftLibrary;
        const MainLibraryFile mainFile(files);
        files.ExternalAircraftFolder = ACWFolder;
        files.ExternalAircraftFileName = ACWFileName;
        bool written = false;
        try {
            CopyListToScratchBlock();
            written = WriteExternalLibraryFile(state_, dialogs_);
        } catch (...) {
            mainFile.PutBack();
            throw;
        }
        // A file that was not written must not become the library: the window stays open.
        if (!written) {
            mainFile.PutBack();
            return;
        }
        // False only for the length of the read; both ways out set it to true again, since the
        // window stays open until Unload.
        files.AircraftWindowOpen = false;
        // Gives up the external group's slots so that the read fills them again from the first: a
        // group starting at 101 sets the count to 100. Otherwise the new aircraft would follow the
        // old ones.
        lib.LibraryCount = static_cast<Integer>(lib.GroupStart[lib.ExternalGroup] - 1);
        try {
            ReadExternalLibraryFile(state_, dialogs_, lib.LibraryCount);
        } catch (...) {
            files.AircraftWindowOpen = true;
            throw;
        }
        files.AircraftWindowOpen = true;
        gear_.SetMainWindowCaption();
        // List rows count from 0 and groups from 1. Only when the external group is the one
        // selected is the current gear loaded again, from the group's first aircraft.
        if (gear_.lstACGroup.ListIndex() == lib.ExternalGroup - 1) {
            const Integer first = lib.GroupStart[lib.ExternalGroup];
            state_.CurrentGear.CurrentLibIndex = first;
            LoadCurrentGearFromLibrary(state_, first);
            gear_.lstACGroup_Click();
        }
        gear_.window.Refresh();
        PavementResultsRecord& res = state_.PavementResults;
        // These texts were worked out before the library changed, so they are emptied.
        for (std::string* text : {&res.FlexibleACNText, &res.RigidACNText, &res.ACNBatchText,
                                  &res.PCNText, &res.ThicknessText, &res.LifeText}) {
            text->clear();
        }
        replaced = true;
    });
    // Reached with replaced still false when the list was refused or a step failed; the window
    // then stays open with its list.
    if (replaced) Unload();
}

void frmAircraft::cmdReturnAndDiscard_Click() {
    Unload();
}

}  // namespace torvel
