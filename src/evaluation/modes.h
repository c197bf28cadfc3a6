// The computational modes: the flags each option of the mode panel sets (the mode handler
// itself and the switch between the two mode panels are procedures of the main window).
#pragma once

#include <array>

#include "model/records.h"

namespace torvel {

inline constexpr int kModeACN = 0;
inline constexpr int kModeThickness = 1;
inline constexpr int kModePCN = 2;
inline constexpr int kModeMGW = 3;
inline constexpr int kModeIntStress = 4;
inline constexpr int kModeEdgeStress = 5;
inline constexpr int kModeLife = 6;
inline constexpr int kModeCount = 7;

// One row of the mode table; Life has no flag of its own.
struct ModeFlags {
    bool ACNMode, PCNMode, StressMode, IntStressMode, MGWMode;
};

inline constexpr std::array<ModeFlags, kModeCount> kModeTable = {{
    {true, false, false, false, false},   // ACN
    {false, false, false, false, false},  // Thickness
    {false, true, false, false, false},   // PCN
    {false, false, false, false, true},   // MGW
    {false, false, true, true, false},    // Int. Stress
    {false, false, true, false, false},   // Edge Stress
    {false, false, false, false, false},  // Life
}};

// Sets the five flags of the mode with this option index (0 to 6).
void SetModeFlags(ComputationModesRecord& modes, int index);

}  // namespace torvel
