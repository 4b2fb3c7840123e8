#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

#include "settings/settings_menu.h"

using namespace flipdom;

namespace {

// The bar's moves as the screen must make them, by item: Up, Down, Left, Right. 0 is a key that
// leaves the bar where it is; a negative number is a target reached only with Master marked.
constexpr std::array<std::array<int, 4>, 15> BarMoves{{
    {0, 2, 0, 4},    // 1
    {1, 3, 0, 5},    // 2
    {2, -9, 0, 5},   // 3
    {0, 5, 1, 6},    // 4
    {4, -14, 2, 7},  // 5
    {0, 7, 4, 0},    // 6
    {6, 8, 5, 0},    // 7
    {7, -14, 5, 0},  // 8
    {3, 10, 0, 14},  // 9
    {9, 11, 0, 14},  // 10
    {10, 12, 0, 15}, // 11
    {11, 13, 0, 15}, // 12
    {12, 0, 0, 15},  // 13
    {8, 15, 9, 0},   // 14
    {14, 0, 11, 0},  // 15
}};

constexpr std::array<Arrow, 4> Arrows{Arrow::Up, Arrow::Down, Arrow::Left, Arrow::Right};
const std::array<const char*, 4> ArrowNames{"Up", "Down", "Left", "Right"};

SettingsValues withMaster(bool master) {
    SettingsValues values{};
    values[0] = master ? 0 : 1;
    values[2] = master ? 1 : 0;
    return values;
}

// What Enter on an item marks and clears; every other value stays as it was.
struct Effect {
    int item;
    std::vector<int> marks;
    std::vector<int> clears;
};

const std::vector<Effect> Effects{
    {1, {1}, {2, 3, 9, 10, 11, 12, 13, 14, 15}},
    {2, {2}, {1, 3, 9, 10, 11, 12, 13, 14, 15}},
    {3, {3, 9, 15}, {1, 2, 10, 11, 12, 13, 14}},
    {4, {4}, {5}},
    {5, {5}, {4}},
    {6, {6}, {7}},
    {7, {7}, {6}},
    {9, {9}, {10, 11, 12, 13}},
    {10, {10}, {9, 11, 12, 13}},
    {11, {11}, {9, 10, 12, 13}},
    {12, {12}, {9, 10, 11, 13}},
    {13, {13}, {9, 10, 11, 12}},
    {14, {14}, {15}},
    {15, {15}, {14}},
};

// A start from which every mark and every clearing shows: values 0, 1 and the odd 7 mixed.
SettingsValues mixedStart() {
    return {1, 0, 7, 0, 1, 1, 7, 5, 0, 1, 7, 0, 1, 0, 7};
}

} // namespace

TEST(SettingsMenuTest, EveryBarMoveWithAndWithoutMaster) {
    for (bool master : {false, true}) {
        for (int item = 1; item <= 15; ++item) {
            for (int a = 0; a < 4; ++a) {
                int planned = BarMoves[item - 1][a];
                std::optional<int> expected;
                if (planned > 0 || (planned < 0 && master))
                    expected = planned < 0 ? -planned : planned;
                EXPECT_EQ(barTarget(item, Arrows[a], withMaster(master)), expected)
                    << "item " << item << " " << ArrowNames[a] << (master ? " with" : " without")
                    << " Master";
            }
        }
    }
}

// Only the value 1 is a mark: a Master item holding 7 does not open the Master-only items.
TEST(SettingsMenuTest, MasterOnlyTargetsNeedTheValueOne) {
    SettingsValues values{};
    values[2] = 7;
    EXPECT_EQ(barTarget(3, Arrow::Down, values), std::nullopt);
    EXPECT_EQ(barTarget(8, Arrow::Down, values), std::nullopt);
}

TEST(SettingsMenuTest, EveryChoiceMarksAndClearsItsItems) {
    for (const Effect& effect : Effects) {
        for (const SettingsValues& start : {SettingsValues{}, mixedStart()}) {
            SettingsValues expected = start;
            for (int item : effect.clears) expected[item - 1] = 0;
            for (int item : effect.marks) expected[item - 1] = 1;
            SettingsValues values = start;
            chooseItem(effect.item, values);
            EXPECT_EQ(values, expected) << "Enter on item " << effect.item;
        }
    }
}

TEST(SettingsMenuTest, AnswersArrowsAndBothEntersOnly) {
    struct KeyCase {
        std::string polled;
        MenuKey key;
        Arrow arrow;
    };
    const std::vector<KeyCase> cases{
        {std::string("\0H", 2), MenuKey::Arrow, Arrow::Up},
        {std::string("\0P", 2), MenuKey::Arrow, Arrow::Down},
        {std::string("\0K", 2), MenuKey::Arrow, Arrow::Left},
        {std::string("\0M", 2), MenuKey::Arrow, Arrow::Right},
        {"\r", MenuKey::Choose, Arrow::Up},
        {std::string("\0\x1c", 2), MenuKey::Choose, Arrow::Up},
        {"", MenuKey::Other, Arrow::Up},
        {"H", MenuKey::Other, Arrow::Up}, // the letter, not the arrow
        {"\n", MenuKey::Other, Arrow::Up},
        {"\x1b", MenuKey::Other, Arrow::Up}, // Escape once the trap is off
        {" ", MenuKey::Other, Arrow::Up},
        {std::string("\0;", 2), MenuKey::Other, Arrow::Up},  // F1
        {std::string("\0G", 2), MenuKey::Other, Arrow::Up},  // Home
        {std::string("\0\r", 2), MenuKey::Other, Arrow::Up}, // not the extended Enter
        {std::string("\0", 1), MenuKey::Other, Arrow::Up},
    };
    for (const KeyCase& c : cases) {
        MenuInput input = menuInput(platform::KeyCode::fromBytes(c.polled));
        EXPECT_EQ(input.key, c.key) << testing::PrintToString(c.polled);
        if (c.key == MenuKey::Arrow) {
            EXPECT_EQ(input.arrow, c.arrow) << testing::PrintToString(c.polled);
        }
    }
}
