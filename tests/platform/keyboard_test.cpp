// The key buffer and the Escape trap.

#include "platform/keyboard.h"

#include <gtest/gtest.h>

#include "tests/support/test_keys.h"

namespace {

using flipdom::test::TestKeys;
using platform::EscapeTrap;
using platform::Key;
using platform::Keyboard;

using platform::KeyCode;
using platform::ScanCode;

const Key Escape = Key::escapeKey();

// Each key goes in through the source and comes out of poll() as a KeyCode, so the two
// expectations follow the order of the list.
TEST(Keyboard, DeliversCharactersAndExtendedCodes) {
    TestKeys keys({Key::ofCharacter('y'), Key::ofScan(ScanCode::Up)});
    Keyboard keyboard(keys);
    EXPECT_EQ(keyboard.poll(), KeyCode::ofCharacter('y'));
    EXPECT_EQ(keyboard.poll(), KeyCode::ofScan(ScanCode::Up));
}

TEST(Keyboard, EscapeWithTheTrapOffIsCharacter27) {
    TestKeys keys({Escape});
    Keyboard keyboard(keys);
    // With the trap off this call must neither throw nor use up the key, or the poll below would
    // not find it.
    keyboard.checkEscape();
    EXPECT_EQ(keyboard.poll(), KeyCode::ofCharacter('\x1b'));
}

TEST(Keyboard, EscapeWithTheTrapOnFiresAtThePollOrTheNextCheck) {
    // The 'a' behind the Escape shows that the poll that throws has used up the Escape: the next
    // poll goes on to 'a'.
    TestKeys keys({Escape, Key::ofCharacter('a')});
    Keyboard keyboard(keys);
    keyboard.setEscapeTrapEnabled(true);
    EXPECT_THROW(keyboard.poll(), EscapeTrap);
    EXPECT_EQ(keyboard.poll(), KeyCode::ofCharacter('a'));

    // press() hands the key straight to the keyboard. The list is used up by now, so checkEscape()
    // has only this press to find.
    keyboard.press(Escape);
    EXPECT_THROW(keyboard.checkEscape(), EscapeTrap);
    EXPECT_NO_THROW(keyboard.checkEscape()) << "the trap fires once per press";
}

TEST(Keyboard, TrapTakesEscapeEvenBehindWaitingKeys) {
    TestKeys keys;
    Keyboard keyboard(keys);
    keyboard.setEscapeTrapEnabled(true);
    keyboard.press(Key::ofCharacter('a'));
    keyboard.press(Escape);
    // The 'a' was pressed first, yet the trap must not wait until it has been read. It must also
    // stay in the buffer for the poll below.
    EXPECT_THROW(keyboard.checkEscape(), EscapeTrap);
    EXPECT_EQ(keyboard.poll(), KeyCode::ofCharacter('a'));
}

TEST(Keyboard, DisablingTheTrapForgetsAPendingEscape) {
    TestKeys keys;
    Keyboard keyboard(keys);
    keyboard.setEscapeTrapEnabled(true);
    keyboard.press(Escape);
    keyboard.setEscapeTrapEnabled(false);
    EXPECT_NO_THROW(keyboard.checkEscape());
    // The Escape must be dropped, not turned into a waiting character 27, which a later poll would
    // return.
    EXPECT_FALSE(keyboard.keyWaiting());
}

TEST(Keyboard, ShiftEscapeIsNotTheTrapKey) {
    // The code is the same 27 that Escape gives, but the key is made with ofCharacter() and not
    // escapeKey(). The trap therefore cannot go by the code alone.
    TestKeys keys({Key::ofCharacter('\x1b')});
    Keyboard keyboard(keys);
    keyboard.setEscapeTrapEnabled(true);
    EXPECT_EQ(keyboard.poll(), KeyCode::ofCharacter('\x1b'));
}

TEST(Keyboard, BufferHoldsFifteenKeys) {
    TestKeys keys;
    Keyboard keyboard(keys);
    // Of these 26 presses the first 15, a to o, are kept. The 11 from p to z are dropped without
    // an error and push nothing older out.
    for (char c = 'a'; c <= 'z'; ++c) keyboard.press(Key::ofCharacter(c));
    std::string got;
    while (keyboard.keyWaiting()) got += keyboard.poll()->character();
    EXPECT_EQ(got, "abcdefghijklmno");
}

} // namespace

namespace {

// A key's code is the character or the scan code, never both: the letter H (72) is not Up (72),
// the character 0 is not an extended key; the BIOS's bytes go both ways, and no other bytes are
// a key.
TEST(KeyCode, CharactersAndScanCodesStayApartAndKeepTheirBytes) {
    EXPECT_TRUE(KeyCode::ofCharacter('H').is('H'));
    EXPECT_FALSE(KeyCode::ofCharacter('H').is(ScanCode::Up));
    EXPECT_FALSE(KeyCode::ofScan(ScanCode::Up).is('H'));
    EXPECT_NE(KeyCode::ofCharacter('\0'), KeyCode::ofScan(static_cast<ScanCode>(0)));
    for (const KeyCode code :
         {KeyCode::ofCharacter('y'), KeyCode::ofCharacter('\0'), KeyCode::ofCharacter('\xFF'),
          KeyCode::ofScan(ScanCode::Up), KeyCode::ofScan(ScanCode::CtrlPageUp)})
        EXPECT_EQ(KeyCode::fromBytes(code.bytes()), code) << testing::PrintToString(code.bytes());
    // The length has to be given, because a string built from the literal alone would end at its
    // zero byte and be empty. The H is byte 72, the scan code of Up.
    EXPECT_EQ(KeyCode::ofScan(ScanCode::Up).bytes(), std::string("\0H", 2));
    // In turn: no byte at all, two bytes that do not start with zero, and a valid pair with one
    // byte too many.
    for (const std::string& bytes : {std::string(), std::string("ab"), std::string("\0HH", 3)})
        EXPECT_EQ(KeyCode::fromBytes(bytes), std::nullopt) << testing::PrintToString(bytes);
}

} // namespace
