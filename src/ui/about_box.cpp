/*
 * Builds and fills a window of fixed texts and the computer's processor and memory figures. The
 * constructor places the controls, and SetUpControls sets their fonts and events. ShowAbout fills
 * the box through FormLoad only while loaded_ is false; FormUnload blanks the captions and clears
 * loaded_, so the next ShowAbout fills it anew. The figures come from the function in figures_,
 * called at each load and not at construction.
 */
#include "ui/about_box.h"

#include "support/format.h"
#include "support/numeric.h"
#include "support/text_file.h"
#include "ui/controls/fonts.h"
#include "ui/qt/system_info.h"

namespace torvel {

namespace {

// The classic 8910 x 6720 twips leave too little room under this window system's taller
// caption bar for the three system lines and the OK button; 300 twips more height holds them.
constexpr double kDesignWidth = 8910;
constexpr double kDesignHeight = 6720 + 300;

constexpr const char* kTitle = "About Vantric";
constexpr const char* kProgramTitle = "TORVEL 3.0 - October 4,  2009";

std::string CreditsText() {
    // The first literal is made a std::string because two bare literals cannot be added.
    return std::string("Computer program TORVEL operates in three computational modes. In ACN ") +
           "mode TORVEL calculates Aircraft Classification Numbers " +
           "(ACNs) for flexible and rigid airport pavements and calculates flexible " +
           "pavement thickness based on the CBR method in AC PV-2210 for default " +
           "values of CBR (15, 10, 6, and 3) and rigid pavement slab thickness based on " +
           "the PCA method for default values of k (552.6, 294.7, 147.4, and 73.7 lb/in3.) " +
           "Computation of ACNs is by direct implementation of the computer programs " +
           "in the ICAO Aerodrome Design Manual, Part 3 - Pavements, Appendix 2. " +
           "In Thickness mode TORVEL calculates flexible pavement thickness " +
           "based on the CBR method in AC PV-2210 for CBR value specified by " +
           "the user and calculates rigid pavement slab thickness based on KTA AC " +
           "PV-2210 or by the PCA method for a k value specified by the user. " +
           "The ACN and Thickness modes are combined in the third mode to automatically " +
           "compute PCN according to the procedure in AC PV-3302. " + "TORVEL was prepared " +
           "by the KTA for R&&D use and for use in association with AC PV-3302. " +
           "It is not an ICAO standard.";
}

// The maker's contact: the office that issues the program, no person or address of its own.
std::string CommentsText() {
    return "Questions and comments regarding the program should be directed to "
           "the KTA airport pavement office that issued this copy of TORVEL.";
}

// These lines must keep the order of SystemValuesText: the two labels stand side by side at the
// same height and in the same font, so that each caption meets its value.
std::string SystemCaptions() {
    return std::string("Processor:") + kCrLf + "Total Physical Memory:" + kCrLf +
           "Free Physical Memory:";
}

// The program's icon: the footprint of a dual-tandem gear on the plot's light yellow.
void DrawProgramIcon(PictureBox& pic) {
    // Colours hold blue in the high byte and red in the low one, which makes this value yellow.
    pic.SetBackColor(0xC0FFFF);
    pic.Scale(0, 0, 32, 32);
    pic.SetFillStyle(PictureBox::FillStyle::Solid);
    pic.SetFillColor(kBlack);
    for (const double x : {10.0, 22.0}) {
        for (const double y : {9.0, 23.0}) pic.Circle(x, y, 5, kBlack);
    }
    pic.Line(4, 16, 28, 16, 0x5144C4);
}

// (a - b) rounded to a whole twip, halved toward zero.
double HalfDifference(double a, double b) {
    // CLng gives a whole number and the integer division then drops the half: 12001 - 8910 = 3091
    // gives 1545, and -5 gives -2. A box wider than its owner thus gets a negative offset and
    // stays centred.
    return static_cast<double>(CLng(a - b) / 2);
}

}  // namespace

SystemFigures ReadSystemFigures() {
    const PhysicalMemory memory = MemoryStatus();
    // The values follow the field order of SystemFigures: type, total, free. Total and free have
    // the same type, so a swap would compile unnoticed.
    return {ProcessorType(), memory.TotalKB, memory.AvailableKB};
}

std::string ProcessorText(std::int64_t processorType) {
    const std::string text = Format(static_cast<double>(processorType), "0");
    return text == "586" ? "Pentium" : text;
}

std::string MemoryText(std::int64_t kbytes) {
    return Format(static_cast<double>(kbytes), "#,###,000");
}

std::string SystemValuesText(const SystemFigures& figures) {
    return ProcessorText(figures.ProcessorType) + kCrLf + MemoryText(figures.TotalKB) + " kbytes" +
           kCrLf + MemoryText(figures.FreeKB) + " kbytes" + kCrLf;
}

// The Window base is built before the members, so the controls can take *this as their parent. The
// owner is held by reference and must outlive the box.
AboutBox::AboutBox(Window& owner, std::function<SystemFigures()> figures)
    : Window(owner.System(), Border::FixedDialog, &owner),
      Pic_ApplicationIcon(*this, 120, 120, 480, 480),
      lblMORVIK(*this, "", 840, 120, 5715, 570),
      lblVersion(*this, "", 4320, 120, 900, 375),
      lblCredits(*this, "", 840, 720, 7335, 3735),
      lblComments(*this, "", 840, 4560, 7335, 1095),
      lin_HorizontalLine1(*this, 840, 5760, 7800, 5760, 2),
      lblSystem(*this, "", 1320, 5880, 2055, 735),
      lblSystemValues(*this, "", 3600, 5880, 2055, 735),
      Cmd_OK(*this, "&OK", 6120, 6000, 1095, 360),
      owner_(owner),
      figures_(std::move(figures)) {
    SetUpControls();
}

void AboutBox::SetUpControls() {
    Move(0, 0, kDesignWidth, kDesignHeight);
    SetFont(SansFont(9.75, true));
    Pic_ApplicationIcon.SetBorder(false);
    DrawProgramIcon(Pic_ApplicationIcon);
    lblMORVIK.SetFont(SansFont(18, true));
    lblVersion.SetFont(SansFont(13.5, true));
    // The empty version label lies over the title and must not hide it.
    lblVersion.SetTransparent(true);
    lblCredits.SetFont(SansFont(9.75, false));
    lblComments.SetFont(SansFont(9.75, false));
    lblSystem.SetFont(SansFont(8.25, true));
    lblSystemValues.SetFont(SansFont(8.25, true));
    // The only button is both default and cancel button, so Enter and Escape close the box as a
    // click does.
    SetDefaultButton(&Cmd_OK);
    SetCancelButton(&Cmd_OK);
    Cmd_OK.OnClick([this] { Unload(); });
    OnUnload([this] { FormUnload(); });
}

void AboutBox::ShowAbout() {
    // While the box is open a further call skips this block and just shows it, so the figures stay
    // those of the moment it was loaded.
    if (!loaded_) {
        loaded_ = true;
        SetCaption(kTitle);
        lblMORVIK.SetCaption(kProgramTitle);
        FormLoad();
    }
    Show();
}

void AboutBox::FormLoad() {
    // Width and height are passed back unchanged; only the position is set. It is worked out at
    // load, so the box does not follow an owner that is moved later.
    Move(owner_.Left() + HalfDifference(owner_.Width(), Width()),
         owner_.Top() + HalfDifference(owner_.Height(), Height()), Width(), Height());
    lblVersion.SetCaption("");
    lblCredits.SetCaption(CreditsText());
    lblComments.SetCaption(CommentsText());
    lblSystem.SetCaption(SystemCaptions());
    lblSystemValues.SetCaption(SystemValuesText(figures_()));
}

void AboutBox::FormUnload() {
    SetCaption("");
    lblMORVIK.SetCaption("");
    lblVersion.SetCaption("");
    lblCredits.SetCaption("");
    lblSystem.SetCaption("");
    lblSystemValues.SetCaption("");
    Refresh();
    // Without this the next ShowAbout would skip the filling and show the blanked captions.
    loaded_ = false;
}

}  // namespace torvel
