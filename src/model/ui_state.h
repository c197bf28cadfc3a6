// Program-wide values of the windows and start-up (list selection, grid rows, layout).
#pragma once

namespace torvel {

struct UiState {
    // The footprint picture leaves out the ACN graph (a double click on it toggles this).
    bool HideACNGraph = false;
};

}  // namespace torvel
