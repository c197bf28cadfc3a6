// The program's entry point: the Qt application and the start-up sequence.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle("TORVEL 3.0, Jan. 20, 2011 - ");
    window.resize(800, 600);
    window.show();
    return QApplication::exec();
}
