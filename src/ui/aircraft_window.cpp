/*
 * Runs the window in which the external library group is edited as a list. Form_Load copies the
 * group's slots into ACWList, the commands and cell clicks change that copy, and the grid is
 * refreshed from it row by row; the edits do not write to the library slots. Grid row l shows
 * ACWList[l - 1], and LibraryFiles.ACWCount has to change together with ACWList, because the range
 * checks rely on it. Weights and pressures are held in one unit and multiplied by the UnitSystem
 * factors for display. While the list is open, parts of the main window are disabled, and
 * Form_Unload enables them again.
 */
#include "ui/aircraft_window.h"

#include <QApplication>
#include <QString>
#include <QStyle>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <initializer_list>

#include "library/external_file.h"
#include "support/format.h"
#include "support/numeric.h"
#include "support/runtime_error.h"
#include "support/text_file.h"
#include "ui/main_window.h"
#include "ui/parameter_editors.h"

namespace torvel {

namespace {

constexpr double kFontPoints = 8.25;
// One width in twips for each grid column. LayOutGrid indexes this array and its headings by
// column, so both must have ACWColumnCount elements.
constexpr double kColumnWidths[] = {400, 2200, 1310, 1100, 1000, 1000, 1000, 1000};
constexpr double kGridHeight = 5600;  // [twips]
const std::string kTwoLines = std::string(kCrLf) + kCrLf;
const std::string kCancelLine = "Click Cancel at any time to retain the old value.";
// Has to stay below kTwoLines: these strings are initialized in the order they are written, and
// this one is built from that one.
const std::string kRetained = kTwoLines + "The old value has been retained.";

// The columns, the border and room for the scroll bar of a long list.
double GridWidth() {
    double width = 0;
    for (double w : kColumnWidths) width += w;
    // Asked for at run time, since the scroll bar's width depends on the style in use. It comes in
    // pixels, while the columns add up to 9010 twips, hence the conversion below.
    const int bar = QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    return width + PixelsToTwipsX(2 * Grid::kBorderPixels + bar);
}

std::string HelpText() {
    return std::string("To add, select from the lists on the far left. To remove, select by ") +
           "clicking the No. column in the table above. " +
           "To change the contents of a cell click the appropriate cell in the table.";
}

// lo <= v <= hi with all three in single precision; a value beyond the single range is out.
bool WithinSingle(double v, double lo, double hi) {
    // Written as a negation so that NaN is turned away too. It must come before the cast, because
    // converting a double beyond the range of float is undefined.
    if (!(std::fabs(v) <= FLT_MAX)) return false;
    // Rounding to single lets a value through that misses a limit by a hair: 99.99999999 becomes
    // 100 and passes a lower limit of 100.
    const float s = static_cast<float>(v);
    return s >= static_cast<float>(lo) && s <= static_cast<float>(hi);
}

}  // namespace

// Shows the whole path when it fits and only its end otherwise. A window of 9000 twips leaves room
// for 75 - 21 = 54 characters, so a path of 60 appears as "..." and its last 54.
std::string AircraftListCaption(const std::string& path, double windowWidthTwips) {
    // Measured and cut as a QString, so that the cut does not fall between the bytes of one UTF-8
    // character.
    const QString whole = QString::fromStdString(path);
    const double fit = RoundHalfEven(windowWidthTwips / 120 - 13 - 8);
    // A very narrow window makes fit negative; it then counts as 0, and of a path nothing but the
    // dots is left.
    const qsizetype n = fit < 0 ? 0 : static_cast<qsizetype>(fit);
    const std::string caption = kAircraftWindowCaption;
    if (n < whole.size()) return caption + " - ..." + whole.right(n).toStdString();
    return caption + " - " + path;
}

// Controls at their places in the window's client area [twips]; the grid fills the upper
// part and three rows of commands lie below it.
frmAircraft::frmAircraft(ProgramState& state, Dialogs& dialogs, frmGear& gear)
    : Window(gear.window.System(), Border::Sizable, &gear.window),
      grdAircraftList(*this, 60, 60, GridWidth(), kGridHeight),
      fraInsertPosition(*this, "Position to Insert Aircraft", 60, 5760, 2475, 1035),
      cmdCopy(*this, "Copy", 2640, 5880, 975, 450),
      cmdPaste(*this, "Paste", 3720, 5880, 975, 450),
      cmdAppendExtFile(*this, "Append an External File to the List", 4800, 5760, 1815, 615),
      lblACWHelp(*this, "", 6720, 5700, 2400, 1395),
      cmdOpenExternalFile(*this, "Open an External File", 60, 7200, 2175, 495),
      cmdAddAircraft(*this, "Add the Selected Aircraft", 2340, 7200, 2175, 495),
      cmdRemoveAircraft(*this, "Remove (Cut) the Selected Aircraft", 4620, 7200, 2175, 495),
      cmdClearList(*this, "Clear the List", 6900, 7200, 2175, 495),
      cmdReturnAndReplaceCurrent(*this, "Return and Replace the Current External File", 60, 7800,
                                 3000, 495),
      cmdReturnAndDiscard(*this, "Return and Discard the List", 3120, 7800, 2880, 495),
      cmdSaveAsExternalFile(*this, "Save the List as a New External File", 6060, 7800, 3015, 495),
      state_(state),
      dialogs_(dialogs),
      gear_(gear) {
    SetUpControls();
}

void frmAircraft::SetUpControls() {
    const char* captions[] = {"Start", "End", "Before", "After"};
    const double lefts[] = {120, 1200, 120, 1200};
    const double tops[] = {300, 300, 660, 660};
    // The order of adding gives the numbers InsertPlace tests: 0 Start, 1 End, 2 Before, 3 After.
    for (int i = 0; i < 4; ++i) {
        optPosition.Add(fraInsertPosition, captions[i], lefts[i], tops[i], 1035, 300);
    }
    optPosition.SetInitial(0);
    grdAircraftList.SetScrollBars(true);
    lblACWHelp.SetFont(SansFont(kFontPoints, false));
    OnKeyPress([this](int& key) { Form_KeyPress(key); });
    OnUnload([this] { Form_Unload(); });
    cmdAddAircraft.OnClick([this] { cmdAddAircraft_Click(); });
    cmdRemoveAircraft.OnClick([this] { cmdRemoveAircraft_Click(); });
    cmdCopy.OnClick([this] { cmdCopy_Click(); });
    cmdPaste.OnClick([this] { cmdPaste_Click(); });
    cmdClearList.OnClick([this] { cmdClearList_Click(); });
    cmdOpenExternalFile.OnClick([this] { cmdOpenExternalFile_Click(); });
    cmdAppendExtFile.OnClick([this] { cmdAppendExtFile_Click(); });
    cmdSaveAsExternalFile.OnClick([this] { cmdSaveAsExternalFile_Click(); });
    cmdReturnAndReplaceCurrent.OnClick([this] { cmdReturnAndReplaceCurrent_Click(); });
    cmdReturnAndDiscard.OnClick([this] { cmdReturnAndDiscard_Click(); });
    grdAircraftList.OnDblClick([this] { grdAircraftList_DblClick(); });
    grdAircraftList.OnMouseDown([this](int button, int shift, double x, double y) {
        grdAircraftList_MouseDown(button, shift, x, y);
    });
}

// A window that is already loaded is only shown, so asking for it again does not throw away the
// edits made so far.
void frmAircraft::ShowList() {
    if (!loaded_) Form_Load();
    Show();
}

void frmAircraft::Form_Load() {
    loaded_ = true;
    LibraryFilesState& files = state_.LibraryFiles;
    const AircraftLibraryRecord& lib = state_.AircraftLibrary;
    files.ACWStart = lib.LibraryCount + 1;
    files.AircraftWindowOpen = true;

    const Window& main = gear_.window;
    const double listWidth = gear_.lstLibFile.Width();
    SetFont(SansFont(kFontPoints, true));
    // Starts 1.14 list widths from the main window's left edge, so that the lists on the far left,
    // which the help text sends the user to, stay within reach.
    Move(main.Left() + listWidth * 1.14, main.Top() + 450, main.Width() - listWidth * 1.2,
         main.Height() - 450);
    SetCaption(kAircraftWindowCaption);
    // Lets the window see a key before the control that has the focus; the shortcuts in
    // Form_KeyPress depend on it.
    SetKeyPreview(true);
    EnableMainWindow(false);

    ACWList.clear();
    ACWClipboard = ACWAircraftRecord();
    ACWClipboardFull = false;
    LayOutGrid();
    const int first = lib.GroupStart[lib.ExternalGroup];
    // Both end slots count: a group from 101 with a library count of 105 holds 5 aircraft. An
    // empty group, where the library ends at 100, gives 0.
    files.ACWCount = std::max(0, lib.LibraryCount - first + 1);
    for (int k = 1; k <= files.ACWCount; ++k) ACWList.push_back(EntryFromSlot(lib, first + k - 1));
    // The rows must exist before ShowACWRow writes to them, and ACWCount must be set before it
    // reads the entries.
    SetDataRows(files.ACWCount);
    for (int k = 1; k <= files.ACWCount; ++k) ShowACWRow(k);

    // The list has its own copy of the file name, so opening another file in this window leaves
    // the main window's file alone.
    ACWFolder = files.ExternalAircraftFolder;
    ACWFileName = files.ExternalAircraftFileName;
    SetListCaption();
    lblACWHelp.SetCaption(HelpText());
}

// Drops the list without saving, so a command that saves has to finish before it calls Unload. The
// window object remains, and with loaded_ false the next ShowList loads the list afresh.
void frmAircraft::Form_Unload() {
    LibraryFilesState& files = state_.LibraryFiles;
    files.AircraftWindowOpen = false;
    files.ACWStart = 0;
    files.ACWCount = 0;
    ACWList.clear();
    ACWClipboardFull = false;
    loaded_ = false;
    EnableMainWindow(true);
    gear_.window.Widget()->activateWindow();
}

// What could change the library or the current gear while the list is open.
void frmAircraft::EnableMainWindow(bool enabled) {
    for (Control* control : std::initializer_list<Control*>{
             &gear_.grdParms, &gear_.fraEditWheels, &gear_.fraLibraryFunctions, &gear_.fraOptions,
             &gear_.fraPCNBatchMode, &gear_.fraCompMode}) {
        control->SetEnabled(enabled);
    }
}

void frmAircraft::LayOutGrid() {
    Grid& g = grdAircraftList;
    // Drawing is off while the grid is rebuilt and is turned on again as the last step.
    g.SetRedraw(false);
    g.SetRows(2);
    g.SetCols(ACWColumnCount);
    g.SetFixedRows(1);
    g.SetFixedCols(1);
    g.SetFocusRect(false);
    for (int c = 0; c < ACWColumnCount; ++c) {
        g.SetColWidth(c, kColumnWidths[c]);
        g.SetColAlignment(c, c == 1 ? Grid::Alignment::LeftCenter : Grid::Alignment::CenterCenter);
        g.SetFixedAlignment(c, Grid::Alignment::CenterCenter);
        // The first data row is kept when the grid is set up again, and an empty list does not
        // fill it, so it is blanked here.
        g.SetTextMatrix(1, c, "");
    }
    // Each heading has two lines, so the header row is twice as high as a data row.
    g.SetRowHeight(0, 2 * g.RowHeight(1));
    const std::string weightUnit = state_.Units.Metric ? "tns" : "lbs";
    const std::string headers[] = {
        std::string(kCrLf) + "No.",
        std::string("Aircraft") + kCrLf + "Name",
        std::string("Gross") + kCrLf + "Weight (" + weightUnit + ")",
        std::string("Percent") + kCrLf + "GW on Gears",
        std::string("Tire") + kCrLf + "Press. (" + state_.Units.PressureUnit + ")",
        std::string("Annual") + kCrLf + "Departures",
        std::string("No. of Tires") + kCrLf + "on Gear",
        std::string("Number") + kCrLf + "of Gears"};
    for (int c = 0; c < ACWColumnCount; ++c) g.SetTextMatrix(0, c, headers[c]);
    g.SetTopRow(1);
    g.SetRow(1);
    g.SetCol(2);
    g.SetRedraw(true);
}

// Row 0 is the header and one data row always stays, so 0 and 1 both give two rows. Rows that are
// added get their number here; ShowACWRow fills their other cells.
void frmAircraft::SetDataRows(int n) {
    const int before = grdAircraftList.Rows();
    grdAircraftList.SetRows(1 + std::max(1, n));
    for (int r = before; r < grdAircraftList.Rows(); ++r) {
        grdAircraftList.SetTextMatrix(r, 0, Format(r, "0"));
    }
}

// Counts from 1, as the grid's rows do. The check uses ACWCount and not the size of ACWList, so a
// list that grows must be resized to the new count before an entry is reached through here.
const ACWAircraftRecord& frmAircraft::Entry(int l) const {
    if (l < 1 || l > state_.LibraryFiles.ACWCount) RaiseError(kErrSubscript);
    return ACWList[static_cast<std::size_t>(l - 1)];
}

ACWAircraftRecord& frmAircraft::EntryAt(int l) {
    if (l < 1 || l > state_.LibraryFiles.ACWCount) RaiseError(kErrSubscript);
    return ACWList[static_cast<std::size_t>(l - 1)];
}

void frmAircraft::ShowACWRow(int row) {
    const ACWAircraftRecord& e = Entry(row);
    const UnitSystem& u = state_.Units;
    Grid& g = grdAircraftList;
    g.SetTextMatrix(row, 0, Format(row, "0"));
    g.SetTextMatrix(row, 1, e.ACName);
    g.SetTextMatrix(row, 2, Format(e.GrossWeight * u.WeightFactor, u.WeightFormat));
    g.SetTextMatrix(row, 3, Format(e.PcntOnMainGears[1], "##0.00"));
    g.SetTextMatrix(row, 4, Format(e.TirePressure * u.PressureFactor, u.PressureFormat));
    g.SetTextMatrix(row, 5, Format(e.AnnualDepartures, "#,###,##0"));
    g.SetTextMatrix(row, 6, Format(e.NTires, "0"));
    g.SetTextMatrix(row, 7, Format(e.NMainGears, "0"));
}

void frmAircraft::BlankRow(int row) {
    for (int c = 0; c < ACWColumnCount; ++c) grdAircraftList.SetTextMatrix(row, c, "");
}

void frmAircraft::SetListCaption() {
    SetCaption(AircraftListCaption(ExternalLibraryFilePath(ACWFolder, ACWFileName), Width()));
}

// Gives 0 when the current row has no entry behind it, as with the blank data row that an empty
// list keeps. The commands and cell edits test for this before they reach for an entry.
int frmAircraft::CurrentEntry() const {
    const int row = grdAircraftList.Row();
    return row >= 1 && row <= state_.LibraryFiles.ACWCount ? row : 0;
}

void frmAircraft::Form_KeyPress(int& keyAscii) {
    switch (keyAscii) {
        // The control characters for Ctrl+C, Ctrl+V and, below, Ctrl+X.
        case 3:
            cmdCopy_Click();
            break;
        case 22:
            cmdPaste_Click();
            break;
        case 24:
            cmdRemoveAircraft_Click();
            break;
        default:
            return;
    }
    // Zero swallows a key that has been acted on; other keys have already returned and pass on
    // unchanged.
    keyAscii = 0;
}

// An entry has 24 tire slots; the current gear may have up to 56 wheels.
bool frmAircraft::CurrentGearFitsEntry() {
    const int wheels = state_.CurrentGear.NTires;
    if (wheels <= kMaxLibraryTires) return true;
    state_.MsgAnswer =
        dialogs_.MessageBox({"The current gear has " + std::to_string(wheels) + " wheels." + kCrLf +
                                 "An aircraft in the library can have at most 24 wheels." + kCrLf +
                                 kCrLf + "The aircraft has not been added to the list.",
                             "Too Many Wheels", MsgButtons::OK, MsgIcon::Exclamation, 1});
    return false;
}

// Makes room at the place chosen in the option group and returns its position, counted from 1. The
// entry there is not yet the new one: the caller must fill it and then show its row.
int frmAircraft::InsertPlace() {
    Long& count = state_.LibraryFiles.ACWCount;
    // The count and the list grow before the shift, because EntryAt refuses a position above the
    // count.
    ++count;
    ACWList.resize(static_cast<std::size_t>(count));
    int pos = 1;
    switch (optPosition.Chosen()) {
        case 1:
            pos = count;
            break;
        case 2:
            pos = grdAircraftList.Row();
            break;
        case 3:
            pos = grdAircraftList.Row() + 1;
            break;
        default:
            break;
    }
    // "After" on an empty list has no entry to follow: the first place.
    pos = std::clamp(pos, 1, static_cast<int>(count));
    // Goes from the last entry to the first, so that none is overwritten before it is copied. For
    // a third place in a list of 4, the count is 5, and entry 4 moves to 5, then 3 to 4. The first
    // pass adds the grid row that it then writes to.
    for (int j = count - 1; j >= pos; --j) {
        if (j + 1 == count) SetDataRows(count);
        EntryAt(j + 1) = EntryAt(j);
        ShowACWRow(j + 1);
    }
    // For a place at the end the loop above does not run, so the row is added here. The first
    // entry of all uses the blank row already there.
    if (pos == count && count > 1) SetDataRows(count);
    return pos;
}

void frmAircraft::cmdAddAircraft_Click() {
    // Must come before InsertPlace, which already lengthens the list; a refusal after it would
    // leave a place unfilled.
    if (!CurrentGearFitsEntry()) return;
    Integer pos = static_cast<Integer>(InsertPlace());
    UpdateACWLibraryData(pos);
    ShowACWRow(pos);
    // The new row becomes the current one, so with "After" chosen the next aircraft added goes
    // below it.
    grdAircraftList.SetRow(pos);
}

void frmAircraft::UpdateACWLibraryData(Integer& i) {
    // The entry as it stands is passed along: after InsertPlace that is a copy of the entry
    // shifted down, or a fresh record at the end of the list.
    EntryAt(i) = EntryFromCurrentGear(state_, EntryAt(i));
}

void frmAircraft::cmdCopy_Click() {
    const int row = CurrentEntry();
    if (row == 0) return;
    // A copy of the record, so later edits to the row do not change what will be pasted.
    ACWClipboard = Entry(row);
    ACWClipboardFull = true;
}

void frmAircraft::cmdRemoveAircraft_Click() {
    const int row = CurrentEntry();
    if (row == 0) return;
    // Copied before it is erased, which makes the command a cut: paste can bring the entry back.
    cmdCopy_Click();
    Long& count = state_.LibraryFiles.ACWCount;
    const int old = count;
    ACWList.erase(ACWList.begin() + (row - 1));
    --count;
    // The grid keeps one data row, so the last entry's row is blanked, number included, instead of
    // being removed.
    if (old == 1) {
        BlankRow(1);
        return;
    }
    // The entries below have moved up by one, so the rows from here on are shown again before the
    // surplus last row is dropped. Removing row 2 of 4 redraws rows 2 and 3 and leaves three data
    // rows.
    for (int l = row; l <= count; ++l) ShowACWRow(l);
    SetDataRows(count);
}

void frmAircraft::cmdPaste_Click() {
    // Pasting does not empty the clipboard, so the same entry can be pasted more than once.
    if (!ACWClipboardFull) return;
    // The place the add command would fill, filled with the entry copied.
    const int pos = InsertPlace();
    EntryAt(pos) = ACWClipboard;
    ShowACWRow(pos);
    grdAircraftList.SetRow(pos);
}

void frmAircraft::cmdClearList_Click() {
    state_.MsgAnswer =
        dialogs_.MessageBox({std::string("All aircraft will be removed") + kCrLf +
                                 "from the list." + kTwoLines + "Do you want to do this?",
                             "Clearing the List", MsgButtons::YesNo, MsgIcon::Question, 2});
    if (state_.MsgAnswer != kMsgYes) return;
    // The grid goes back to its one blank row. The clipboard is left alone, so an entry copied
    // earlier can still be pasted.
    SetDataRows(1);
    BlankRow(1);
    ACWList.clear();
    state_.LibraryFiles.ACWCount = 0;
}

void frmAircraft::grdAircraftList_DblClick() {
    // Only the "No." column removes. The mouse-down handler ignores that column, so no input box
    // opens on the first click of the pair.
    if (grdAircraftList.MouseCol() == 0 && grdAircraftList.MouseRow() >= 1) {
        cmdRemoveAircraft_Click();
    }
}

void frmAircraft::grdAircraftList_MouseDown(int /*button*/, int /*shift*/, double /*x*/,
                                            double /*y*/) {
    // Not on a header, not in the "No." column, not below the last row.
    if (grdAircraftList.MouseRow() < 1 || grdAircraftList.MouseCol() < 1) return;
    // The tire and gear counts in columns 6 and 7 have no case of their own and cannot be changed
    // by a click.
    switch (grdAircraftList.Col()) {
        case 1:
            ChangeACWACName();
            break;
        case 2:
            ChangeACWGrossWeight();
            break;
        case 3:
            ChangeACWPcntOnMainGears();
            break;
        case 4:
            ChangeACWTirePressure();
            break;
        case 5:
            ChangeACWAnnualDepartures();
            break;
        default:
            break;
    }
}

void frmAircraft::ChangeACWACName() {
    const int row = CurrentEntry();
    if (row == 0) return;
    const std::string name = dialogs_.InputBox(std::string("Enter a new name for the aircraft.") +
                                                   kTwoLines + "This will be used as the name" +
                                                   kCrLf + "saved in the external library.",
                                               "Changin Aircraft Name", Entry(row).ACName);
    // An empty answer leaves the name as it is.
    if (name.empty()) return;
    for (int l = 1; l <= Count(); ++l) {
        // A name that another entry already has is not taken over. The comparison is exact, so
        // names differing only in case count as different.
        if (l != row && Entry(l).ACName == name) return;
    }
    EntryAt(row).ACName = name;
    ShowACWRow(row);
}

void frmAircraft::ChangeACWGrossWeight() {
    const int row = CurrentEntry();
    if (row == 0) return;
    const UnitSystem& u = state_.Units;
    // The limits are fixed in the unit the entry is held in and converted here, so the prompt
    // shows them in the unit the user types.
    const std::string low = Format(100 * u.WeightFactor, u.WeightFormat);
    const std::string high = Format(10000000 * u.WeightFactor, u.WeightFormat);
    const std::string prompt =
        "The current value of gross load for" + std::string(kCrLf) + "this aircraft is " +
        Format(Entry(row).GrossWeight * u.WeightFactor, u.WeightFormat) + " " + u.WeightUnit + "." +
        kTwoLines + "Enter a new value in the range:" + kTwoLines + low + " to " + high + ".";
    Double v = 0;
    if (!InputNumber(dialogs_, prompt, "Changing Aircraft Gross Load", v)) return;
    // Undoes the display factor, because the entry and its limits are in the held unit.
    const double held = v / u.WeightFactor;
    // Checked in single precision, so that a limit typed in the displayed unit is not refused for
    // a last-digit error of the division.
    if (!WithinSingle(held, 100, 10000000)) {
        dialogs_.MessageBox({"Gross load cannot be less than " + low + kCrLf + "or greater than " +
                                 high + "." + kTwoLines +
                                 "The old value of gross load has been selected.",
                             "", MsgButtons::OK, MsgIcon::None, 1});
        return;
    }
    EntryAt(row).GrossWeight = held;
    ShowACWRow(row);
}

void frmAircraft::ChangeACWPcntOnMainGears() {
    const int row = CurrentEntry();
    if (row == 0) return;
    const std::string format = "#,###,##0.00";
    const std::string prompt = "The current value of percent gross weight on" + std::string(kCrLf) +
                               "all of the main gears for this aircraft is " +
                               Format(Entry(row).PcntOnMainGears[1], format) + "." + kTwoLines +
                               "Enter a new value in the range:" + kTwoLines + Format(5, format) +
                               " to " + Format(100, format) + "." + kTwoLines + kCancelLine;
    Double v = 0;
    if (!InputNumber(dialogs_, prompt, "Changing Percent on Main Gears", v)) return;
    // A percentage has no unit to convert, so it is compared directly; 5 and 100 themselves are
    // accepted.
    if (v < 5 || v > 100) {
        dialogs_.MessageBox({"Percent gross weight cannot be less than " + Format(5, "0.00") +
                                 kCrLf + "or greater than " + Format(100, "0.00") + "." + kRetained,
                             "", MsgButtons::OK, MsgIcon::None, 1});
        return;
    }
    ACWAircraftRecord& e = EntryAt(row);
    // Elements 1 and 2 are set together to keep them equal; the grid and the prompt show element
    // 1.
    e.PcntOnMainGears[1] = v;
    e.PcntOnMainGears[2] = v;
    ShowACWRow(row);
}

void frmAircraft::ChangeACWTirePressure() {
    const int row = CurrentEntry();
    if (row == 0) return;
    const UnitSystem& u = state_.Units;
    const std::string low = Format(50 * u.PressureFactor, u.PressureFormat);
    const std::string high = Format(500 * u.PressureFactor, u.PressureFormat);
    const std::string prompt =
        "The current value of tire pressure for" + std::string(kCrLf) + "this aircraft is " +
        Format(Entry(row).TirePressure * u.PressureFactor, u.PressureFormat) + " " +
        u.PressureUnit + "." + kTwoLines + "Enter a new value in the range:" + kTwoLines + low +
        " to " + high + "." + kTwoLines + kCancelLine;
    Double v = 0;
    if (!InputNumber(dialogs_, prompt, "Changing Tire Pressure", v)) return;
    // Converted back and checked like the gross load: the limits of 50 and 500 apply to the held
    // value, not to the number typed.
    const double held = v / u.PressureFactor;
    if (!WithinSingle(held, 50, 500)) {
        dialogs_.MessageBox({"Tire pressure cannot be less than " + low + kCrLf +
                                 "or greater than " + high + "." + kRetained,
                             "", MsgButtons::OK, MsgIcon::None, 1});
        return;
    }
    // The stored contact area stays.
    EntryAt(row).TirePressure = held;
    ShowACWRow(row);
}

void frmAircraft::ChangeACWAnnualDepartures() {
    const int row = CurrentEntry();
    if (row == 0) return;
    const std::string format = "#,###,##0";
    const std::string prompt = "The default value for annual departures is 1,200." + kTwoLines +
                               "Enter a new value in the range:" + kTwoLines + Format(1, format) +
                               " to " + Format(1000000, format) + "." + kTwoLines + kCancelLine;
    Double v = 0;
    if (!InputNumber(dialogs_, prompt, "Changing Annual Departures", v)) return;
    // Both ends of the range are accepted; a refused number returns before the entry is touched,
    // so the grid needs no refresh.
    if (v < 1 || v > 1000000) {
        dialogs_.MessageBox({"Annual Departures cannot be less than " + Format(1, "0.000") + kCrLf +
                                 "or greater than " + Format(1000000, "0.000") + "." + kRetained,
                             "", MsgButtons::OK, MsgIcon::None, 1});
        return;
    }
    EntryAt(row).AnnualDepartures = v;
    ShowACWRow(row);
}

// The main window's button: the list editor, loaded first when it is not open.
void frmGear::cmdOpenAircraftWindow_Click() {
    // Made at the first click and kept after it is unloaded, so later clicks use the same object;
    // ShowList then decides whether the list must be loaded.
    if (!aircraftWindow_) aircraftWindow_ = std::make_unique<frmAircraft>(state_, dialogs_, *this);
    aircraftWindow_->ShowList();
}

}  // namespace torvel
