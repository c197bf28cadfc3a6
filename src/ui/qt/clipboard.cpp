/*
 * Forwards each call to Qt's application-wide clipboard, so a QGuiApplication must exist; setting
 * text or a picture replaces the earlier content, and reading a kind that is absent gives an empty
 * result.
 */
#include "ui/qt/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace torvel {

void Clipboard::Clear() {
    QGuiApplication::clipboard()->clear();
}

void Clipboard::SetText(const std::string& text) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

void Clipboard::SetImage(const QImage& image) {
    QGuiApplication::clipboard()->setImage(image);
}

std::string Clipboard::Text() {
    return QGuiApplication::clipboard()->text().toStdString();
}

QImage Clipboard::Image() {
    return QGuiApplication::clipboard()->image();
}

}  // namespace torvel
