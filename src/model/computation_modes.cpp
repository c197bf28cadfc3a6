/*
 * Switches the computational mode by copying one row of kModeTable over all six flags, so none
 * stays set from the mode before.
 */
#include "model/computation_modes.h"

#include "support/runtime_error.h"

namespace torvel {

void SetModeFlags(ComputationModesRecord& modes, int index) {
    // Checked before any flag is assigned; 7 is already out of range.
    if (index < 0 || index >= kModeCount) RaiseError(kErrSubscript);
    const ModeFlags& row = kModeTable[static_cast<std::size_t>(index)];
    modes.ACNMode = row.ACNMode;
    modes.PCNMode = row.PCNMode;
    modes.StressMode = row.StressMode;
    modes.MGWMode = row.MGWMode;
    modes.IntStressMode = row.IntStressMode;
    modes.EdgeStressMode = row.EdgeStressMode;
}

}  // namespace torvel
