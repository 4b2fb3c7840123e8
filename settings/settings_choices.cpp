#include "settings/settings_choices.h"

#include "board/board.h"
#include "settings/settings_items.h"

namespace flipdom {
namespace {

constexpr int FirstDepth = 2; // the depth of FirstDepthItem

} // namespace

// The rules in their order; only the value 1 is a mark, as on the screen.
void deriveGameSettings(const SettingsValues& values, GameSettings& settings) {
    auto marked = [&values](int item) { return isMarked(values, item); };
    settings.showThoughts = false;
    if (marked(BlackItem)) settings.chosenColour = Side::Black;
    if (marked(WhiteItem)) settings.chosenColour = Side::White;
    if (marked(NoviceItem)) applyLevel(settings, Level::Novice);
    if (marked(IntermediateItem)) applyLevel(settings, Level::Intermediate);
    if (marked(MasterItem)) {
        int16_t depth = settings.chosenDepth;
        for (int item = FirstDepthItem; item <= LastDepthItem; ++item)
            if (marked(item)) depth = static_cast<int16_t>(FirstDepth + item - FirstDepthItem);
        applyLevel(settings, Level::Master, depth);
    }
    if (marked(ThoughtsItem)) settings.showThoughts = true;
    settings.setUpRequested = marked(SetUpItem);
}

} // namespace flipdom
