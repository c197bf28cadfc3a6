// The names the program gives the Qt application.
#pragma once

namespace torvel {

// Names the application "TORVEL" and gives it an empty display name: the window system
// appends a display name to every window title (" — TORVEL") and puts the application's name
// in an empty one, while the titles must be the program's texts alone.
void SetApplicationNames();

}  // namespace torvel
