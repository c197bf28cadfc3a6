// The computational modes: the option indices of the mode panel and the flags each sets.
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
    bool ACNMode, PCNMode, StressMode, IntStressMode, EdgeStressMode, MGWMode;
};

inline constexpr std::array<ModeFlags, kModeCount> kModeTable = {{
    {true, false, false, false, false, false},   // ACN
    {false, false, false, false, false, false},  // Thickness
    {false, true, false, false, false, false},   // PCN
    {false, false, false, false, false, true},   // MGW
    {false, false, true, true, false, false},    // Int. Stress
    {false, false, true, false, true, false},    // Edge Stress
    {false, false, false, false, false, false},  // Life
}};

// Sets the six flags of the mode with this option index (0 to 6).
void SetModeFlags(ComputationModesRecord& modes, int index);

}  // namespace torvel
