// The program's entry point: the Qt application and the main window.
#include <QApplication>
#include <QDir>
#include <QScreen>

#include "model/program_state.h"
#include "ui/main_window.h"
#include "ui/qt/qt_dialogs.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("TORVEL");
    QApplication::setApplicationDisplayName("TORVEL");

    auto state = std::make_unique<torvel::ProgramState>();
    torvel::QtDialogs dialogs;
    torvel::frmGear gear(*state, dialogs);
    gear.SetEndProgram([] { QCoreApplication::exit(0); });

    // Until the full start-up sequence: ACN mode, English units, the grids laid out, the
    // window at its design size in the middle of the screen.
    state->ComputationModes.ACNMode = true;
    state->ComputationModes.TirePressureInput = true;
    gear.chkUnitsConversion_Click();
    const QString folder = QCoreApplication::applicationDirPath() + "/";
    QDir::setCurrent(folder);
    state->Ui.HelpFilePath = (folder + "TORVEL.chm").toStdString();
    gear.window.SetCaption(state->Ui.TitlePrefix);
    state->Ui.ScreenScale = 1.0;
    gear.RecordMainWindowLayout();
    gear.SetUpParmsAndOutputGrids();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        gear.window.SetLeft(torvel::PixelsToTwipsX(area.x()) +
                            (torvel::PixelsToTwipsX(area.width()) - gear.window.Width()) / 2);
        gear.window.SetTop(torvel::PixelsToTwipsY(area.y()) +
                           (torvel::PixelsToTwipsY(area.height()) - gear.window.Height()) / 2);
    }
    state->Ui.MainWindowReady = true;
    gear.window.Show();
    return QApplication::exec();
}
