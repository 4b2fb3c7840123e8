#include "settings/settings_menu.h"

#include "platform/scan_codes.h"

namespace flipdom {
namespace {

constexpr char Enter = 13;

// The extended keys by scan code: the arrows and the keypad's Enter.
MenuInput extendedInput(platform::ScanCode scan) {
    using platform::ScanCode;
    switch (scan) {
    case ScanCode::Up: return {MenuKey::Arrow, Arrow::Up};
    case ScanCode::Down: return {MenuKey::Arrow, Arrow::Down};
    case ScanCode::Left: return {MenuKey::Arrow, Arrow::Left};
    case ScanCode::Right: return {MenuKey::Arrow, Arrow::Right};
    case ScanCode::Enter: return {MenuKey::Choose};
    default: return {};
    }
}

} // namespace

// Every key the screen does not answer becomes MenuKey::Other, so that the loop ignores it.
MenuInput menuInput(std::optional<platform::KeyCode> polled) {
    if (!polled) return {};
    if (polled->is(Enter)) return {MenuKey::Choose};
    if (polled->extended()) return extendedInput(polled->scan());
    return {};
}

// Looks the move up in the item table; a Master-only target needs item 3 marked.
std::optional<int> barTarget(int item, Arrow arrow, const SettingsValues& values) {
    const BarMove& move = settingsItem(item).moves[static_cast<int>(arrow)];
    if (move.item == 0) return std::nullopt;
    if (move.masterOnly && !isMarked(values, MasterItem)) return std::nullopt;
    return move.item;
}

platform::MenuBar menuBar(int highlightItem, const SettingsValues& values) {
    platform::MenuBar menu;
    menu.current = highlightItem;
    for (int item = 1; item <= SettingsItemCount; ++item) {
        const ItemRect& box = settingsItem(item).highlight;
        platform::MenuBar::Item& entry = menu.items.emplace_back();
        entry = {box.x1, box.y1, box.x2, box.y2, {}};
        for (Arrow arrow : {Arrow::Up, Arrow::Down, Arrow::Left, Arrow::Right})
            entry.next[static_cast<int>(arrow)] = barTarget(item, arrow, values).value_or(0);
    }
    return menu;
}

// Clears first, then marks, so that an item in both lists ends up marked. The start item's
// value is never touched.
void chooseItem(int item, SettingsValues& values) {
    const SettingsItem& chosen = settingsItem(item);
    for (int other = 1; other <= SettingsItemCount; ++other) {
        if (inSet(chosen.clears, other)) values[other - 1] = 0;
        if (inSet(chosen.marks, other)) values[other - 1] = 1;
    }
}

} // namespace flipdom
