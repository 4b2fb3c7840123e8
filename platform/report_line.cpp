#include "platform/report_line.h"

#include <cstdio>
#include <utility>

namespace platform {
namespace {

std::function<void(const std::string&)>& reportListener() {
    static std::function<void(const std::string&)> listener;
    return listener;
}

} // namespace

void reportLine(const std::string& message) {
    if (message.empty()) return;
    std::fprintf(stderr, "flipdom: %s\n", message.c_str());
    if (reportListener()) reportListener()(message);
}

void setReportListener(std::function<void(const std::string&)> listener) {
    reportListener() = std::move(listener);
}

} // namespace platform
