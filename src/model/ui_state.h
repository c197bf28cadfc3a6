// Program-wide values of the windows and start-up (list selection, grid rows, layout).
#pragma once

namespace torvel {

struct UiState {};

}  // namespace torvel
