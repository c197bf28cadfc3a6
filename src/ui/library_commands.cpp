// The commands of "Library Functions" on the external library: "Load Ext File", "Save Ext
// File", "Add Aircraft" and "Remove Aircraft".
#include "library/aircraft_library.h"
#include "library/external_file.h"
#include "support/runtime_error.h"
#include "support/text_file.h"
#include "ui/library_browsing.h"
#include "ui/main_window.h"

namespace torvel {

void SplitLibraryFilePath(const std::string& path, std::string& folder, std::string& name) {
    // "/data/Fleet.ext" gives the folder "/data/" and the name "Fleet". Without a slash the folder
    // is empty and the whole path is taken as the name.
    const std::size_t slash = path.find_last_of('/');
    folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    name = slash == std::string::npos ? path : path.substr(slash + 1);
    // The extension goes; a name without a three-letter one is kept whole.
    if (name.size() >= 4 && name[name.size() - 4] == '.') name.resize(name.size() - 4);
}

void RunReportingFileFailures(Dialogs& dialogs, const char* tail,
                              const std::function<void()>& command) {
    // The text is copied out of the exception so that the box can be shown after the catch blocks.
    // Wrapped commands can nest: a failure inside lstACGroup_Click is reported there with the
    // reading tail, and the command that called it carries on.
    std::string description;
    try {
        command();
        return;
    } catch (const RuntimeError& e) {
        description = e.Description();
    } catch (const std::exception& e) {
        description = e.what();
    }
    dialogs.MessageBox({description + tail, "File Error", MsgButtons::OK, MsgIcon::Exclamation, 1});
}

namespace {

// The open or save dialog on the library folder; the chosen file becomes the external
// library file. False when the dialog was cancelled: nothing changes.
bool ChooseLibraryFile(ProgramState& state, Dialogs& dialogs, bool save) {
    LibraryFilesState& files = state.LibraryFiles;
    FileDialogRequest request;
    request.filter = "ext files|*.ext";
    request.initialFolder = files.ExternalAircraftFolder;
    if (save) request.defaultExtension = "Ext";
    const std::optional<std::string> path =
        save ? dialogs.SaveFile(request) : dialogs.OpenFile(request);
    // An empty path counts as cancelled. Reading or writing the chosen file is left to the caller.
    if (!path || path->empty()) return false;
    SplitLibraryFilePath(*path, files.ExternalAircraftFolder, files.ExternalAircraftFileName);
    return true;
}

std::string RemoveQuestion(const std::string& name) {
    return "All data for " + name + kCrLf + "will be removed from the external library." + kCrLf +
           kCrLf + "Once removed, the data cannot be restored." + kCrLf + kCrLf +
           "Do you want to remove the data?";
}

}  // namespace

void frmGear::cmdLoadACfromLibrary_Click() {
    RunReportingFileFailures(dialogs_, kReadingTail, [this] {
        AskSaveChangedGear();
        // This command calls the prompt without PassSavePrompt, so it must reset the answer
        // itself. A Cancel left standing would make both list handlers return at once, and another
        // nonzero value would make them skip the prompt.
        const Integer answer = state_.Ui.SavePromptAnswer;
        state_.Ui.SavePromptAnswer = 0;
        if (answer == kMsgCancel) return;
        if (!ChooseLibraryFile(state_, dialogs_, false)) return;

        AircraftLibraryRecord& lib = state_.AircraftLibrary;
        // Ending the count just before the external group drops the old entries ahead of the read:
        // a group starting at slot 120 leaves a count of 119.
        const Integer first = lib.GroupStart[lib.ExternalGroup];
        lib.LibraryCount = static_cast<Integer>(first - 1);
        ReadExternalLibraryFile(state_, dialogs_, lib.LibraryCount);
        SetMainWindowCaption();
        // Rows count from 0 and groups from 1. When another group is shown, its list has no
        // external aircraft to refresh.
        if (lstACGroup.ListIndex() == lib.ExternalGroup - 1) {
            // Loaded first so that the group's save prompt finds no change. An empty new group
            // has no first aircraft: its slot holds what the old file left there.
            if (first <= lib.LibraryCount) {
                state_.CurrentGear.CurrentLibIndex = first;
                LoadCurrentGearFromLibrary(state_, first);
            }
            lstACGroup_Click();
        }
        window.Refresh();
        PavementResultsRecord& res = state_.PavementResults;
        for (std::string* text : {&res.FlexibleACNText, &res.RigidACNText, &res.ACNBatchText,
                                  &res.PCNText, &res.ThicknessText, &res.LifeText}) {
            text->clear();
        }
    });
}

void frmGear::cmdSaveACinLibrary_Click() {
    RunReportingFileFailures(dialogs_, kWritingTail, [this] {
        if (!ChooseLibraryFile(state_, dialogs_, true)) return;
        SetMainWindowCaption();
        const Integer i = state_.CurrentGear.CurrentLibIndex;
        // With no aircraft loaded there is no slot to store into, but the library is still written
        // to the chosen file.
        if (i >= 1) StoreCurrentGearInLibrary(state_, dialogs_, i);
        WriteExternalLibraryFile(state_, dialogs_);
    });
}

void frmGear::cmdAddACtoLibrary_Click() {
    RunReportingFileFailures(dialogs_, kWritingTail, [this] {
        const std::string name = dialogs_.InputBox(
            std::string("Enter a name for the aircraft.") + kCrLf + kCrLf +
                "This name will be used as the title" + kCrLf + "saved in the external library.",
            "Adding an Aircraft", lstLibFile.Text());
        if (name.empty()) return;
        if (!InsertCurrentAircraft(state_, dialogs_, name)) return;
        // The slot is read after the insertion. Loading from it makes the gear equal to its entry,
        // so the group's handler below finds no change to ask about.
        const Integer i = state_.CurrentGear.CurrentLibIndex;
        if (i >= 1) LoadCurrentGearFromLibrary(state_, i);
        WriteExternalLibraryFile(state_, dialogs_);
        UiState& ui = state_.Ui;
        ui.ACGroupListIndex = static_cast<Integer>(state_.AircraftLibrary.GroupCount - 1);
        // If the row is already selected the handler is called directly; otherwise setting the row
        // runs it, as in ReselectLists.
        if (lstACGroup.ListIndex() == ui.ACGroupListIndex) {
            lstACGroup_Click();
        } else {
            lstACGroup.SetListIndex(ui.ACGroupListIndex);
        }
    });
}

void frmGear::cmdRemoveACfromLibrary_Click() {
    RunReportingFileFailures(dialogs_, kWritingTail, [this] {
        AircraftLibraryRecord& lib = state_.AircraftLibrary;
        const std::string& name = state_.CurrentGear.AircraftName;
        if (lstACGroup.ListIndex() + 1 != lib.ExternalGroup) {
            state_.MsgAnswer = dialogs_.Message(
                name + " was selected" + kCrLf + "from the internal library." + kCrLf + kCrLf +
                    "Aircraft cannot be removed" + kCrLf + "from the internal library.",
                "Removing an Aircraft");
            return;
        }
        const Integer current = state_.CurrentGear.CurrentLibIndex;
        // An empty group: the current gear belongs to no slot of it.
        if (current < lib.GroupStart[lib.ExternalGroup] || current > lib.LibraryCount) {
            state_.MsgAnswer =
                dialogs_.Message(std::string("The External Library group holds no aircraft.") +
                                     kCrLf + kCrLf + "No aircraft has been removed.",
                                 "Removing an Aircraft");
            return;
        }
        state_.MsgAnswer = dialogs_.MessageBox({RemoveQuestion(name), "Removing an Aircraft",
                                                MsgButtons::YesNo, MsgIcon::Question, 1});
        if (state_.MsgAnswer != kMsgYes) return;
        // Later entries move down one slot, in rising order so that none is overwritten before it
        // is copied. With slots 120 to 123 and current 121, 122 goes to 121 and 123 to 122.
        // Removing the last entry copies nothing.
        for (int i = current; i < lib.LibraryCount; ++i) CopyLibrarySlot(lib, i + 1, i);
        state_.LibraryFiles.SlotToSelect = current;
        --lib.LibraryCount;
        // The gear must match its slot again, or the prompt in lstACGroup_Click would ask about a
        // change. That handler then uses SlotToSelect to pick the aircraft that moved into the
        // gap, or the new last row.
        LoadCurrentGearFromLibrary(state_, current);
        WriteExternalLibraryFile(state_, dialogs_);
        lstACGroup_Click();
    });
}

}  // namespace torvel
