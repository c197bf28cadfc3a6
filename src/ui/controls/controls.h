// The control layer: the controls the windows are built from, on Qt widgets, with places in
// twips and the classic event semantics (a handler runs once for a change, by code or by the
// user; a frame takes its controls with it when it is made unusable).
#pragma once

#include "ui/controls/check_box.h"
#include "ui/controls/colours.h"
#include "ui/controls/command_button.h"
#include "ui/controls/control.h"
#include "ui/controls/fonts.h"
#include "ui/controls/frame.h"
#include "ui/controls/grid.h"
#include "ui/controls/label.h"
#include "ui/controls/list_box.h"
#include "ui/controls/option_group.h"
#include "ui/controls/text_box.h"
#include "ui/controls/twips.h"
#include "ui/controls/window.h"
