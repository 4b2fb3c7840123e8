#include "outcomes.h"

#include <gtest/gtest.h>

#include "tests/support/png_reader.h"

namespace flipdom::test {

namespace {

const std::string TypedWelcome = "            WELCOME TO THE WORLD OF OTHELLO!";

// The game's prompt row, and the height of the screenshot that tells the two paths apart.
void expectGame(const GameRunResult& r, int height) {
    ASSERT_GT(r.rows.size(), 22u);
    EXPECT_EQ(r.rows[22].rfind("     Your move, ", 0), 0u) << r.rows[22];
    EXPECT_EQ(flipdom::test::readPng(r.screenshot.string()).height, height);
}

} // namespace

void expectOutcome(const GameRunResult& r, Outcome outcome, const std::string& file,
                   const std::string& reason) {
    const std::string messages = testing::PrintToString(r.messages);
    switch (outcome) {
    case Outcome::EgaGame:
        EXPECT_EQ(r.status, ScriptRanOut) << messages;
        expectGame(r, 350);
        break;
    case Outcome::CgaGame:
        EXPECT_EQ(r.status, ScriptRanOut) << messages;
        expectGame(r, 200);
        break;
    case Outcome::CgaPath:
        EXPECT_EQ(r.status, ScriptRanOut) << messages;
        ASSERT_GT(r.rows.size(), 1u);
        EXPECT_EQ(r.rows[1], TypedWelcome);
        break;
    case Outcome::OneLine:
        EXPECT_EQ(r.status, Failure) << messages;
        ASSERT_EQ(r.messages.size(), 1u) << messages;
        EXPECT_NE(r.messages[0].find(file), std::string::npos) << r.messages[0];
        EXPECT_NE(r.messages[0].find(reason), std::string::npos) << r.messages[0];
        break;
    }
}

} // namespace flipdom::test
