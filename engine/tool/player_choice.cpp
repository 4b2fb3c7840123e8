#include "engine/tool/player_choice.h"

#include "engine/fast/player.h"
#include "engine/reference_player.h"

namespace flipdom::tool {

Player chosenPlayer(const Arguments& args) {
    return args.has("--reference") ? referencePlayer() : fast::fastPlayer();
}

} // namespace flipdom::tool
