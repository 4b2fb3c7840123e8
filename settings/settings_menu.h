#pragma once
// The settings screen's rules without the screen: which keys it answers, where the highlight
// bar goes, and what choosing an item does to the marks.

#include <optional>

#include "platform/scan_codes.h"
#include "platform/screen_input.h"
#include "settings/settings_file.h"
#include "settings/settings_items.h"

namespace flipdom {

enum class MenuKey { Arrow, Choose, Other };

// A polled key as the screen reads it: the four arrows, Enter (the character 13 or the
// extended key 28), or anything else (no key included), which the screen ignores.
struct MenuInput {
    MenuKey key = MenuKey::Other;
    Arrow arrow = Arrow::Up; // for MenuKey::Arrow
};

MenuInput menuInput(std::optional<platform::KeyCode> polled);

// The item the bar moves to from `item`, or nothing when it stays.
std::optional<int> barTarget(int item, Arrow arrow, const SettingsValues& values);

// The menu as the screen offers it: every item's highlight rectangle and where each arrow takes
// the bar from it with the marks as they are, and the item under the bar.
platform::MenuBar menuBar(int highlightItem, const SettingsValues& values);

// Enter on any item but the start item: marks it (with what it brings) and clears the rest of
// its group.
void chooseItem(int item, SettingsValues& values);

} // namespace flipdom
