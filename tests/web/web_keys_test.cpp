// The browser's key names turned into the PC's codes, as the game reads them.

#include <gtest/gtest.h>

#include "platform/web/web_keys.h"

using platform::KeyModifiers;
using platform::webKey;

namespace {

constexpr KeyModifiers None{};
constexpr KeyModifiers Shift{true, false, false, false};
constexpr KeyModifiers Ctrl{false, true, false, false};
constexpr KeyModifiers Alt{false, false, true, false};
constexpr KeyModifiers AltGr{false, true, true, false};
constexpr KeyModifiers Meta{false, false, false, true};

std::string extended(int scan) {
    return std::string(1, '\0') + static_cast<char>(scan);
}

struct Case {
    const char* name;
    KeyModifiers modifiers;
    std::string code;
};

} // namespace

TEST(WebKeys, GiveThePcCodesOfTheirKeys) {
    const Case cases[] = {
        {"ArrowUp", None, extended(72)},
        {"ArrowDown", None, extended(80)},
        {"ArrowLeft", None, extended(75)},
        {"ArrowRight", Shift, extended(77)},
        {"Home", None, extended(71)},
        {"End", None, extended(79)},
        {"PageUp", None, extended(73)},
        {"PageDown", None, extended(81)},
        {"Insert", None, extended(82)},
        {"Delete", None, extended(83)},
        {"Enter", None, "\r"},
        {"Backspace", None, "\b"},
        {"Tab", None, "\t"},
        {"Tab", Shift, extended(15)},
        {"F1", None, extended(59)},
        {"F10", None, extended(68)},
        {"F2", Shift, extended(85)},
        {"F3", Ctrl, extended(96)},
        {"F4", Alt, extended(107)},
        {"a", None, "a"},
        {"Q", Shift, "Q"},
        {"7", None, "7"},
        {" ", None, " "},
        {"q", Ctrl, "\x11"},
        {"W", Ctrl, "\x17"},
        {"@", AltGr, "@"},
        {"é", None, "\x82"},
        {"½", None, "\xab"},
    };
    for (const Case& c : cases) {
        const std::optional<platform::Key> key = webKey(c.name, c.modifiers);
        ASSERT_TRUE(key) << c.name;
        EXPECT_EQ(key->code.bytes(), c.code) << c.name;
        EXPECT_FALSE(key->escape) << c.name;
    }
}

TEST(WebKeys, EscapeIsTheTrapsKeyOnlyWithoutShift) {
    const std::optional<platform::Key> plain = webKey("Escape", None);
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->code.bytes(), "\x1b");
    EXPECT_TRUE(plain->escape);
    const std::optional<platform::Key> shifted = webKey("Escape", Shift);
    ASSERT_TRUE(shifted);
    EXPECT_EQ(shifted->code.bytes(), "\x1b");
    EXPECT_FALSE(shifted->escape);
}

TEST(WebKeys, GiveNothingForKeysAPcLacksAndTheBrowsersOwn) {
    const Case cases[] = {
        {"Shift", Shift, ""},
        {"Control", Ctrl, ""},
        {"CapsLock", None, ""},
        {"Dead", None, ""},
        {"Unidentified", None, ""},
        {"F11", None, ""},
        {"F0", None, ""},
        {"F12", Shift, ""},
        {"a", Meta, ""},
        {"Enter", Meta, ""},
        {"x", Alt, ""},
        {"1", Ctrl, ""},
        {"€", None, ""},
        {"", None, ""},
        {"ab", None, ""},
    };
    for (const Case& c : cases) EXPECT_FALSE(webKey(c.name, c.modifiers)) << c.name;
}

TEST(WebKeys, ModifierBitsAsThePageSendsThem) {
    const KeyModifiers all = KeyModifiers::fromBits(15);
    EXPECT_TRUE(all.shift && all.ctrl && all.alt && all.meta);
    const KeyModifiers ctrlAlt = KeyModifiers::fromBits(6);
    EXPECT_TRUE(!ctrlAlt.shift && ctrlAlt.ctrl && ctrlAlt.alt && !ctrlAlt.meta);
}
