#include "settings_screen_keys.h"

#include <array>
#include <deque>
#include <optional>
#include <vector>

#include "board/board.h"
#include "settings/settings_menu.h"
#include "soak_machine.h"

namespace soak {
namespace {

using flipdom::Arrow;
using flipdom::SettingsValues;

constexpr int StartItem = 8;

// Enter on an item, as the screen's table of choices has it: the item is marked and the rest
// of its group cleared; Master brings depth 2 and thoughts off, the lower levels clear the
// depths and the thoughts.
void choose(SettingsValues& values, int item) {
    auto set = [&](int first, int last, int16_t value) {
        for (int i = first; i <= last; ++i) values[i - 1] = value;
    };
    switch (item) {
    case 1:
    case 2:
    case 3: set(1, 3, 0), set(9, 15, 0); break;
    case 4:
    case 5: set(4, 5, 0); break;
    case 6:
    case 7: set(6, 7, 0); break;
    case 14:
    case 15: set(14, 15, 0); break;
    default: set(9, 13, 0); break;
    }
    values[item - 1] = 1;
    if (item == 3) values[9 - 1] = 1, values[15 - 1] = 1;
}

// The shortest run of arrows that takes the bar from `from` to `to`, if any.
std::optional<std::vector<Arrow>> route(int from, int to, const SettingsValues& values) {
    constexpr std::array<Arrow, 4> arrows{Arrow::Up, Arrow::Down, Arrow::Left, Arrow::Right};
    std::array<std::optional<std::vector<Arrow>>, 16> found;
    found[from] = std::vector<Arrow>{};
    std::deque<int> queue{from};
    while (!queue.empty()) {
        const int item = queue.front();
        queue.pop_front();
        if (item == to) return found[item];
        for (Arrow arrow : arrows) {
            const std::optional<int> target = flipdom::barTarget(item, arrow, values);
            if (!target || found[*target]) continue;
            found[*target] = *found[item];
            found[*target]->push_back(arrow);
            queue.push_back(*target);
        }
    }
    return std::nullopt;
}

// The key script token of an arrow key.
const char* arrowToken(Arrow arrow) {
    switch (arrow) {
    case Arrow::Up: return "<Up> ";
    case Arrow::Down: return "<Down> ";
    case Arrow::Left: return "<Left> ";
    case Arrow::Right: break;
    }
    return "<Right> ";
}

// Keys the screen ignores.
std::string noise(Dice& dice) {
    static const std::vector<std::string> keys{"x ",     "<F1> ", "<Home> ", "<char:27> ",
                                               "<Tab> ", "7 ",    "<PgDn> "};
    return dice.chance(0.1) ? dice.pick(keys) : "";
}

class ScreenWalk {
  public:
    ScreenWalk(const SettingsValues& read, Dice& dice) : values_(read), dice_(dice) {}

    // Moves the bar to the item and presses Enter; false when the bar cannot get there.
    bool chooseItem(int item) {
        const std::optional<std::vector<Arrow>> arrows = route(at_, item, values_);
        if (!arrows) return false;
        for (Arrow arrow : *arrows) tokens_ += noise(dice_) + arrowToken(arrow);
        tokens_ += dice_.chance(0.2) ? "<scan:28> " : "<Enter> ";
        at_ = item;
        if (item != StartItem) choose(values_, item);
        return true;
    }
    SettingsScreenKeys result() const { return {tokens_, values_}; }

  private:
    SettingsValues values_;
    Dice& dice_;
    int at_ = StartItem;
    std::string tokens_;
};

} // namespace

SettingsScreenKeys settingsScreenKeys(const SettingsValues& read, const GamePlan& plan,
                                      Dice& dice) {
    ScreenWalk walk(read, dice);
    for (int detours = dice.chance(0.3) ? dice.between(1, 3) : 0; detours > 0; --detours) {
        int item = dice.between(1, 14);
        walk.chooseItem(item >= StartItem ? item + 1 : item);
    }
    const int level = plan.level == Level::Novice ? 1 : plan.level == Level::Intermediate ? 2 : 3;
    std::vector<int> items{level};
    if (plan.level == Level::Master)
        items.insert(items.end(), {9 + plan.depth - 2, plan.thoughts ? 14 : 15});
    items.push_back(plan.setUp ? 4 : 5);
    items.push_back(plan.humanColour == flipdom::Side::Black ? 6 : 7);
    for (int item : items)
        if (!walk.chooseItem(item))
            throw SoakFailure("the settings screen offers no way to item " + std::to_string(item));
    walk.chooseItem(StartItem);
    return walk.result();
}

} // namespace soak
