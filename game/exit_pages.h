#pragma once

#include "platform/machine.h"

namespace flipdom {

// The two pages of notices that end every run: first page, a key, second page, a key, then
// the screen is cleared and the program ends.
void showExitPages(platform::Machine& pc);

} // namespace flipdom
