// Pictures of the windows for people to look at, saved under the build folder
// (build/screenshots/).
#pragma once

#include <QDir>
#include <QPixmap>
#include <QString>
#include <QWidget>

namespace torvel::testing {

// Saves what the widget shows as build/screenshots/<name>.png; true when written.
inline bool SaveScreenshot(QWidget* widget, const QString& name) {
    const QString folder = QStringLiteral(TORVEL_BUILD_DIR "/screenshots");
    QDir().mkpath(folder);
    return widget->grab().save(folder + "/" + name + ".png");
}

}  // namespace torvel::testing
