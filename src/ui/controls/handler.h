// Where every event handler runs: the control layer runs each handler of a control or window
// through RunHandler, whether the user's action or code started it.
#pragma once

#include <QWidget>

#include <functional>

namespace torvel {

// Runs a handler of the control or window that widget belongs to. A run-time error that no
// procedure inside the handler caught ends with the handler: the window reports it (see
// Window::OnUnhandledError) and the program goes on, so no error leaves a handler or crosses
// Qt's event loop. False when the handler ended on an error.
bool RunHandler(QWidget* widget, const std::function<void()>& handler);

}  // namespace torvel
