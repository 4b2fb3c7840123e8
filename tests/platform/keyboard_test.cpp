// The key buffer and the Escape trap.

#include "platform/keyboard.h"

#include <gtest/gtest.h>

#include "tests/support/test_keys.h"

namespace {

using flipdom::test::TestKeys;
using platform::EscapeTrap;
using platform::Key;
using platform::Keyboard;

// The flag marks the key that the trap reacts to; the code alone does not.
const Key Escape = {"\x1b", true};

TEST(Keyboard, DeliversCharactersAndExtendedCodes) {
    TestKeys keys({{"y"}, {std::string("\0H", 2)}});
    Keyboard keyboard(keys);
    EXPECT_EQ(keyboard.poll(), "y");
    EXPECT_EQ(keyboard.poll(), std::string("\0H", 2));
}

TEST(Keyboard, EscapeWithTheTrapOffIsCharacter27) {
    TestKeys keys({Escape});
    Keyboard keyboard(keys);
    keyboard.checkEscape();
    EXPECT_EQ(keyboard.poll(), "\x1b");
}

// The poll that throws has already removed the Escape, so the next one delivers the letter. The
// second half presses the key straight into the keyboard instead of supplying it through the key
// source.
TEST(Keyboard, EscapeWithTheTrapOnFiresAtThePollOrTheNextCheck) {
    TestKeys keys({Escape, {"a"}});
    Keyboard keyboard(keys);
    keyboard.setEscapeTrapEnabled(true);
    EXPECT_THROW(keyboard.poll(), EscapeTrap);
    EXPECT_EQ(keyboard.poll(), "a");

    keyboard.press(Escape);
    EXPECT_THROW(keyboard.checkEscape(), EscapeTrap);
    EXPECT_NO_THROW(keyboard.checkEscape()) << "the trap fires once per press";
}

// The trap does not wait its turn in the buffer: it fires at once, and the key pressed earlier
// stays for the next poll.
TEST(Keyboard, TrapTakesEscapeEvenBehindWaitingKeys) {
    TestKeys keys;
    Keyboard keyboard(keys);
    keyboard.setEscapeTrapEnabled(true);
    keyboard.press({"a"});
    keyboard.press(Escape);
    EXPECT_THROW(keyboard.checkEscape(), EscapeTrap);
    EXPECT_EQ(keyboard.poll(), "a");
}

// The pending Escape is dropped and does not turn into character 27, so no key is waiting
// afterwards.
TEST(Keyboard, DisablingTheTrapForgetsAPendingEscape) {
    TestKeys keys;
    Keyboard keyboard(keys);
    keyboard.setEscapeTrapEnabled(true);
    keyboard.press(Escape);
    keyboard.setEscapeTrapEnabled(false);
    EXPECT_NO_THROW(keyboard.checkEscape());
    EXPECT_FALSE(keyboard.keyWaiting());
}

// The character is the same as that of the trap key, but its flag is false, so it is delivered
// even with the trap on.
TEST(Keyboard, ShiftEscapeIsNotTheTrapKey) {
    TestKeys keys({{"\x1b", false}});
    Keyboard keyboard(keys);
    keyboard.setEscapeTrapEnabled(true);
    EXPECT_EQ(keyboard.poll(), "\x1b");
}

// Of the 26 letters pressed without a poll, the first fifteen, a to o, are kept. Keys that arrive
// at a full buffer are lost and do not push out older ones.
TEST(Keyboard, BufferHoldsFifteenKeys) {
    TestKeys keys;
    Keyboard keyboard(keys);
    for (char c = 'a'; c <= 'z'; ++c) keyboard.press({std::string(1, c)});
    std::string got;
    while (keyboard.keyWaiting()) got += keyboard.poll();
    EXPECT_EQ(got, "abcdefghijklmno");
}

} // namespace
