#pragma once
// The 15 items of the settings screen: where each one sits, where its mark goes, where the
// arrow keys take the highlight bar from it, and what Enter on it does.

#include <array>
#include <cstdint>
#include <initializer_list>

#include "settings/settings_file.h"

namespace flipdom {

// A set of items: bit k - 1 stands for item k.
using ItemSet = uint16_t;

// The set of the listed items, for the table's Enter columns.
constexpr ItemSet itemSet(std::initializer_list<int> items) {
    ItemSet set = 0;
    for (int item : items) set = static_cast<ItemSet>(set | 1u << (item - 1));
    return set;
}

// Items first..last, both included.
constexpr ItemSet itemRange(int first, int last) {
    ItemSet set = 0;
    for (int item = first; item <= last; ++item) set = static_cast<ItemSet>(set | 1u << (item - 1));
    return set;
}

// Whether item (1..15) belongs to the set.
constexpr bool inSet(ItemSet set, int item) {
    return (set >> (item - 1) & 1) != 0;
}

// A screen rectangle, both corners included.
struct ItemRect {
    int x1, y1, x2, y2;
};

struct MarkPosition {
    int x, y;
};

// Where an arrow key takes the bar: item 0 means the bar stays; a Master-only target is taken
// only while the Master level (item 3) is marked.
struct BarMove {
    int item;
    bool masterOnly;
};

enum class Arrow { Up, Down, Left, Right };

struct SettingsItem {
    ItemRect highlight;           // the label lies inside; the bar inverts exactly this rectangle
    bool hasMark;                 // every item but the start item
    MarkPosition mark;            // top-left corner of its 10x11 mark
    std::array<BarMove, 4> moves; // in the order of Arrow
    ItemSet marks;                // Enter marks these items
    ItemSet clears;               // and clears these
};

// The items by name, for the rules that refer to them.
constexpr int NoviceItem = 1;
constexpr int IntermediateItem = 2;
constexpr int MasterItem = 3;
constexpr int SetUpItem = 4;
constexpr int BlackItem = 6;
constexpr int WhiteItem = 7;
constexpr int StartItem = 8;
constexpr int FirstDepthItem = 9; // depth 2 plies; the next four items are depths 3 to 6
constexpr int LastDepthItem = 13;
constexpr int ThoughtsItem = 14;

// Indexed by item - 1.
extern const std::array<SettingsItem, SettingsItemCount> SettingsItems;

inline const SettingsItem& settingsItem(int item) {
    return SettingsItems[item - 1];
}

} // namespace flipdom
