// Key scripts that fight back. A tick of more than a day, or one that is not a plain number,
// is a mistake in the script: the run ends before the game starts, with one line naming the
// token. A script of one enormous word, or of very many tokens, is read in time and memory in
// proportion to its length (the run's memory is capped outside the sanitizer build, so a
// script that costs more than a few bytes a key fails here instead of swapping).

#include <gtest/gtest.h>

#include "outcomes.h"

namespace {

using flipdom::test::GameRun;

struct BadTick {
    const char* name;
    std::string script;
    std::string line; // the line that names it
};

void PrintTo(const BadTick& c, std::ostream* os) {
    *os << c.name;
}

class BadTickTest : public testing::TestWithParam<BadTick> {};

const std::string NotPlain = "needs a number of seconds, digits with an optional fraction";

} // namespace

TEST_P(BadTickTest, IsABadScriptNamedInOneLine) {
    const BadTick& c = GetParam();
    GameRun game;
    const std::string before = game.read("fdm.par");
    const flipdom::test::GameRunResult r = game.run(c.script);
    EXPECT_EQ(r.status, flipdom::test::BadScript);
    EXPECT_EQ(r.messages, std::vector<std::string>{"flipdom: key script " + c.line});
    EXPECT_TRUE(r.rows.empty()) << "the game never started";
    EXPECT_EQ(game.read("fdm.par"), before);
}

INSTANTIATE_TEST_SUITE_P(
    Ticks, BadTickTest,
    testing::Values(BadTick{"HugeThenSmall", "<Enter>\n<tick:1e20> <tick:75>",
                            "line 2: <tick:1e20>: " + NotPlain},
                    BadTick{"LargestDoubleTwice", "<tick:1e308> <tick:1e308>",
                            "line 1: <tick:1e308>: " + NotPlain},
                    BadTick{"JustOverADay", "<tick:86400.001>",
                            "line 1: <tick:86400.001>: is more than a day (86400 seconds)"},
                    BadTick{"ManyDigits", "<tick:" + std::string(400, '9') + ">",
                            "line 1: <tick:" + std::string(34, '9') +
                                "... (407 bytes): is more than a day (86400 seconds)"},
                    BadTick{"Infinite", "<tick:inf>", "line 1: <tick:inf>: " + NotPlain},
                    BadTick{"NotANumber", "<tick:nan>", "line 1: <tick:nan>: " + NotPlain},
                    BadTick{"Negative", "<tick:-1>", "line 1: <tick:-1>: " + NotPlain},
                    BadTick{"Signed", "<tick:+5>", "line 1: <tick:+5>: " + NotPlain},
                    BadTick{"Hexadecimal", "<tick:0x10>", "line 1: <tick:0x10>: " + NotPlain},
                    BadTick{"NoWholePart", "<tick:.5>", "line 1: <tick:.5>: " + NotPlain},
                    BadTick{"WorkOverADay", "<work:90000>",
                            "line 1: <work:90000>: is more than a day (86400 seconds)"}));

namespace {

struct LongScript {
    const char* name;
    std::string script;
};

void PrintTo(const LongScript& c, std::ostream* os) {
    *os << c.name;
}

class LongScriptTest : public testing::TestWithParam<LongScript> {};

// A text made of `count` copies of `piece`.
std::string repeated(const std::string& piece, std::size_t count) {
    std::string text;
    text.reserve(piece.size() * count);
    for (std::size_t i = 0; i < count; ++i) text += piece;
    return text;
}

std::string inQuotes(const std::string& text) {
    std::string quoted(1, '"');
    quoted += text;
    quoted += '"';
    return quoted;
}

constexpr std::size_t Keys = 300000;

} // namespace

// Each key reaches the settings screen, which lets them pass; then the script runs out.
TEST_P(LongScriptTest, IsReadInLinearTimeAndMemory) {
    GameRun game;
    const std::string before = game.read("fdm.par");
    const flipdom::test::GameRunResult r = game.run(GetParam().script);
    EXPECT_EQ(r.status, flipdom::test::ScriptRanOut) << testing::PrintToString(r.messages);
    EXPECT_EQ(game.read("fdm.par"), before);
}

INSTANTIATE_TEST_SUITE_P(Scripts, LongScriptTest,
                         testing::Values(LongScript{"OneLongWord", std::string(Keys, 'a')},
                                         LongScript{"OneLongQuotedText",
                                                    inQuotes(std::string(Keys, 'b'))},
                                         LongScript{"ManyNamedKeys", repeated("<Up>", Keys)},
                                         LongScript{"ManyLines", repeated("x\n", Keys)}));
