#include "memory_use.h"

#include <fstream>
#include <string>

namespace soak {
namespace {

// A "Name:   1234 kB" line of a /proc file of the process.
long procKb(const char* file, const std::string& name) {
    std::ifstream status(file);
    for (std::string line; std::getline(status, line);)
        if (line.rfind(name + ":", 0) == 0) return std::stol(line.substr(name.size() + 1));
    return -1;
}

} // namespace

// The kernel's high-water mark; its counters lag by a few hundred kilobytes.
long peakResidentKb() {
    return procKb("/proc/self/status", "VmHWM");
}

// Summed over the mappings, exact at the moment of reading.
long currentResidentKb() {
    return procKb("/proc/self/smaps_rollup", "Rss");
}

} // namespace soak
