#pragma once

#include <memory>

#include "engine/player.h"
#include "engine/tool/arguments.h"

namespace flipdom::tool {

// The player a command answers with: the fast one, or the reference with --reference. Made
// with its memory set up, so that a command times only the answer.
std::unique_ptr<Player> chosenPlayer(const Arguments& args);

} // namespace flipdom::tool
