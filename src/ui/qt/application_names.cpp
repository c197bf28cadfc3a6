/*
 * Sets both names through Qt's static setters, which take no application object.
 */
#include "ui/qt/application_names.h"

#include <QGuiApplication>

namespace torvel {

void SetApplicationNames() {
    QGuiApplication::setApplicationName(QStringLiteral("TORVEL"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral(""));
}

}  // namespace torvel
