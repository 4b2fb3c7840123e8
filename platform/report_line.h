#pragma once
// The program's one-line reports to the user: on standard error, and to whoever listens (the
// window shows them on screen). Every backend reports through it, so it lives with the PC.

#include <functional>
#include <string>

namespace platform {

// One line on standard error after the program's name ("flipdom: ..."); none for an empty one.
void reportLine(const std::string& message);

// While set, each line reported is handed to `listener` as well (a window shows it on screen);
// an empty function ends that.
void setReportListener(std::function<void(const std::string&)> listener);

} // namespace platform
