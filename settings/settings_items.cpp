#include "settings/settings_items.h"

namespace flipdom {
namespace {

// The key leaves the bar where it is.
constexpr BarMove Stay{0, false};

// The key takes the bar to the item.
constexpr BarMove to(int item) {
    return {item, false};
}

// Reached only from the Master level: the depth and thoughts items.
constexpr BarMove toAtMaster(int item) {
    return {item, true};
}

constexpr ItemSet Depths = itemRange(9, 13);

// Choosing a depth leaves the thoughts items alone.
constexpr ItemSet otherDepths(int depthItem) {
    return static_cast<ItemSet>(Depths & ~itemSet({depthItem}));
}

// A lower level clears the other levels and every Master-only item.
constexpr ItemSet NoviceClears = static_cast<ItemSet>(itemSet({2, 3}) | itemRange(9, 15));
constexpr ItemSet IntermediateClears = static_cast<ItemSet>(itemSet({1, 3}) | itemRange(9, 15));
// Master brings depth 2 and thoughts off with it.
constexpr ItemSet MasterMarks = itemSet({3, 9, 15});
constexpr ItemSet MasterClears = static_cast<ItemSet>(itemSet({1, 2}) | itemRange(10, 14));

} // namespace

// clang-format off
const std::array<SettingsItem, SettingsItemCount> SettingsItems{{
    // highlight rectangle, has a mark, mark position, bar moves {Up, Down, Left, Right},
    //     Enter marks, Enter clears                                                // item
    {{110, 70, 190, 83},   true,  {191, 70},  {Stay,  to(2),          Stay,    to(4)},
        itemSet({1}), NoviceClears},                                               // 1 Novice
    {{110, 98, 190, 111},  true,  {191, 98},  {to(1), to(3),          Stay,    to(5)},
        itemSet({2}), IntermediateClears},                                         // 2 Intermediate
    {{110, 125, 190, 138}, true,  {191, 126}, {to(2), toAtMaster(9),  Stay,    to(5)},
        MasterMarks, MasterClears},                                                // 3 Master
    {{230, 70, 300, 83},   true,  {303, 70},  {Stay,  to(5),          to(1),   to(6)},
        itemSet({4}), itemSet({5})},                                               // 4 set up
    {{230, 98, 300, 111},  true,  {303, 98},  {to(4), toAtMaster(14), to(2),   to(7)},
        itemSet({5}), itemSet({4})},                                               // 5 new game
    {{340, 70, 522, 83},   true,  {510, 70},  {Stay,  to(7),          to(4),   Stay},
        itemSet({6}), itemSet({7})},                                               // 6 Black
    {{340, 98, 522, 111},  true,  {510, 98},  {to(6), to(8),          to(5),   Stay},
        itemSet({7}), itemSet({6})},                                               // 7 White
    {{340, 126, 522, 139}, false, {0, 0},     {to(7), toAtMaster(14), to(5),   Stay},
        0, 0},                                                                     // 8 start
    {{100, 224, 370, 237}, true,  {355, 224}, {to(3), to(10),         Stay,    to(14)},
        itemSet({9}), otherDepths(9)},                                             // 9 depth 2
    {{100, 238, 370, 251}, true,  {355, 238}, {to(9), to(11),         Stay,    to(14)},
        itemSet({10}), otherDepths(10)},                                           // 10 depth 3
    {{100, 252, 370, 265}, true,  {355, 252}, {to(10), to(12),        Stay,    to(15)},
        itemSet({11}), otherDepths(11)},                                           // 11 depth 4
    {{100, 266, 370, 279}, true,  {355, 266}, {to(11), to(13),        Stay,    to(15)},
        itemSet({12}), otherDepths(12)},                                           // 12 depth 5
    {{100, 280, 370, 293}, true,  {355, 280}, {to(12), Stay,          Stay,    to(15)},
        itemSet({13}), otherDepths(13)},                                           // 13 depth 6
    {{390, 224, 500, 237}, true,  {510, 224}, {to(8), to(15),         to(9),   Stay},
        itemSet({14}), itemSet({15})},                                             // 14 thoughts
    {{390, 252, 500, 265}, true,  {510, 252}, {to(14), Stay,          to(11),  Stay},
        itemSet({15}), itemSet({14})},                                             // 15 no thoughts
}};
// clang-format on

} // namespace flipdom
