#include "memory_use.h"

#include <fstream>
#include <string>

namespace soak {
namespace {

// A "Name:   1234 kB" line of /proc/self/status.
long statusKb(const std::string& name) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(name + ":", 0) == 0) return std::stol(line.substr(name.size() + 1));
    return -1;
}

} // namespace

long peakResidentKb() {
    return statusKb("VmHWM");
}

long currentResidentKb() {
    return statusKb("VmRSS");
}

} // namespace soak
