// The platform layer on Qt: message boxes and their answer codes, the input box's cancel, file
// filters, the clipboard, the event pump's pacing, the help fall-backs and the system figures.
#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "common/scripted_dialogs.h"
#include "ui/controls/window_system.h"
#include "ui/qt/clipboard.h"
#include "ui/qt/event_pump.h"
#include "ui/qt/help.h"
#include "ui/qt/qt_dialogs.h"
#include "ui/qt/system_info.h"

namespace torvel {
namespace {

// What the box on screen looked like when the user answered it.
struct SeenBox {
    // Copies taken while the box is open, so a test can compare them after the box has been
    // answered and closed.
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
};

// Answers the next modal box by clicking `answer`, or with Esc when answer is NoButton.
void AnswerNextBox(QMessageBox::StandardButton answer, SeenBox& seen) {
    // The timer fires only once an event loop runs, which is the box's own modal loop, since the
    // caller is blocked by then. `seen` is held by reference and must outlive that moment.
    QTimer::singleShot(0, [answer, &seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // A failed assertion here leaves only the lambda, not the test that queued it.
        ASSERT_NE(box, nullptr);
        // Recorded before the answer, which closes the box. QMessageBox gives its default as a
        // button pointer, null when there is none, so it is turned back into the enum value.
        seen = {box->windowTitle(), box->text(), box->icon(), box->standardButtons(),
                box->defaultButton() ? box->standardButton(box->defaultButton())
                                     : QMessageBox::NoButton};
        // Esc takes QMessageBox's own key handling, which picks the escape button itself: Cancel
        // if present, the sole button, or No beside Yes.
        if (answer == QMessageBox::NoButton) {
            QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            // sendEvent delivers before it returns, so an event on the stack is enough.
            QApplication::sendEvent(box, &esc);
        } else {
            box->button(answer)->click();
        }
    });
}

struct BoxCase {
    MsgButtons buttons;
    // Position counted from 1 in the order of the button set's name: 2 with YesNo means No, 3 with
    // AbortRetryIgnore means Ignore.
    int defaultButton;
    QMessageBox::StandardButton click;  // NoButton: Esc
    QMessageBox::StandardButtons shown;
    QMessageBox::StandardButton expectedDefault;
    // The table below pairs OK with 1, Cancel 2, Retry 4, Ignore 5, Yes 6 and No 7.
    int code;
};

class MessageBoxTest : public ::testing::TestWithParam<BoxCase> {};

TEST_P(MessageBoxTest, ShowsTheButtonsAndAnswersWithTheClassicCode) {
    const BoxCase& c = GetParam();
    SeenBox seen;
    // Must be queued before MessageBox is called, because that call does not return until the box
    // has been answered.
    AnswerNextBox(c.click, seen);
    QtDialogs dialogs;
    const int code =
        dialogs.MessageBox({"Data for the current gear has changed.\r\n\r\nSave?",
                            "Save Current Data?", c.buttons, MsgIcon::Question, c.defaultButton});
    EXPECT_EQ(code, c.code);
    EXPECT_EQ(seen.buttons, c.shown);
    EXPECT_EQ(seen.defaultButton, c.expectedDefault);
    EXPECT_EQ(seen.title, "Save Current Data?");
    // The CR LF pairs of the prompt reach the box as single line feeds.
    EXPECT_EQ(seen.text, "Data for the current gear has changed.\n\nSave?");
    EXPECT_EQ(seen.icon, QMessageBox::Question);
}

using SB = QMessageBox;
// Esc rows expect the code of the button that backs out: 1 for a lone OK, 7 for YesNo, 2 wherever
// there is a Cancel. The OKCancel row clicks Ok while Cancel is the default, so an answer taken
// from the default instead of the click would give 2, not 1.
INSTANTIATE_TEST_SUITE_P(
    Buttons, MessageBoxTest,
    ::testing::Values(
        BoxCase{MsgButtons::OK, 1, SB::Ok, SB::Ok, SB::Ok, 1},
        BoxCase{MsgButtons::OK, 1, SB::NoButton, SB::Ok, SB::Ok, 1},
        BoxCase{MsgButtons::YesNo, 1, SB::Yes, SB::Yes | SB::No, SB::Yes, 6},
        BoxCase{MsgButtons::YesNo, 2, SB::No, SB::Yes | SB::No, SB::No, 7},
        BoxCase{MsgButtons::YesNo, 1, SB::NoButton, SB::Yes | SB::No, SB::Yes, 7},
        BoxCase{MsgButtons::YesNoCancel, 3, SB::Cancel, SB::Yes | SB::No | SB::Cancel, SB::Cancel,
                2},
        BoxCase{MsgButtons::YesNoCancel, 1, SB::NoButton, SB::Yes | SB::No | SB::Cancel, SB::Yes,
                2},
        BoxCase{MsgButtons::YesNoCancel, 2, SB::No, SB::Yes | SB::No | SB::Cancel, SB::No, 7},
        BoxCase{MsgButtons::RetryCancel, 1, SB::Retry, SB::Retry | SB::Cancel, SB::Retry, 4},
        BoxCase{MsgButtons::RetryCancel, 1, SB::NoButton, SB::Retry | SB::Cancel, SB::Retry, 2},
        BoxCase{MsgButtons::OKCancel, 2, SB::Ok, SB::Ok | SB::Cancel, SB::Cancel, 1},
        BoxCase{MsgButtons::AbortRetryIgnore, 3, SB::Ignore, SB::Abort | SB::Retry | SB::Ignore,
                SB::Ignore, 5}));

TEST(QtDialogsTest, IconsMapToTheirQtKinds) {
    EXPECT_EQ(IconFor(MsgIcon::None), QMessageBox::NoIcon);
    EXPECT_EQ(IconFor(MsgIcon::Critical), QMessageBox::Critical);
    EXPECT_EQ(IconFor(MsgIcon::Question), QMessageBox::Question);
    EXPECT_EQ(IconFor(MsgIcon::Exclamation), QMessageBox::Warning);
    EXPECT_EQ(IconFor(MsgIcon::Information), QMessageBox::Information);
}

TEST(QtDialogsTest, InputBoxGivesTheTypedTextAndEmptyOnCancel) {
    QtDialogs dialogs;
    for (bool accept : {true, false}) {
        QString prompt, title, shownDefault;
        // Runs inside InputBox's modal loop, so the strings captured by reference are filled by
        // the time InputBox returns.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            prompt = dialog->labelText();
            title = dialog->windowTitle();
            shownDefault = dialog->textValue();
            // Set after the default has been read, and on the cancel pass too, so the empty answer
            // there shows that typed text is dropped.
            dialog->setTextValue("1,200");
            accept ? dialog->accept() : dialog->reject();
        });
        const std::string answer = dialogs.InputBox(
            "Enter a name for the aircraft.\r\n\r\nThis name", "Adding an Aircraft", "B747-400");
        EXPECT_EQ(answer, accept ? "1,200" : "");
        EXPECT_EQ(prompt, "Enter a name for the aircraft.\n\nThis name");
        EXPECT_EQ(title, "Adding an Aircraft");
        EXPECT_EQ(shownDefault, "B747-400");
    }
}

// The classic form alternates description and pattern, split by bars. Each pair becomes
// "description (pattern)", pairs are joined by Qt's ";;", and semicolons between patterns become
// spaces. The pattern is added even if the description already shows one, hence the doubled
// "(*.Ext) (*.Ext)".
TEST(QtDialogsTest, ClassicFiltersBecomeQtFilters) {
    EXPECT_EQ(FilterFor("ext files|*.ext"), "ext files (*.ext)");
    EXPECT_EQ(FilterFor("Ext files (*.Ext)|*.Ext|All files (*.*)|*.*"),
              "Ext files (*.Ext) (*.Ext);;All files (*.*) (*.*)");
    EXPECT_EQ(FilterFor("Text|*.txt;*.csv"), "Text (*.txt *.csv)");
    EXPECT_EQ(FilterFor(""), "");
}

TEST(ClipboardTest, HoldsTextAndPictures) {
    Clipboard::SetText("line 1\r\nline 2");
    // Unlike the dialog texts, clipboard text keeps its CR LF.
    EXPECT_EQ(Clipboard::Text(), "line 1\r\nline 2");
    QImage picture(20, 10, QImage::Format_RGB32);
    picture.fill(QColor(255, 255, 192));
    Clipboard::SetImage(picture);
    EXPECT_EQ(Clipboard::Image().pixelColor(5, 5), QColor(255, 255, 192));
    Clipboard::Clear();
    EXPECT_EQ(Clipboard::Text(), "");
}

// Yields a microsecond apart read the clock only now and then; once they come slowly the clock
// is read at every one again, and the events still run once the interval has passed.
TEST(EventPumpTest, ReadsTheClockLessOftenWhileYieldsComeFast) {
    using namespace std::chrono;
    // Simulated time: the pump asks the lambda for the time, and it moves only when the test adds
    // to `now`. Each call of the lambda counts as one look at the clock.
    steady_clock::time_point now{};
    int looks = 0;
    WindowSystem system;
    EventPump pump(system, [&] {
        ++looks;
        return now;
    });
    int delivered = 0;
    pump.Yield();
    for (int i = 0; i < 10000; ++i) {
        now += microseconds(1);
        pump.Yield();
    }
    // 10000 / 32 is 312, so fewer than 312 of the 10001 yields may have read the clock.
    EXPECT_LT(looks, 10000 / 32);
    QTimer::singleShot(0, [&] { ++delivered; });
    // The interval passes in one jump, which the pump may not notice at the next yield if it is
    // still skipping looks. The loop therefore allows up to 100 yields, 2 ms apart, for the event
    // to arrive.
    now += EventPump::kInterval;
    // Restarting the count leaves out the looks made while yields came fast.
    looks = 0;
    for (int i = 0; i < 100 && delivered == 0; ++i) {
        now += milliseconds(2);
        pump.Yield();
    }
    EXPECT_EQ(delivered, 1);
    for (int i = 0; i < 10; ++i) {
        now += milliseconds(2);
        pump.Yield();
    }
    EXPECT_GE(looks, 10);  // slow yields: a look each
}

TEST(EventPumpTest, RunsEventsAtMostOnceAnIntervalAndNeverAfterStop) {
    using namespace std::chrono;
    steady_clock::time_point now{};
    WindowSystem system;
    EventPump pump(system, [&] { return now; });
    int delivered = 0;
    // Queues one zero timer, which adds to `delivered` only when some round of events runs it.
    const auto post = [&] { QTimer::singleShot(0, [&] { ++delivered; }); };

    post();
    pump.Yield();  // the first yield runs events
    EXPECT_EQ(delivered, 1);
    post();
    // One millisecond short of the interval nothing may run; the next step lands exactly on it and
    // must run the event, so the bound is inclusive.
    now += EventPump::kInterval - milliseconds(1);
    pump.Yield();
    EXPECT_EQ(delivered, 1);
    now += milliseconds(1);
    pump.Yield();
    EXPECT_EQ(delivered, 2);
    bool pumpingInside = false;
    QTimer::singleShot(0, [&] {
        ++delivered;
        pumpingInside = pump.Pumping();
    });
    // The clock has not moved since the last round, yet this call runs the event: ProcessNow does
    // not wait for the interval. Pumping() is sampled inside the event because it is true only
    // during the round.
    pump.ProcessNow();
    EXPECT_EQ(delivered, 3);
    EXPECT_TRUE(pumpingInside);
    EXPECT_FALSE(pump.Pumping());
    post();
    pump.Stop();
    now += seconds(1);
    pump.Yield();
    EXPECT_EQ(delivered, 3);
    // Runs the timer left queued after Stop while `delivered`, which it holds by reference, still
    // exists.
    QApplication::processEvents();
}

// On the system's clock a timer marks the interval: the first yield lets events run, the
// next ones not until kInterval has passed since that round began, then the first yield after
// it does; nothing after Stop.
TEST(EventPumpTest, OnTheSystemClockRunsEventsAtTheFirstYieldAfterTheInterval) {
    using namespace std::chrono;
    WindowSystem system;
    // Without a clock argument the pump uses the system's own timing, so this test has to allow
    // for real delays.
    EventPump pump(system);
    int delivered = 0;
    const auto post = [&] { QTimer::singleShot(0, [&] { ++delivered; }); };

    post();
    // Taken before the yield, so it is no later than the start of the first round. That makes the
    // lower bound at the end valid: a second round one interval after the first is at least one
    // interval after `first`.
    const auto first = steady_clock::now();
    pump.Yield();
    ASSERT_EQ(delivered, 1);
    post();
    pump.Yield();
    // A machine that stalled this thread for the whole interval may have let them run.
    if (steady_clock::now() - first < EventPump::kInterval) {
        EXPECT_EQ(delivered, 1);
    }
    // The ten-second limit makes a pump that never delivers fail the test instead of hanging it.
    while (delivered < 2 && steady_clock::now() - first < seconds(10)) {
        pump.Yield();
        std::this_thread::sleep_for(microseconds(200));
    }
    EXPECT_EQ(delivered, 2);
    EXPECT_GE(steady_clock::now() - first, EventPump::kInterval);

    pump.Stop();
    post();
    // Two intervals pass, so a pump that still worked would be due to run the event; only Stop
    // holds it back.
    std::this_thread::sleep_for(EventPump::kInterval * 2);
    pump.Yield();
    EXPECT_EQ(delivered, 2);
    QApplication::processEvents();
}

// Draws nothing and counts paint events, so the tests can tell a withheld paint from a delivered
// one.
class CountedPaints : public QWidget {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

// A pump on the system's clock and a small window shown and painted once.
struct PaintedWindow {
    PaintedWindow() {
        widget.resize(40, 30);
        widget.show();
        // Goes straight to Qt and not through the pump, so the first paint does not count as one
        // of the pump's frames.
        QApplication::processEvents();
        // Tests compare against this baseline, so they do not depend on how many paints showing
        // the window took.
        shown = widget.paints;
    }
    // Members are built in the order declared, and `pump` takes `system`, so `system` has to come
    // first.
    WindowSystem system;
    EventPump pump{system};
    CountedPaints widget;
    int shown = 0;
};

// From the rounds of a run a window is painted at most once per kFrameInterval: a change in a
// round that comes sooner is painted at the next frame round, or as soon as the event loop
// waits for the user once the rounds have ended.
TEST(EventPumpTest, PaintsComeAtMostOncePerFrameInterval) {
    using namespace std::chrono;
    PaintedWindow window;
    EventPump& pump = window.pump;
    CountedPaints& widget = window.widget;
    const int shown = window.shown;

    // `before` and `afterFrame` bracket the frame round. Measuring from `before` makes the check
    // for a stalled machine strict; sleeping from `afterFrame` ensures that a whole interval has
    // passed since the frame.
    auto before = steady_clock::now();
    pump.ProcessNow();  // a frame round: the last frame was never
    const auto afterFrame = steady_clock::now();
    // update() only asks for a paint; the round that follows comes too soon after the frame and
    // must hold it back.
    widget.update();
    pump.ProcessNow();
    // A machine that stalled this thread for the whole interval may have painted it.
    if (steady_clock::now() - before < EventPump::kFrameInterval) {
        EXPECT_EQ(widget.paints, shown);
    }
    std::this_thread::sleep_until(afterFrame + EventPump::kFrameInterval + milliseconds(1));
    before = steady_clock::now();
    pump.ProcessNow();
    // The withheld paint was kept, not lost: the update asked for before the sleep shows up now,
    // once.
    EXPECT_EQ(widget.paints, shown + 1);

    widget.update();
    pump.ProcessNow();
    if (steady_clock::now() - before < EventPump::kFrameInterval) {
        EXPECT_EQ(widget.paints, shown + 1);
    }
    // The event loop waiting for the user paints it at once, not a frame later.
    QEventLoop loop;
    // A quarter of the interval ends before the next frame is due, so a paint seen here comes from
    // the loop's waiting.
    QTimer::singleShot(EventPump::kFrameInterval / 4, &loop, &QEventLoop::quit);
    loop.exec();
    if (steady_clock::now() - before < EventPump::kFrameInterval) {
        EXPECT_EQ(widget.paints, shown + 2);
    }
    // Three more intervals leave time for a late paint on a slow machine, and would expose a
    // held-back update being painted a second time.
    QTimer::singleShot(3 * EventPump::kFrameInterval, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_EQ(widget.paints, shown + 2);
}

// A loop that waits for the user within a round that holds paints back, a message box's say,
// is painted as it waits.
TEST(EventPumpTest, ALoopWaitingWithinARoundIsPainted) {
    using namespace std::chrono;
    PaintedWindow window;
    EventPump& pump = window.pump;
    CountedPaints& widget = window.widget;
    const int shown = window.shown;

    const auto before = steady_clock::now();
    pump.ProcessNow();  // a frame round
    // Stays -1 if the timer's lambda never runs, which no paint count can equal.
    int paintsInLoop = -1;
    // Queued so that the next ProcessNow runs it, which nests the box's loop inside a round that
    // is withholding paints.
    QTimer::singleShot(0, [&] {
        QEventLoop box;
        widget.update();  // the box's own look, asked for as it shows
        QTimer::singleShot(EventPump::kFrameInterval / 4, &box, &QEventLoop::quit);
        box.exec();
        paintsInLoop = widget.paints;
    });
    pump.ProcessNow();  // holds paints back, and runs the box's loop
    if (steady_clock::now() - before < EventPump::kFrameInterval) {
        EXPECT_EQ(paintsInLoop, shown + 1);
    }
    // Checked even on a stalled machine: whenever the paint came, there must be exactly one.
    EXPECT_EQ(widget.paints, shown + 1);
}

// Answers lookups from lists the test fills and records requests instead of carrying them out, so
// no viewer or browser is started.
class FakeDesktop : public HelpDesktop {
public:
    bool FileExists(const std::string& path) const override {
        return std::find(files.begin(), files.end(), path) != files.end();
    }
    // An empty string means not found; "kchmviewer" in the list gives "/usr/bin/kchmviewer".
    std::string FindProgram(const std::string& name) const override {
        return std::find(programs.begin(), programs.end(), name) != programs.end()
                   ? "/usr/bin/" + name
                   : "";
    }
    bool StartViewer(const std::string& program, const std::string& file) override {
        started.push_back(program + " " + file);
        // Stays set until CloseViewers, so a later ViewerRunning reports the viewer as still open.
        running = true;
        return true;
    }
    bool ViewerRunning() const override { return running; }
    void CloseViewers() override {
        running = false;
        ++closes;
    }
    bool OpenInBrowser(const std::string& file) override {
        // Recorded even when browserWorks is false, so the list holds attempts, not successes.
        browsed.push_back(file);
        return browserWorks;
    }

    std::vector<std::string> files, programs, started, browsed;
    bool running = false, browserWorks = true;
    int closes = 0;
};

TEST(HelpTest, HelpFileOpensInAViewerThatClosesAtExit) {
    FakeDesktop desktop;
    desktop.files = {"/opt/torvel/TORVEL.chm", "/opt/torvel/TORVEL.html"};
    // Both viewers can be found, but only kchmviewer is expected to start.
    desktop.programs = {"kchmviewer", "chmsee"};
    testing::ScriptedDialogs dialogs;
    HelpSystem help(desktop, dialogs);
    help.Initialize();
    help.DisplayTopic("/opt/torvel/TORVEL.chm");
    help.DisplayTopic("/opt/torvel/TORVEL.chm");  // the viewer is already open
    EXPECT_EQ(desktop.started,
              std::vector<std::string>{"/usr/bin/kchmviewer /opt/torvel/TORVEL.chm"});
    EXPECT_TRUE(desktop.browsed.empty());
    help.CloseAll();
    help.Uninitialize();
    EXPECT_FALSE(desktop.running);
    EXPECT_TRUE(dialogs.shown.empty());
}

// No programs are listed, so FindProgram comes back empty and the guide must open whether or not
// the .chm file exists.
TEST(HelpTest, WithoutAViewerTheHtmlGuideOpensInTheBrowser) {
    for (bool chmThere : {true, false}) {
        FakeDesktop desktop;
        desktop.files = {"/opt/torvel/TORVEL.html"};
        if (chmThere) desktop.files.push_back("/opt/torvel/TORVEL.chm");
        testing::ScriptedDialogs dialogs;
        HelpSystem help(desktop, dialogs);
        help.DisplayTopic("/opt/torvel/TORVEL.chm");
        EXPECT_EQ(desktop.browsed, std::vector<std::string>{"/opt/torvel/TORVEL.html"});
        EXPECT_TRUE(dialogs.shown.empty());
    }
}

TEST(HelpTest, UserIsToldWhenNeitherCanBeShown) {
    // Covers both ways to fail: the guide is missing, or it is there but the browser cannot open
    // it. The message is the same and names both paths.
    for (bool guideThere : {true, false}) {
        FakeDesktop desktop;
        if (guideThere) desktop.files = {"/opt/torvel/TORVEL.html"};
        desktop.browserWorks = false;
        testing::ScriptedDialogs dialogs;
        dialogs.ExpectMessages(1);
        HelpSystem help(desktop, dialogs);
        help.DisplayTopic("/opt/torvel/TORVEL.chm");
        // An ASSERT, because the lines below index the first message and must not run on an empty
        // list.
        ASSERT_EQ(dialogs.Messages().size(), 1u);
        EXPECT_EQ(dialogs.Messages()[0].title, "Help");
        EXPECT_EQ(dialogs.Messages()[0].text,
                  "The help cannot be shown.\r\n\r\nNeither the help file\r\n"
                  "/opt/torvel/TORVEL.chm\r\nnor the guide\r\n/opt/torvel/TORVEL.html\r\n"
                  "could be opened on this computer.");
    }
}

TEST(HelpTest, GuideSitsBesideTheHelpFile) {
    EXPECT_EQ(HtmlGuidePath("/opt/torvel/TORVEL.chm"), "/opt/torvel/TORVEL.html");
    // The dot in the folder name "tor.vel" is not taken for an extension; with none on the file
    // name, ".html" is appended.
    EXPECT_EQ(HtmlGuidePath("/opt/tor.vel/TORVEL"), "/opt/tor.vel/TORVEL.html");
}

TEST(HelpTest, BuildPlacesTheGuideInTheProgramFolder) {
    // TORVEL_BUILD_DIR has to be a string literal set by the build, as it is joined to the path at
    // compile time. The test needs the guide already in place there.
    QFile guide(QStringLiteral(TORVEL_BUILD_DIR "/bin/TORVEL.html"));
    ASSERT_TRUE(guide.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(guide.readAll());
    for (const char* part : {"<title>TORVEL 3.0 - a short guide</title>", "Computational modes",
                             "The detail window", "TORVELaircraft.Ext"}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part;
    }
}

TEST(SystemInfoTest, ProcessorTypeFollowsTheArchitecture) {
    struct Case {
        const char* machine;
        int family;
        std::int64_t type;
    };
    // Family 0 means unknown and leaves the machine name to decide: i686 then gives 586, i386
    // gives 386. A known family 6 on i686 also gives 586, and aarch64 gives 0.
    for (const Case& c : {Case{"x86_64", 6, 8664}, Case{"i686", 6, 586}, Case{"i586", 5, 586},
                          Case{"i486", 4, 486}, Case{"i386", 3, 386}, Case{"i386", 0, 386},
                          Case{"i686", 0, 586}, Case{"ia64", 0, 2200}, Case{"aarch64", 0, 0}}) {
        EXPECT_EQ(ProcessorTypeFor(c.machine, c.family), c.type) << c.machine;
    }
    EXPECT_EQ(CpuFamilyFrom("processor\t: 0\nvendor_id\t: GenuineIntel\ncpu family\t: 6\n"), 6);
    // Without a "cpu family" line the result is 0, the unknown family of the cases above.
    EXPECT_EQ(CpuFamilyFrom("processor\t: 0\n"), 0);
}

// MemAvailable is preferred to MemFree, 9876543 over 1204000, and MemFree serves when it is
// absent. The first total is about 16.7 billion bytes, too large for 32 bits, but fits when kept
// in kilobytes.
TEST(SystemInfoTest, MemoryIsReadInKilobytesWithoutOverflow) {
    const PhysicalMemory big = MemoryFromMemInfo(
        "MemTotal:       16318412 kB\nMemFree:         1204000 kB\nMemAvailable:    9876543 kB\n");
    EXPECT_EQ(big.TotalKB, 16318412);
    EXPECT_EQ(big.AvailableKB, 9876543);
    const PhysicalMemory old = MemoryFromMemInfo("MemTotal: 1048576 kB\nMemFree: 64 kB\n");
    EXPECT_EQ(old.TotalKB, 1048576);
    EXPECT_EQ(old.AvailableKB, 64);
    // Reads the machine running the test, so only relations that hold on any machine can be
    // checked.
    const PhysicalMemory here = MemoryStatus();
    EXPECT_GT(here.TotalKB, 0);
    EXPECT_LE(here.AvailableKB, here.TotalKB);
}

}  // namespace
}  // namespace torvel
