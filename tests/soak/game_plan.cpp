#include "game_plan.h"

#include <algorithm>

#include "board/board.h"

namespace soak {

GamePlan drawPlan(Dice& dice, int maxDepth, bool settingsScreen) {
    GamePlan plan;
    plan.humanColour = dice.chance(0.5) ? flipdom::Side::Black : flipdom::Side::White;
    plan.level = static_cast<Level>(dice.below(3));
    if (plan.level == Level::Master) {
        plan.depth = dice.between(2, settingsScreen ? std::min(maxDepth, 6) : maxDepth);
        plan.thoughts = dice.chance(0.5);
    }
    plan.setUp = dice.chance(0.25);
    return plan;
}

// The words are few: the two lower levels, and Master at each depth with or without thoughts.
std::optional<GamePlan> planFromWord(const std::string& word) {
    if (word == "novice") return GamePlan{.level = Level::Novice};
    if (word == "intermediate") return GamePlan{.level = Level::Intermediate};
    for (int depth = 2; depth <= 9; ++depth) {
        const std::string master = "master-" + std::to_string(depth);
        if (word == master) return GamePlan{.level = Level::Master, .depth = depth};
        if (word == master + "-thoughts")
            return GamePlan{.level = Level::Master, .depth = depth, .thoughts = true};
    }
    return std::nullopt;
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
