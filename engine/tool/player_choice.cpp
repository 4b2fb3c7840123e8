#include "engine/tool/player_choice.h"

#include "engine/fast/player.h"
#include "engine/reference_player.h"

namespace flipdom::tool {

std::unique_ptr<Player> chosenPlayer(const Arguments& args) {
    if (args.has("--reference")) return std::make_unique<ReferencePlayer>();
    return std::make_unique<fast::FastPlayer>();
}

} // namespace flipdom::tool
