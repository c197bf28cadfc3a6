// The boxes and windows as the user sees them: titles that are the program's texts and
// nothing else, and input and message boxes whose long lines wrap so that the whole box, its
// text and its buttons lie on the screen; with a picture of every editor's box.
#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include "common/program_fixture.h"
#include "gui/screenshots.h"
#include "ui/parameter_editors.h"
#include "ui/qt/application_names.h"
#include "ui/qt/qt_dialogs.h"

namespace torvel {
namespace {

// What a box showed while it was on the screen.
struct SeenBox {
    QString title;           // the widget's title
    QString windowTitle;     // the title handed to the window system
    QString text;            // the message, or the input box's prompt
    bool onScreen = false;   // the whole box within the screen's free area
    bool textWhole = false;  // every text shown at its full size
    int buttons = 0;         // buttons lying wholly inside the box
};

QString BoxText(QWidget* box) {
    if (auto* message = qobject_cast<QMessageBox*>(box)) return message->text();
    if (auto* input = qobject_cast<QInputDialog*>(box)) return input->labelText();
    return {};
}

// Looks at the next modal box when it is up, saves its picture when a name is given, and
// closes it with Cancel (Esc).
void LookAtNextBox(SeenBox& seen, const QString& picture = {}) {
    QTimer::singleShot(0, [&seen, picture] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        seen.title = box->windowTitle();
        seen.windowTitle = box->windowHandle() ? box->windowHandle()->title() : QString("?");
        seen.text = BoxText(box);
        seen.onScreen = box->screen()->availableGeometry().contains(box->frameGeometry());
        seen.textWhole = true;
        for (const QLabel* label : box->findChildren<QLabel*>()) {
            if (!label->isVisible()) continue;
            const QSize wanted = label->wordWrap()
                                     ? QSize(label->width(), label->heightForWidth(label->width()))
                                     : label->sizeHint();
            if (label->width() < wanted.width() || label->height() < wanted.height())
                seen.textWhole = false;
        }
        seen.buttons = 0;
        for (const QPushButton* button : box->findChildren<QPushButton*>()) {
            const QRect place(button->mapTo(box, QPoint(0, 0)), button->size());
            if (button->isVisible() && box->rect().contains(place)) ++seen.buttons;
        }
        if (!picture.isEmpty()) {
            EXPECT_TRUE(testing::SaveScreenshot(box, picture));
        }
        qobject_cast<QDialog*>(box)->reject();
    });
}

TEST(BoxTitleTest, TitlesAreTheProgramsTextsAlone) {
    SetApplicationNames();
    // The window system appends a non-empty display name to every title.
    EXPECT_TRUE(QGuiApplication::applicationDisplayName().isEmpty());
    EXPECT_EQ(QGuiApplication::applicationName(), "TORVEL");
    QtDialogs dialogs;
    for (const char* title : {"Unexpected Error", "", "Changing Concrete Strength"}) {
        SCOPED_TRACE(title);
        SeenBox message, input;
        LookAtNextBox(message);
        dialogs.Message("P/TC cannot be less than 0.0", title);
        LookAtNextBox(input);
        dialogs.InputBox("Enter a new value in the range:", title, "");
        for (const SeenBox* seen : {&message, &input}) {
            EXPECT_EQ(seen->title, title);
            EXPECT_EQ(seen->windowTitle, title);
        }
    }
}

TEST(BoxWrapTest, LongLinesBreakAtBlanksAndLongWordsAnywhere) {
    const QFont font = QApplication::font();
    const QFontMetrics metrics(font);
    // Widths taken from the texts themselves: each expected line just fits.
    const int seven = metrics.horizontalAdvance("aaa bbb");
    struct Case {
        QString text;
        int width;
        QString wrapped;
    };
    const Case cases[] = {
        {"aaa bbb ccc", seven, "aaa bbb\nccc"},
        {"aaa bbb\nccc ddd eee", seven, "aaa bbb\nccc ddd\neee"},
        {"aaa bbb", seven, "aaa bbb"},
        {"", seven, ""},
        {"abcdefghij", metrics.horizontalAdvance("abcde"), "abcde\nfghij"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WrappedText(c.text, font, c.width), c.wrapped) << c.text.toStdString();
    }
}

TEST(BoxWrapTest, AVeryLongMessageStaysOnTheScreen) {
    // What "Incorrect Data Entry" shows for an answer of 3,000 letters without a blank.
    const std::string answer(3000, 'x');
    QtDialogs dialogs;
    SeenBox seen;
    LookAtNextBox(seen, "message_box_long_text");
    dialogs.Message(answer + " was entered.\r\nIt is not a valid number.\r\n\r\nPlease retry.",
                    "Incorrect Data Entry");
    EXPECT_TRUE(seen.onScreen);
    EXPECT_EQ(seen.buttons, 1);
    // The first 1,024 characters, with line breaks put in.
    EXPECT_EQ(QString(seen.text).remove(QChar('\n')), QString(kBoxTextLimit, QChar('x')));
}

// Every editor of a single value, in both unit systems.
struct EditorCase {
    const char* name;
    void (*editor)(frmGear&, bool&);
};

const EditorCase kEditors[] = {
    {"gross_weight", ChangeGrossWeight},
    {"percent_on_main_gears", ChangePcntOnMainGears},
    {"tire_pressure", ChangeTirePressure},
    {"pass_to_traffic_cycle", ChangePassToTrafficCycle},
    {"annual_departures", ChangeAnnualDepartures},
    {"flexible_coverages", ChangeFlexibleCoverages},
    {"rigid_coverages", ChangeRigidCoverages},
    {"main_gears", ChangeNMainGears},
    {"cbr", ChangeCBR},
    {"k_value", ChangeKValue},
    {"evaluation_thickness", ChangeEvaluationThickness},
    {"rigid_cutoff", ChangeRigidCutoff},
    {"concrete_strength", ChangeConcreteStrength},
};

class EditorBoxTest : public testing::ProgramTest {};

TEST_F(EditorBoxTest, EveryEditorsBoxFitsTheScreenWithItsWholePrompt) {
    StartWithThreeAircraft();
    QtDialogs real;
    for (bool metric : {false, true}) {
        gear->chkUnitsConversion.SetValue(metric ? 1 : 0);
        for (const EditorCase& c : kEditors) {
            SCOPED_TRACE(std::string(c.name) + (metric ? " metric" : ""));
            // The prompt and title the editor asks with, cancelled.
            dialogs.shown.clear();
            dialogs.AnswerInput("");
            bool accepted = true;
            c.editor(*gear, accepted);
            ASSERT_EQ(dialogs.shown.size(), 1u);
            const std::string prompt = dialogs.shown[0].text;
            const std::string title = dialogs.shown[0].title;

            SeenBox seen;
            LookAtNextBox(seen, QString("input_box_%1%2").arg(c.name, metric ? "_metric" : ""));
            real.InputBox(prompt, title, "");
            EXPECT_EQ(seen.title.toStdString(), title);
            EXPECT_TRUE(seen.onScreen);
            EXPECT_TRUE(seen.textWhole);
            EXPECT_EQ(seen.buttons, 2);  // OK and Cancel
            // Only line breaks were added: the words are the prompt's.
            QString words = seen.text;
            words.replace(QChar('\n'), QChar(' '));
            QString expected = ShownText(prompt);
            expected.replace(QChar('\n'), QChar(' '));
            EXPECT_EQ(words.simplified(), expected.simplified());
        }
    }
}

TEST_F(EditorBoxTest, WindowTitlesAreTheirCaptions) {
    StartWithThreeAircraft();
    // The caption rule's text (tested with the start-up), ending in the file name.
    const std::string caption = gear->window.Caption();
    ASSERT_EQ(caption.rfind(kTitlePrefix, 0), 0u);
    ASSERT_GT(caption.size(), 18u);
    EXPECT_EQ(caption.substr(caption.size() - 18), "TORVELaircraft.Ext");
    gear->cmdAbout.Press();
    gear->cmdOutputDetails.Press();
    const struct {
        QWidget* window;
        std::string title;
    } windows[] = {{gear->window.Widget(), caption},
                   {gear->frmAboutBox.Widget(), "About Vantric"},
                   {gear->frmACN.Widget(), "ICAO ACN Computation, Detailed Output "}};
    for (const auto& w : windows) {
        EXPECT_EQ(w.window->windowTitle().toStdString(), w.title);
        ASSERT_NE(w.window->windowHandle(), nullptr);
        EXPECT_EQ(w.window->windowHandle()->title().toStdString(), w.title);
    }
}

}  // namespace
}  // namespace torvel
