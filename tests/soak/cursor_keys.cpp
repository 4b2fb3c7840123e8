/*
 * Turns a cursor move between two squares into a key script, mixing row and column steps at random
 * and slipping in an occasional extra key.
 */
#include "cursor_keys.h"

#include <algorithm>
#include <vector>

namespace soak {
namespace {

// The steps along one axis of the wrapping board: forward (down or right) or back.
std::vector<const char*> axisSteps(int from, int to, const char* forward, const char* back,
                                   Dice& dice) {
    // Adding 8 keeps the remainder from going negative: from 7 to 2 gives 3 steps ahead, against 5
    // back.
    const int ahead = (to - from + 8) % 8;
    bool goAhead = ahead <= 8 - ahead;
    // The other way round ends on the same square, since the axis wraps.
    if (ahead != 0 && dice.chance(0.1)) goAhead = !goAhead;
    return std::vector<const char*>(goAhead ? ahead : (8 - ahead) % 8, goAhead ? forward : back);
}

} // namespace

std::string cursorKeys(flipdom::Square from, flipdom::Square to, Dice& dice) {
    std::vector<const char*> rows = axisSteps(from.row, to.row, "<Down>", "<Up>", dice);
    std::vector<const char*> cols = axisSteps(from.col, to.col, "<Right>", "<Left>", dice);
    std::string keys;
    while (!rows.empty() || !cols.empty()) {
        // An axis that has run out is not picked, so back() and pop_back() never meet an empty
        // vector.
        std::vector<const char*>& axis =
            cols.empty() || (!rows.empty() && dice.chance(0.5)) ? rows : cols;
        keys += axis.back();
        keys += ' ';
        axis.pop_back();
        keys += ignoredKey(dice);
    }
    return keys;
}

// Each key brings its own trailing blank, so callers append the result unchanged, even when empty.
std::string ignoredKey(Dice& dice) {
    static const std::vector<std::string> keys{"x ",      "Q ",     "<F1> ", "<Home> ",
                                               "<PgUp> ", "<Tab> ", "7 ",    "<Backspace> "};
    return dice.chance(0.03) ? dice.pick(keys) : "";
}

} // namespace soak
