// The GUI tests run the real windows headless, at 96 DPI, so text widths and pixel positions
// are the same on every machine, with the application named as the program names it.
#include <QApplication>

#include <gtest/gtest.h>

#include "ui/qt/application_names.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication::setAttribute(Qt::AA_Use96Dpi);
    QApplication app(argc, argv);
    torvel::SetApplicationNames();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
