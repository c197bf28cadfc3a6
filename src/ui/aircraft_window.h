// frmAircraft, the aircraft list editor ("Aircraft Data"): a working list of aircraft taken
// from the External Library group, the current aircraft of the main window inserted at a
// chosen place, cut, copy and paste of entries, five values of an entry edited in the grid,
// and the list read from, appended from, saved to or put in place of an external library file.
// Modeless and owned by the main window, whose library controls it disables while it is open.
#pragma once

#include <string>
#include <vector>

#include "library/aircraft_list.h"
#include "model/program_state.h"
#include "platform/dialogs.h"
#include "ui/controls/controls.h"

namespace torvel {

class frmGear;

inline constexpr const char* kAircraftWindowCaption = "Aircraft Data";

// The list caption for a window of the given outer width [twips]: "Aircraft Data", then
// " - " and the path, or " - ..." and as many of its last characters as fit.
std::string AircraftListCaption(const std::string& path, double windowWidthTwips);

class frmAircraft : public Window {
public:
    frmAircraft(ProgramState& state, Dialogs& dialogs, frmGear& gear);

    // Loads the window when it is not loaded, then shows it.
    void ShowList();
    bool Loaded() const { return loaded_; }

    void Form_Load();
    void Form_Unload();
    void Form_KeyPress(int& keyAscii);
    void cmdAddAircraft_Click();
    void cmdRemoveAircraft_Click();
    void cmdCopy_Click();
    void cmdPaste_Click();
    void cmdClearList_Click();
    void grdAircraftList_DblClick();
    void grdAircraftList_MouseDown(int button, int shift, double x, double y);
    // The file commands (aircraft_list_files.cpp).
    void cmdOpenExternalFile_Click();
    void cmdAppendExtFile_Click();
    void cmdSaveAsExternalFile_Click();
    void cmdReturnAndReplaceCurrent_Click();
    void cmdReturnAndDiscard_Click();

    // The main window's current gear into entry i.
    void UpdateACWLibraryData(Integer& i);
    // The cell editors; each works on the grid's current row.
    void ChangeACWACName();
    void ChangeACWGrossWeight();
    void ChangeACWPcntOnMainGears();
    void ChangeACWTirePressure();
    void ChangeACWAnnualDepartures();

    // The working list, entries 1 to ACWCount.
    Long Count() const { return state_.LibraryFiles.ACWCount; }
    const ACWAircraftRecord& Entry(int l) const;
    bool ClipboardFull() const { return ACWClipboardFull; }
    const std::string& Folder() const { return ACWFolder; }
    const std::string& FileName() const { return ACWFileName; }

    Grid grdAircraftList;
    Frame fraInsertPosition;
    OptionGroup optPosition;  // optStart, optEnd, optBefore, optAfter
    CommandButton cmdCopy;
    CommandButton cmdPaste;
    CommandButton cmdAppendExtFile;
    Label lblACWHelp;
    CommandButton cmdOpenExternalFile;
    CommandButton cmdAddAircraft;
    CommandButton cmdRemoveAircraft;
    CommandButton cmdClearList;
    CommandButton cmdReturnAndReplaceCurrent;
    CommandButton cmdReturnAndDiscard;
    CommandButton cmdSaveAsExternalFile;

private:
    void SetUpControls();
    void EnableMainWindow(bool enabled);
    void LayOutGrid();
    ACWAircraftRecord& EntryAt(int l);
    // Grid rows for n entries: the header and at least one data row.
    void SetDataRows(int n);
    void ShowACWRow(int row);
    void BlankRow(int row);
    void SetListCaption();
    // Makes room for an entry at the place the options choose; that place.
    int InsertPlace();
    // The grid's current row when it holds an entry, else 0.
    int CurrentEntry() const;
    bool CurrentGearFitsEntry();
    // The file commands' shared steps (aircraft_list_files.cpp).
    void OpenOrAppend();
    bool ChooseListFile(bool save);
    bool ListCanBeWritten();
    void CopyListToScratchBlock();

    ProgramState& state_;
    Dialogs& dialogs_;
    frmGear& gear_;
    bool loaded_ = false;

    std::vector<ACWAircraftRecord> ACWList;  // entry l at ACWList[l - 1]
    ACWAircraftRecord ACWClipboard;
    bool ACWClipboardFull = false;
    std::string ACWFolder;    // the file the list belongs to: folder ending in "/"
    std::string ACWFileName;  // and name without extension
    Integer ACWColumnCount = 8;
    std::string ACWFilePath;  // full path from the last file dialog
    Integer ACWReadCount = 0;
    bool ACWAppendMode = false;
};

}  // namespace torvel
