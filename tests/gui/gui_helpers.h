// What a user does to a widget, as the window system would deliver it: mouse clicks and typed
// keys, sent as real Qt events.
#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

namespace torvel::testing {

inline void MousePress(QWidget* widget, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), button, button,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
}

inline void MouseRelease(QWidget* widget, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    QMouseEvent release(QEvent::MouseButtonRelease, at, widget->mapToGlobal(at), button,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

inline void MouseClick(QWidget* widget, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    MousePress(widget, at, button);
    MouseRelease(widget, at, button);
}

inline void MouseClick(QWidget* widget) {
    MouseClick(widget, widget->rect().center());
}

// A key press and release as typed, through the application so that event filters see it.
inline void TypeKey(QWidget* widget, int key, const QString& text,
                    Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(widget, &release);
}

}  // namespace torvel::testing
