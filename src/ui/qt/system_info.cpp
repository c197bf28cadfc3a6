/*
 * Finds the processor number and the memory figures by reading files under /proc as text and
 * picking out single "name: number" lines. The parsing works on text passed in, so it can run
 * without the real files; ProcessorType and MemoryStatus at the end supply the text of the running
 * system. A file that cannot be read and a line that is not there end the same way, as -1 from
 * FieldValue, which the callers turn into 0 or into a second source.
 */
#include "ui/qt/system_info.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

namespace torvel {

namespace {

std::string ReadAll(const char* path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The number after "name:" on the line that starts with name; -1 when there is none.
std::int64_t FieldValue(const std::string& text, const std::string& name) {
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.compare(0, name.size(), name) != 0) continue;
        const std::size_t colon = line.find(':', name.size());
        if (colon == std::string::npos) continue;
        const std::string rest = line.substr(name.size(), colon - name.size());
        if (rest.find_first_not_of(" \t") != std::string::npos) continue;  // a longer name
        try {
            // stoll skips the blanks and stops at the unit, so "MemTotal:  16384 kB" gives 16384.
            // Text without digits and a number out of range both throw, and both end as -1.
            return std::stoll(line.substr(colon + 1));
        } catch (const std::exception&) {
            return -1;
        }
    }
    return -1;
}

}  // namespace

std::int64_t ProcessorTypeFor(const std::string& machine, int cpuFamily) {
    if (machine == "x86_64" || machine == "amd64") return 8664;
    if (machine == "ia64") return 2200;
    const bool x86 = machine.size() == 4 && machine[0] == 'i' && machine.compare(2, 2, "86") == 0;
    if (!x86) return 0;
    if (cpuFamily >= 5) return 586;
    if (cpuFamily == 4) return 486;
    if (cpuFamily == 3) return 386;
    // Without a family the name tells the oldest processor it runs on.
    const int generation = machine[1] - '0';
    // i386 gives 386 + 0, i486 gives 386 + 100, and i586 or i686 stop at 586.
    return generation >= 5 ? 586 : 386 + 100 * (generation - 3);
}

int CpuFamilyFrom(const std::string& cpuinfo) {
    const std::int64_t family = FieldValue(cpuinfo, "cpu family");
    return family > 0 ? static_cast<int>(family) : 0;
}

PhysicalMemory MemoryFromMemInfo(const std::string& meminfo) {
    PhysicalMemory memory;
    memory.TotalKB = std::max<std::int64_t>(0, FieldValue(meminfo, "MemTotal"));
    std::int64_t available = FieldValue(meminfo, "MemAvailable");
    // A negative result means no usable line; a real 0 is kept.
    if (available < 0) available = FieldValue(meminfo, "MemFree");
    memory.AvailableKB = std::max<std::int64_t>(0, available);
    return memory;
}

std::int64_t ProcessorType() {
    utsname names{};
    if (uname(&names) != 0) return 0;
    return ProcessorTypeFor(names.machine, CpuFamilyFrom(ReadAll("/proc/cpuinfo")));
}

PhysicalMemory MemoryStatus() {
    PhysicalMemory memory = MemoryFromMemInfo(ReadAll("/proc/meminfo"));
    if (memory.TotalKB == 0) {
        const long pageKB = sysconf(_SC_PAGESIZE) / 1024;
        // Widened before the multiplication, since the product can pass the range of a 32-bit
        // long. With 4096-byte pages pageKB is 4.
        memory.TotalKB = static_cast<std::int64_t>(sysconf(_SC_PHYS_PAGES)) * pageKB;
        memory.AvailableKB = static_cast<std::int64_t>(sysconf(_SC_AVPHYS_PAGES)) * pageKB;
    }
    return memory;
}

}  // namespace torvel
