// A file of the window layer that includes only layers below it and its own.
#include "engine/upward.h"
#include "ui/main_window.h"
