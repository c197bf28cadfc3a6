// A header of the engine layer that reaches up into the library layer: the layer check must
// refuse it.
#pragma once

#include "library/aircraft_library.h"
#include "model/program_state.h"
