/*
 * Tests the about box at two levels: the functions that turn system figures into text, called
 * directly, and the window itself, opened over a real main window and driven by mouse, keys and
 * button presses. The window tests share a fixture whose system figures are fixed, so the texts do
 * not depend on the machine. Qt events are processed after each opening and user action, before
 * the state is checked. Widgets can be made only once a QApplication exists, so one must be in
 * place before the fixture is constructed.
 */
#include "ui/about_box.h"

#include <QApplication>
#include <QLabel>

#include <gtest/gtest.h>

#include "gui/screenshots.h"
#include "gui_helpers.h"

namespace torvel {
namespace {

using testing::MouseClick;
using testing::TypeKey;

// In these cases 586 alone is given a name; the other numbers, 0 included, are shown as plain
// digits without grouping.
TEST(AboutBoxTextTest, ProcessorTypeShowsItsNumberOrPentium) {
    const std::pair<std::int64_t, std::string> cases[] = {
        {586, "Pentium"}, {8664, "8664"}, {486, "486"}, {2200, "2200"}, {0, "0"}};
    for (const auto& [type, shown] : cases) EXPECT_EQ(ProcessorText(type), shown) << type;
}

// The amounts are in kbytes. Short ones are padded with zeros to three digits, so 64 gives "064"
// and 0 gives "000"; from 1000 on, commas separate the thousands.
TEST(AboutBoxTextTest, MemoryHasAtLeastThreeDigitsAndGrouping) {
    const std::pair<std::int64_t, std::string> cases[] = {
        {1048576, "1,048,576"}, {64, "064"},     {0, "000"},
        {999, "999"},           {1000, "1,000"}, {16777216, "16,777,216"},  // 16 GB
    };
    for (const auto& [kbytes, shown] : cases) EXPECT_EQ(MemoryText(kbytes), shown) << kbytes;
}

TEST(AboutBoxTextTest, SystemValuesAreThreeLinesEachEnded) {
    // The figures go in as processor type, total memory, free memory, and the lines come out in
    // that order.
    EXPECT_EQ(SystemValuesText({586, 1048576, 64}),
              "Pentium\r\n1,048,576 kbytes\r\n064 kbytes\r\n");
}

class AboutBoxTest : public ::testing::Test {
protected:
    AboutBoxTest() {
        main.Move(1500, 1200, 12096, 9540);
        main.Show();
        QApplication::processEvents();
    }
    // ShowAbout returns while the box is still open, which is what lets the tests inspect and
    // close it afterwards.
    void Open() {
        about.ShowAbout();
        QApplication::processEvents();
    }

    // The order of these members matters: main is built from system and about from main, and they
    // are destroyed in the reverse order.
    WindowSystem system;
    Window main{system, Window::Border::FixedSingle};
    AboutBox about{main, [] { return SystemFigures{8664, 16777216, 2097152}; }};
};

TEST_F(AboutBoxTest, ShowsTitleDescriptionContactAndSystemLines) {
    Open();
    EXPECT_TRUE(about.Visible());
    EXPECT_EQ(about.Caption(), "About Vantric");
    // The centring test derives its expected offsets from this size, so a new width or height has
    // to be carried over to its cases.
    EXPECT_DOUBLE_EQ(about.Width(), 8910);
    EXPECT_DOUBLE_EQ(about.Height(), 7020);
    // Everything lies inside the client area: OK and the three system lines.
    const QWidget* client = about.Widget();
    // QRect::bottom() is the last row inside the rectangle, hence the comparison with the height
    // less one.
    EXPECT_LE(about.Cmd_OK.Widget()->geometry().bottom(), client->height() - 1);
    // The text height comes from the font, because a label's own rectangle can be shorter than the
    // three lines it has to show.
    const int lines = 3 * QFontMetrics(about.lblSystem.Font()).lineSpacing();
    EXPECT_LE(about.lblSystem.Widget()->y() + lines, client->height());
    EXPECT_EQ(about.lblMORVIK.Caption(), "TORVEL 3.0 - October 4,  2009");
    EXPECT_EQ(about.lblVersion.Caption(), "");
    EXPECT_EQ(about.lblCredits.Caption(),
              "Computer program TORVEL operates in three computational modes. In ACN mode "
              "TORVEL calculates Aircraft Classification Numbers (ACNs) for flexible and rigid "
              "airport pavements and calculates flexible pavement thickness based on the CBR "
              "method in AC PV-2210 for default values of CBR (15, 10, 6, and 3) and rigid "
              "pavement slab thickness based on the PCA method for default values of k (552.6, "
              "294.7, 147.4, and 73.7 lb/in3.) Computation of ACNs is by direct implementation "
              "of the computer programs in the ICAO Aerodrome Design Manual, Part 3 - "
              "Pavements, Appendix 2. In Thickness mode TORVEL calculates flexible pavement "
              "thickness based on the CBR method in AC PV-2210 for CBR value specified by the "
              "user and calculates rigid pavement slab thickness based on KTA AC PV-2210 or by "
              "the PCA method for a k value specified by the user. The ACN and Thickness modes "
              "are combined in the third mode to automatically compute PCN according to the "
              "procedure in AC PV-3302. TORVEL was prepared by the KTA for R&&D use and for "
              "use in association with AC PV-3302. It is not an ICAO standard.");
    // The label shows "&&" as one "&".
    const QString shown = static_cast<QLabel*>(about.lblCredits.Widget())->text();
    EXPECT_TRUE(shown.contains("for R&D use"));
    EXPECT_FALSE(shown.contains("&&"));
    // Searching backwards from position 0 can match only at the start, so this is a prefix check;
    // the rest of the contact line is not compared.
    EXPECT_EQ(about.lblComments.Caption().rfind(
                  "Questions and comments regarding the program should be directed to ", 0),
              0u);
    // The line breaks here must match those of the values beside them, so that each name stands
    // level with its figure.
    EXPECT_EQ(about.lblSystem.Caption(),
              "Processor:\r\nTotal Physical Memory:\r\nFree Physical Memory:");
    EXPECT_EQ(about.lblSystemValues.Caption(), "8664\r\n16,777,216 kbytes\r\n2,097,152 kbytes\r\n");
}

// The box goes to the main window's corner plus half the difference in size: (12096 - 8910) / 2 =
// 1593 across and (9540 - 7020) / 2 = 1260 down. The position is not pulled back onto the screen,
// and a main window smaller than the box gives a negative offset.
TEST_F(AboutBoxTest, CentredOverTheMainWindowWhereverItStands) {
    struct Case {
        double left, top, width, height;
        double aboutLeft, aboutTop;
    };
    const Case cases[] = {
        // The box is 8910 x 7020 twips.
        {1500, 1200, 12096, 9540, 1500 + 1593, 1200 + 1260},
        {-3000, -600, 12096, 9540, -3000 + 1593, -600 + 1260},  // partly off screen
        {0, 0, 12097.5, 9540, 1594, 1260},  // 3187.5 rounds to the even 3188 first
        {0, 0, 7999, 6001, -455, -509},     // halves of -911 and -1019, toward zero
    };
    for (const Case& c : cases) {
        main.Move(c.left, c.top, c.width, c.height);
        Open();
        EXPECT_DOUBLE_EQ(about.Left(), c.aboutLeft) << c.left << " " << c.width;
        EXPECT_DOUBLE_EQ(about.Top(), c.aboutTop) << c.top << " " << c.height;
        // Closing the box here makes the next case open it anew, after the main window has moved.
        about.Cmd_OK.Press();
    }
}

TEST_F(AboutBoxTest, OkEnterAndEscCloseAndEmptyTheTextsButTheContactLine) {
    Open();
    // Kept from before the closing, since this is the one text that must survive it unchanged.
    const std::string contact = about.lblComments.Caption();
    MouseClick(about.Cmd_OK.Widget());
    QApplication::processEvents();
    EXPECT_FALSE(about.Visible());
    EXPECT_FALSE(about.Loaded());
    // The AboutBox object outlives its window, so its captions can still be read after unloading.
    EXPECT_EQ(about.Caption(), "");
    EXPECT_EQ(about.lblMORVIK.Caption(), "");
    EXPECT_EQ(about.lblCredits.Caption(), "");
    EXPECT_EQ(about.lblSystem.Caption(), "");
    EXPECT_EQ(about.lblSystemValues.Caption(), "");
    EXPECT_EQ(about.lblComments.Caption(), contact);

    // Escape and Return are both sent to the OK button, and each round reopens the box first,
    // which also shows that the emptied texts are set again.
    for (const int key : {Qt::Key_Escape, Qt::Key_Return}) {
        Open();  // filled again on the next opening
        EXPECT_EQ(about.Caption(), "About Vantric");
        EXPECT_EQ(about.lblMORVIK.Caption(), "TORVEL 3.0 - October 4,  2009");
        TypeKey(about.Cmd_OK.Widget(), key, key == Qt::Key_Escape ? "\x1b" : "\r");
        QApplication::processEvents();
        EXPECT_FALSE(about.Visible()) << key;
    }
}

TEST_F(AboutBoxTest, Screenshot) {
    Open();
    EXPECT_TRUE(testing::SaveScreenshot(about.Widget(), "about_box"));
}

}  // namespace
}  // namespace torvel
