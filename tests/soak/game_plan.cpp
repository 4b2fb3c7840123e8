#include "game_plan.h"

#include <algorithm>

#include "board/board.h"

namespace soak {

GamePlan drawPlan(Dice& dice, int maxDepth, bool settingsScreen) {
    GamePlan plan;
    plan.humanColour = dice.chance(0.5) ? flipdom::Black : flipdom::White;
    plan.level = static_cast<Level>(dice.below(3));
    if (plan.level == Level::Master) {
        plan.depth = dice.between(2, settingsScreen ? std::min(maxDepth, 6) : maxDepth);
        // At depth 9 the solver's notice box ends on text row 24, and the bare line end the
        // solver prints after it then scrolls the whole screen, board included, by one text
        // row: a board the soak cannot read. That pair is left out.
        plan.thoughts = plan.depth < 9 && dice.chance(0.5);
    }
    plan.setUp = dice.chance(0.25);
    return plan;
}

std::string_view levelWord(Level level) {
    switch (level) {
    case Level::Novice: return "NOVICE";
    case Level::Intermediate: return "ADVANCED";
    case Level::Master: break;
    }
    return "MASTER";
}

} // namespace soak
