// Processor type and physical memory of the computer, for the About box. The processor type
// is the classic number (386, 486, 586 for the Pentium and later 32-bit x86, 2200 for IA-64,
// 8664 for x86-64; 0 when the architecture has none). Memory is in kilobytes, 64-bit, so that
// 2 GB or more shows correctly.
#pragma once

#include <cstdint>
#include <string>

namespace torvel {

struct PhysicalMemory {
    std::int64_t TotalKB = 0;
    std::int64_t AvailableKB = 0;
};

// machine: the kernel's architecture name ("x86_64", "i686", ...); cpuFamily: the "cpu family"
// of /proc/cpuinfo, 0 when unknown.
std::int64_t ProcessorTypeFor(const std::string& machine, int cpuFamily);
// The "cpu family" line of a /proc/cpuinfo text, 0 when there is none.
int CpuFamilyFrom(const std::string& cpuinfo);
// MemTotal and MemAvailable (MemFree where the kernel has no MemAvailable) of a /proc/meminfo
// text, in kilobytes; 0 for a missing line.
PhysicalMemory MemoryFromMemInfo(const std::string& meminfo);

// Of this computer.
std::int64_t ProcessorType();
PhysicalMemory MemoryStatus();

}  // namespace torvel
