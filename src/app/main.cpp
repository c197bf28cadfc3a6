// The program's entry point: the Qt application, the windows, the start-up, the event loop.
#include <QApplication>
#include <QScreen>

#include <cstdio>
#include <cstdlib>

#include "evaluation/dispatch.h"
#include "model/program_state.h"
#include "ui/main_window.h"
#include "ui/qt/qt_dialogs.h"
#include "ui/startup.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("TORVEL");
    QApplication::setApplicationDisplayName("TORVEL");

    auto state = std::make_unique<torvel::ProgramState>();
    torvel::QtDialogs dialogs;
    torvel::frmGear gear(*state, dialogs);
    torvel::ConnectEvaluationCommands(gear, *state, dialogs);
    // Closed from a yield point, the program ends at once instead of finishing the command
    // that yielded; otherwise the event loop ends.
    gear.SetEndProgram([&gear] {
        if (gear.Pump().Pumping()) {
            std::fflush(nullptr);
            std::_Exit(0);
        }
        QCoreApplication::exit(0);
    });

    torvel::StartupPlace place;
    place.programFolder = QCoreApplication::applicationDirPath().toStdString() + "/";
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        place.screenWidthPixels = screen->geometry().width();
        place.screenHeightPixels = screen->geometry().height();
    }
    torvel::Main(*state, gear, gear.frmACN, place);
    return QApplication::exec();
}
