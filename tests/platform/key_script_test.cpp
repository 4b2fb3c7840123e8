// The key script reader: every kind of token, and every way a script can be wrong.

#include "platform/headless/key_script.h"

#include <gtest/gtest.h>

namespace {

using platform::KeyScriptError;
using platform::ScriptStep;
using Kind = platform::ScriptStep::Kind;

std::vector<ScriptStep> parse(const std::string& script) {
    const platform::KeyScript steps(script, "/base");
    std::vector<ScriptStep> all;
    for (std::size_t i = 0; i < steps.size(); ++i) all.push_back(steps[i]);
    return all;
}

std::string ext(int scan) {
    return std::string(1, '\0') + static_cast<char>(scan);
}

TEST(KeyScript, NamedKeysGiveThePcCodes) {
    const std::pair<const char*, std::string> cases[] = {
        {"<Up>", ext(72)},     {"<Down>", ext(80)},   {"<Left>", ext(75)},
        {"<Right>", ext(77)},  {"<Enter>", "\r"},     {"<Space>", " "},
        {"<Backspace>", "\b"}, {"<Tab>", "\t"},       {"<Home>", ext(71)},
        {"<End>", ext(79)},    {"<PgUp>", ext(73)},   {"<PgDn>", ext(81)},
        {"<Ins>", ext(82)},    {"<Del>", ext(83)},    {"<F1>", ext(59)},
        {"<F10>", ext(68)},    {"<char:17>", "\x11"}, {"<char:0>", ext(0).substr(0, 1)},
        {"<scan:1>", ext(1)},  {"<up>", ext(72)},     {"<ENTER>", "\r"}};
    for (const auto& [token, code] : cases) {
        const std::vector<ScriptStep> steps = parse(token);
        ASSERT_EQ(steps.size(), 1u) << token;
        EXPECT_EQ(steps[0].kind, Kind::Press) << token;
        EXPECT_EQ(steps[0].key.code.bytes(), code) << token;
        EXPECT_FALSE(steps[0].key.escape) << token;
    }
}

TEST(KeyScript, EscIsTheTrapKeyButCharacter27IsNot) {
    const std::vector<ScriptStep> steps = parse("<Esc> <char:27>");
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0].key.code.bytes(), "\x1b");
    EXPECT_TRUE(steps[0].key.escape);
    EXPECT_EQ(steps[1].key.code.bytes(), "\x1b");
    EXPECT_FALSE(steps[1].key.escape);
}

TEST(KeyScript, WordsAndQuotedTextsTypeTheirCharacters) {
    const std::pair<const char*, std::string> cases[] = {
        {"y", "y"},
        {"yes 9 W", "yes9W"},
        {"\"a b\"", "a b"},
        {"\"say \\\"hi\\\" \\\\\"", "say \"hi\" \\"},
        {"\"\xE2\x96\x84\"", "\xDC"}, // the lower half block
        {"a<Enter>b", "a\rb"},
        {"x # a comment <Enter>\n y", "xy"},
        {"\xEF\xBB\xBFok\r\n", "ok"}}; // a byte order mark and DOS line ends
    for (const auto& [script, typed] : cases) {
        std::string got;
        for (const ScriptStep& step : parse(script)) got += step.key.code.bytes();
        EXPECT_EQ(got, typed) << script;
    }
}

TEST(KeyScript, TicksWaitsAndShots) {
    const std::vector<ScriptStep> steps =
        parse("<tick:2.5> <tick:7>\n<wait:Thinking> <wait:\"Your move\">\n<shot:out/a.png>");
    ASSERT_EQ(steps.size(), 5u);
    EXPECT_EQ(steps[0].kind, Kind::Tick);
    EXPECT_EQ(steps[0].seconds, 2.5);
    EXPECT_EQ(steps[1].seconds, 7);
    EXPECT_EQ(steps[2].kind, Kind::Wait);
    EXPECT_EQ(steps[2].text, "Thinking");
    EXPECT_EQ(steps[3].text, "Your move");
    EXPECT_EQ(steps[3].line, 2);
    EXPECT_EQ(steps[4].kind, Kind::Shot);
    EXPECT_EQ(steps[4].file, std::filesystem::path("/base/out/a.png"));
    EXPECT_EQ(steps[4].line, 3);
    EXPECT_EQ(steps[4].token, "<shot:out/a.png>");
}

TEST(KeyScript, SecondsArePlainNumbersUpToADay) {
    const std::pair<std::string, double> cases[] = {{"<tick:0>", 0},
                                                    {"<tick:86400>", 86400},
                                                    {"<tick:0.25>", 0.25},
                                                    {"<tick:007>", 7},
                                                    {"<work:1.5>", 1.5},
                                                    {"<tick:000000000000086400.0>", 86400},
                                                    {"<tick:0." + std::string(400, '0') + "1>", 0}};
    for (const auto& [token, seconds] : cases) {
        const std::vector<ScriptStep> steps = parse(token);
        ASSERT_EQ(steps.size(), 1u) << token;
        EXPECT_EQ(steps[0].seconds, seconds) << token;
    }
    EXPECT_EQ(parse("<work:3>")[0].kind, Kind::Work);
}

// A word's every key carries the whole word, found again from where it starts; the lines
// count every line end before it, those in comments too.
TEST(KeyScript, EveryStepKnowsItsTokenAndLine) {
    const std::vector<ScriptStep> steps = parse("ab # <x>\n\n\"c d\" <tick:1>\r\n <Up>");
    const std::pair<std::string, int> expected[] = {{"ab", 1},      {"ab", 1},      {"\"c d\"", 3},
                                                    {"\"c d\"", 3}, {"\"c d\"", 3}, {"<tick:1>", 3},
                                                    {"<Up>", 4}};
    ASSERT_EQ(steps.size(), std::size(expected));
    for (std::size_t i = 0; i < steps.size(); ++i) {
        EXPECT_EQ(steps[i].token, expected[i].first) << i;
        EXPECT_EQ(steps[i].line, expected[i].second) << i;
    }
}

TEST(KeyScript, EachErrorNamesLineTokenAndReason) {
    struct Case {
        std::string script;
        const char* message;
    };
    const Case cases[] = {{"<Foo>", "line 1: <Foo>: unknown key name"},
                          {"<Enter> <Up", "line 1: <Up: no closing '>'"},
                          {"<wait:two words>", "line 1: <wait:two: no closing '>'"},
                          {"\n\n<char:256>", "line 3: <char:256>: needs a number 0-255"},
                          {"<char:x>", "<char:x>: needs a number 0-255"},
                          {"<char:>", "<char:>: needs a number 0-255"},
                          {"<scan:-1>", "<scan:-1>: needs a number 0-255"},
                          {"<tick:-1>", "<tick:-1>: needs a number of seconds"},
                          {"<tick:1e3>", "<tick:1e3>: needs a number of seconds"},
                          {"<tick:86401>", "<tick:86401>: is more than a day"},
                          {"<work:x>", "<work:x>: needs a number of seconds"},
                          {"<work>", "<work>: needs an argument"},
                          {std::string(100, 'x') + "\xE2\x82\xAC",
                           "line 1: xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx... (103 bytes): a "
                           "character that code page 437 lacks"},
                          {"<tick:abc>", "<tick:abc>: needs a number of seconds"},
                          {"<tick:1s>", "<tick:1s>: needs a number of seconds"},
                          {"<wait:>", "<wait:>: waits for an empty text"},
                          {"<shot:>", "<shot:>: names no file"},
                          {"<Up:3>", "<Up:3>: takes no argument"},
                          {"<char>", "<char>: needs an argument"},
                          {"\"abc", "line 1: \"abc: the quoted text is not closed on its line"},
                          {"\"a\\nb\"", "unknown escape"},
                          {"\xE2\x82\xAC", "a character that code page 437 lacks"},
                          {"<wait:\"open>", "the quoted text is not closed"}};
    for (const Case& c : cases) {
        try {
            parse(c.script);
            ADD_FAILURE() << "accepted: " << c.script;
        } catch (const KeyScriptError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos)
                << c.script << " gave: " << error.what();
        }
    }
}

} // namespace
