#pragma once

#include "engine/player.h"
#include "engine/tool/arguments.h"

namespace flipdom::tool {

// The player a command answers with: the fast one, or the reference with --reference.
Player chosenPlayer(const Arguments& args);

} // namespace flipdom::tool
