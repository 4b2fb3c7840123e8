// A game left open by closing the window, continued with --resume: the replayed run reaches the
// very screen (its text and its pixels) that one run with both halves of the keys reaches. (The
// resumed clock goes on from the program's last reading, so no tick is put just before a close:
// time that passes unread before the window closes is not the game's.)

#include <gtest/gtest.h>

#include "tests/support/game_run.h"

using flipdom::test::GameRun;
using flipdom::test::GameRunResult;

namespace {

constexpr int ScriptRanOut = 3;
constexpr const char* LeftGame = "left-game.journal";

const std::string NoviceAsBlack = "y <Enter> y <Enter> y <Enter> y <Enter>\n";

TEST(Resume, AClosedGameContinuesToTheSameScreen) {
    struct Case {
        const char* what;
        std::string options;
        std::string before; // the keys up to the close
        std::string after;  // the keys of the resumed run
    };
    const Case cases[] = {
        {"closed while the human chooses a move", "--adapter cga",
         NoviceAsBlack + "<tick:4> <Up> <Enter> <Left>",
         "<tick:3> <Enter> <tick:2> <Down> <Enter> <tick:5> <Right> <Enter>"},
        {"closed while the computer thinks, the clock read by its search", "--adapter ega",
         flipdom::test::e2eFile("escape_while_thinking.keys"), "<tick:6> <Left> <Enter> <tick:1>"},
        {"closed in a set-up game, the settings saved before it", "--adapter cga",
         flipdom::test::e2eFile("set_up_computer_passes.keys"), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string before = c.before;
        if (const std::size_t esc = before.rfind("<Esc>"); esc != std::string::npos)
            before.erase(esc); // the thinking script's own end
        const GameRun straight;
        const GameRunResult whole = straight.run(before + "\n" + c.after, c.options);

        const GameRun left;
        const GameRunResult closed = left.run(before + "\n<close>", c.options);
        ASSERT_EQ(closed.status, 0) << closed.errors;
        ASSERT_FALSE(left.read(LeftGame).empty());
        EXPECT_NE(left.read("games.ggf").find("RE[?]"), std::string::npos);
        // The resumed run needs no --adapter: the journal holds it.
        const GameRunResult resumed = left.run(c.after, "--resume");
        EXPECT_EQ(resumed.status, whole.status) << resumed.errors;
        EXPECT_EQ(resumed.screen, whole.screen);
        EXPECT_EQ(flipdom::test::fileText(resumed.screenshot),
                  flipdom::test::fileText(whole.screenshot));
        EXPECT_EQ(closed.beeps + resumed.beeps, whole.beeps) << "the replay beeps again";
    }
}

TEST(Resume, OnlyAGameLeftOnItsBoardIsKeptAndOffered) {
    const GameRun run;
    // Closed at the settings screen: no game was on, nothing to resume.
    EXPECT_EQ(run.run("<Up> <close>").status, 0);
    EXPECT_EQ(run.read(LeftGame), "");
    const GameRunResult none = run.run("", "--resume");
    EXPECT_EQ(none.status, 2);
    ASSERT_EQ(none.messages.size(), 1u) << none.errors;
    EXPECT_NE(none.messages[0].find("no game was left open"), std::string::npos);

    ASSERT_EQ(run.run(NoviceAsBlack + "<tick:4> <Up> <close>", "--adapter cga").status, 0);
    const std::string left = run.read(LeftGame);
    ASSERT_NE(left, "");
    // Every next start says so, and looks as ever, until a game of its own begins: starts
    // closed before one began keep it for the next.
    for (const auto& [keys, options] : {std::pair{"<close>", "--adapter cga"},
                                        {"y <Enter> n <Enter> <close>", "--adapter cga"},
                                        {"<Up> <Left> <close>", "--adapter ega"}}) {
        const GameRunResult offered = run.run(keys, options);
        EXPECT_EQ(offered.status, 0) << keys << offered.errors;
        ASSERT_FALSE(offered.messages.empty()) << keys;
        EXPECT_NE(offered.messages[0].find("flipdom --resume continues it"), std::string::npos)
            << keys;
        EXPECT_EQ(run.read(LeftGame), left) << keys;
    }
    // A game begun then, and closed on its board, is kept instead; one that ends any other
    // way (played out, or left by Escape; recorded or not) ends the offer.
    EXPECT_EQ(run.run("<Enter> <Up> <Enter> <close>").status, 0);
    EXPECT_NE(run.read(LeftGame), left);
    EXPECT_NE(run.read(LeftGame), "");
    const std::string setUpTie = flipdom::test::e2eFile("ega_set_up_tie.keys");
    for (const auto& [keys, options] :
         {std::pair<std::string, const char*>{"<Enter> <Up> <Enter> <Esc> <close>", ""},
          {"<Enter> <Up> <Esc> <Space> <close>", "--no-record"},
          // (last: the settings file keeps set-up chosen)
          {setUpTie + "\n<wait:\"GAME    OVER\"> y <close>", ""}}) {
        run.write(LeftGame, left);
        EXPECT_EQ(run.run(keys, options).status, 0) << keys;
        EXPECT_EQ(run.read(LeftGame), "") << keys;
    }

    // A journal no run of the game wrote, whose end or next key never comes: the replay hands
    // over once the program waits for keys the journal does not give in time.
    for (const char* endless :
         {"end 9223372036854775807\n", "k 900000000000 0 0d\nend 900000000001\n"}) {
        run.write(LeftGame,
                  std::string("flipdom input journal 1\nadapter ega\nsettings -\n") + endless);
        EXPECT_EQ(run.run("", "--resume").status, ScriptRanOut) << endless;
    }
    run.write(LeftGame, "flipdom input journal 1\nk 1 0 zz\nend 2\n");
    const GameRunResult bad = run.run("", "--resume");
    EXPECT_EQ(bad.status, 2);
    ASSERT_EQ(bad.messages.size(), 1u) << bad.errors;
    EXPECT_NE(bad.messages[0].find(LeftGame), std::string::npos);
    EXPECT_NE(bad.messages[0].find("line 2"), std::string::npos);
}

} // namespace
