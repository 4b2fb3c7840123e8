// Whole runs of the game on the emulated PC, as a player would make them.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "tests/support/game_run.h"
#include "tests/support/png_reader.h"

using flipdom::test::GameRun;
using flipdom::test::GameRunResult;

namespace {

constexpr int ScriptRanOut = 3;

// The typed questionnaire of the CGA path: Black, Novice, a new game, confirmed.
const std::string NoviceAsBlack = "y <Enter> y <Enter> y <Enter> y <Enter>\n";
// White, Master at depth 3 with the thoughts shown, a new game.
const std::string MasterAsWhite =
    "n <Enter> n <Enter> n <Enter> y <Enter> 3 <Enter> y <Enter> y <Enter> y <Enter>\n";

// The count the side panel gives for a colour ("Black" or "White").
int panelCount(const GameRunResult& r, const std::string& colour) {
    const std::size_t at = r.screen.find(colour + ": ");
    return at == std::string::npos ? -1 : std::stoi(r.screen.substr(at + colour.size() + 2));
}

// Checks the screenshot's board against the side panel: every square's centre (5 x 5 pixels)
// shows a Black disc (all black), a White one (all white) or the board (anything else), and
// there are as many discs of each colour as the panel counts. A square is 46 pixels wide and
// `squareHeight` high, square (row, col) from (80 + 46 col, -15 + squareHeight row).
void expectBoardAsCounted(const GameRunResult& r, const std::filesystem::path& shotFile,
                          int squareHeight) {
    const flipdom::test::Picture shot = flipdom::test::readPng(shotFile.string());
    ASSERT_EQ(shot.width, 640);
    ASSERT_EQ(shot.height, squareHeight == 35 ? 350 : 200);
    int black = 0, white = 0;
    for (int row = 1; row <= 8; ++row)
        for (int col = 1; col <= 8; ++col) {
            const int x = 80 + 46 * col + 22, y = -15 + squareHeight * row + squareHeight / 2;
            bool allBlack = true, allWhite = true;
            for (int dy = -2; dy <= 2; ++dy)
                for (int dx = -2; dx <= 2; ++dx) {
                    allBlack = allBlack && shot.at(x + dx, y + dy) == 0x000000;
                    allWhite = allWhite && shot.at(x + dx, y + dy) == 0xFFFFFF;
                }
            black += allBlack;
            white += allWhite;
        }
    EXPECT_EQ(black, panelCount(r, "Black"));
    EXPECT_EQ(white, panelCount(r, "White"));
}

// Plays the key script tests/e2e/<script>.keys to its end: the game must still be waiting for a
// key then, showing the screen tests/e2e/<screen>.screen.
GameRunResult playScript(const std::string& script, const std::string& screen,
                         const std::string& options) {
    GameRun run;
    GameRunResult r = run.run(flipdom::test::e2eFile(script + ".keys"), options);
    EXPECT_EQ(r.status, ScriptRanOut) << r.errors;
    flipdom::test::expectScreen(r, screen);
    return r;
}

} // namespace

TEST(GameRuns, CgaAdapterPlaysAWholeGameToItsEnd) {
    GameRun run;
    GameRunResult r = run.run(NoviceAsBlack + flipdom::test::blindSweep(40), "--adapter cga");
    EXPECT_EQ(r.status, ScriptRanOut) << r.errors;
    flipdom::test::expectScreen(r, "cga_novice_game");
    expectBoardAsCounted(r, run.workDir() / "shot.png", 20);
}

TEST(GameRuns, EgaWithoutItsSettingsPictureFallsBackToTheCgaPath) {
    GameRun run;
    std::filesystem::remove(run.gameDir() / "scrn.ega");
    GameRunResult r = run.run(MasterAsWhite + flipdom::test::blindSweep(40));
    EXPECT_EQ(r.status, ScriptRanOut) << r.errors;
    flipdom::test::expectScreen(r, "cga_master_game");
    expectBoardAsCounted(r, run.workDir() / "shot.png", 20);
}

TEST(GameRuns, EgaPlaysAWholeGameWithTheShippedSettings) {
    GameRun run;
    // Enter on the start item keeps the shipped choices: Intermediate, a new game, Black.
    GameRunResult r = run.run("<Enter>\n" + flipdom::test::blindSweep(40));
    EXPECT_EQ(r.status, ScriptRanOut) << r.errors;
    flipdom::test::expectScreen(r, "ega_intermediate_game");
    expectBoardAsCounted(r, run.workDir() / "shot.png", 35);
}

TEST(GameRuns, EscapeDuringTheComputersThinkingLeavesAtOnceOnTheEgaPath) {
    const GameRunResult r = playScript("escape_while_thinking", "exit_first_page", "");
    EXPECT_EQ(r.errors.find("waits for"), std::string::npos) << r.errors;
}

TEST(GameRuns, EscapeDoesNotInterruptTheCgaQuestionnaire) {
    GameRun run;
    // Escape typed as the first answer is just a wrong answer: the colour question comes again.
    GameRunResult r = run.run("<Esc> <Enter> " + NoviceAsBlack, "--adapter cga");
    EXPECT_EQ(r.status, ScriptRanOut) << r.errors;
    EXPECT_NE(r.screen.find("Your move, Black"), std::string::npos) << r.screen;
}

TEST(GameRuns, RefusedSquaresIllegalMovesAndTheHumansClock) {
    const GameRunResult r =
        playScript("illegal_move_and_clock", "illegal_move_and_clock", "--adapter cga");
    EXPECT_EQ(r.beeps, 1);
}

// A turn across midnight costs the seconds it took, although the time of day starts again at 0:
// from 23:59:50 the human thinks 9.5 and 5.5 seconds, to 00:00:05, and plays d3.
TEST(GameRuns, ATurnAcrossMidnightCostsTheSecondsItTook) {
    GameRun run;
    GameRunResult r = run.run(NoviceAsBlack + "<tick:9.5> <tick:5.5> <Up> <Enter>",
                              "--adapter cga --clock 23:59:50");
    EXPECT_EQ(r.status, ScriptRanOut) << r.errors;
    EXPECT_NE(r.screen.find("Time Used\n\n" + std::string(66, ' ') + "White  0: 0\n" +
                            std::string(66, ' ') + "Black  0:15\n"),
              std::string::npos)
        << r.screen;
}

// Without a display no window opens: the player is told so, and how to run without one, in one
// line, and the program ends with status 1, having made no game directory.
TEST(GameRuns, WithoutADisplayTheGameSaysSoAndEndsWithStatusOne) {
    const std::string start = "flipdom: cannot open a window: ";
    const std::string end = "; flipdom --headless --keys FILE runs without a window\n";
    struct Case {
        const char* name;
        const char* environment; // for env(1), after WAYLAND_DISPLAY and SDL_VIDEODRIVER unset
        std::string reason;
    };
    const Case cases[] = {
        {"unset", "-u DISPLAY", "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)"},
        {"no server there", "DISPLAY=:4711", "cannot open display :4711"},
        {"not a display name", "DISPLAY=not-a-display", "cannot open display not-a-display"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameRun run;
        const std::filesystem::path home = run.workDir() / "home";
        std::filesystem::create_directory(home);
        const std::filesystem::path errors = run.workDir() / "errors.txt";
        // SDL's D-Bus client keeps an allocation past the end of the program: a build with the
        // address sanitizer runs this one without its leak check, as it runs the window tests.
        const std::string command =
            std::string("env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_DATA_HOME ") +
            c.environment + " HOME='" + home.string() +
            "' ASAN_OPTIONS=\"$ASAN_OPTIONS:detect_leaks=0\" '" FLIPDOM_BINARY
            "' </dev/null >/dev/null 2>'" +
            errors.string() + "'";
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 1);
        std::ifstream in(errors, std::ios::binary);
        const std::string message{std::istreambuf_iterator<char>(in), {}};
        EXPECT_EQ(message, std::string(start).append(c.reason).append(end));
        EXPECT_TRUE(std::filesystem::is_empty(home)) << "a game directory was made";
    }
}

TEST(GameRuns, ExitKeysLeadThroughBothClosingPages) {
    std::string keys = flipdom::test::e2eFile("exit_keys.keys");
    GameRun first, second, end;
    GameRunResult r = first.run(keys, "--adapter cga");
    EXPECT_EQ(r.status, ScriptRanOut);
    flipdom::test::expectScreen(r, "exit_first_page");
    r = second.run(keys + " x", "--adapter cga");
    EXPECT_EQ(r.status, ScriptRanOut);
    flipdom::test::expectScreen(r, "exit_second_page");
    r = end.run(keys + " x <Esc>", "--adapter cga");
    EXPECT_EQ(r.status, 0) << r.errors;
    EXPECT_EQ(r.rows.size(), 25u);
    EXPECT_EQ(r.screen.find_first_not_of(" \n"), std::string::npos) << "left on the screen:\n"
                                                                    << r.screen;
}

namespace {

// Set-up keys from the starting position that leave White on a1 and Black on b1: Black, the
// human, has no move at once and is told to pass.
const std::string HumanCannotMove = "<Space> <Right> <Space> <Down> <Space> <Left> <Space> "
                                    "<Up> <Up> <Up> <Up> <Left> <Left> <Left> w <Right> B <Enter> ";

// The settings screen's shipped choices (Intermediate, Black) with a set-up instead of a new
// game.
const std::string EgaSetUpAsBlack = " 0  1  0  1  0  1  0  0  0  0  0  0  0  0  1 \r\n";

} // namespace

// "Hit <ESC> or <Q> to exit": at the move prompt and at the pass prompt, on both paths, Escape
// as the trap's key, as character 27 (Shift+Esc) and as the scan code 1, and the small q, each
// lead to the first closing page at once; the capital Q leaves the prompt waiting. On the CGA
// path the trap is never armed, so the Escape key too reaches the prompt's own exit keys.
TEST(GameRuns, ExitKeysLeaveFromTheMoveAndPassPromptsOnBothPaths) {
    struct Prompt {
        const char* name;
        const char* adapter;
        std::string settings; // fdm.par, or empty for the shipped one
        std::string keys;     // that lead to the prompt
        const char* shown;    // the prompt's first line
    };
    const Prompt prompts[] = {
        {"CGA move", "cga", "", NoviceAsBlack, "     Your move, Black"},
        {"CGA pass", "cga", "", "y <Enter> y <Enter> n <Enter> y <Enter> " + HumanCannotMove,
         "No move available"},
        {"EGA move", "ega", "", "<Enter>", "     Your move, Black"},
        {"EGA pass", "ega", EgaSetUpAsBlack, "<Enter> " + HumanCannotMove, "No move available"},
    };
    auto runAtPrompt = [](const Prompt& p, const std::string& key) {
        GameRun run;
        if (!p.settings.empty())
            std::ofstream(run.gameDir() / "fdm.par", std::ios::binary) << p.settings;
        const std::string keys = p.keys + " <wait:\"" + p.shown + "\"> " + key;
        return run.run(keys, std::string("--adapter ") + p.adapter);
    };
    for (const Prompt& p : prompts) {
        for (const char* key : {"<Esc>", "<char:27>", "<scan:1>", "q"}) {
            SCOPED_TRACE(std::string(p.name) + " prompt, " + key);
            GameRunResult r = runAtPrompt(p, key);
            EXPECT_EQ(r.status, ScriptRanOut) << r.errors;
            flipdom::test::expectScreen(r, "exit_first_page");
        }
        SCOPED_TRACE(std::string(p.name) + " prompt, Q");
        GameRunResult r = runAtPrompt(p, "Q");
        EXPECT_EQ(r.status, ScriptRanOut) << r.errors;
        EXPECT_NE(r.screen.find(p.shown), std::string::npos) << r.screen;
    }
}

TEST(GameRuns, SetUpPositionWhereTheComputerPasses) {
    const GameRunResult r =
        playScript("set_up_computer_passes", "set_up_computer_passes", "--adapter cga");
    EXPECT_EQ(r.beeps, 0);
}

TEST(GameRuns, SetUpPositionWhereTheHumanPassesThenPlayAgain) {
    const GameRunResult r =
        playScript("set_up_human_passes", "set_up_human_passes", "--adapter cga");
    EXPECT_EQ(r.errors.find("waits for"), std::string::npos) << r.errors;
}

// Nothing of a game carries over into the next one after "Play again": a Novice game, whose
// computer plays with weights drawn at random, then a Master game with the thoughts shown,
// which plays with even weights, shows what the same Master game shows in a run of its own.
TEST(GameRuns, AGameAfterPlayAgainPlaysAsInARunOfItsOwn) {
    // Novice, Black, set up: White takes c1, then nobody can move.
    const std::string novice = "y <Enter> y <Enter> n <Enter> y <Enter> " + HumanCannotMove +
                               "<Up> <Enter> <Enter> <wait:\"Computer Wins\"> y\n";
    // Master at depth 2 with the thoughts shown, Black, set up: a Black disc added on d1, which
    // leaves the book; the human plays d3 and the computer searches.
    const std::string master = "y <Enter> n <Enter> n <Enter> y <Enter> 2 <Enter> y <Enter> "
                               "n <Enter> y <Enter> <Up> <Up> <Up> b <Enter> <Down> <Down> <Enter>";
    GameRun again, alone;
    const GameRunResult afterNovice = again.run(novice + master, "--adapter cga");
    const GameRunResult ownRun = alone.run(master, "--adapter cga");
    EXPECT_EQ(afterNovice.status, ScriptRanOut) << afterNovice.errors;
    EXPECT_EQ(ownRun.status, ScriptRanOut) << ownRun.errors;
    ASSERT_NE(ownRun.screen.find("Value"), std::string::npos) << ownRun.screen;
    EXPECT_EQ(afterNovice.screen, ownRun.screen);
}

TEST(GameRuns, SetUpPositionThatEndsInATie) {
    playScript("set_up_tie", "set_up_tie", "--adapter cga");
}

namespace {

// The pixels of a CGA board square (row, col), 46x20 from (80 + 46 col, -15 + 20 row).
bool inSquare(int x, int y, int row, int col) {
    int left = 80 + 46 * col, top = -15 + 20 * row;
    return x >= left && x < left + 46 && y >= top && y < top + 20;
}

// True when the two screenshots differ only inside the given squares, and do differ there.
bool differOnlyIn(const flipdom::test::Picture& a, const flipdom::test::Picture& b,
                  std::initializer_list<std::pair<int, int>> squares) {
    bool differs = false;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            if (a.at(x, y) == b.at(x, y)) continue;
            bool inside = false;
            for (auto [row, col] : squares) inside = inside || inSquare(x, y, row, col);
            if (!inside) return false;
            differs = true;
        }
    return differs;
}

} // namespace

TEST(GameRuns, CursorWrapsAroundAndRestoresEverySquareItLeaves) {
    GameRun run;
    auto shot = [&](const char* name) { return (run.gameDir() / name).string(); };
    std::string keys = NoviceAsBlack + "<shot:" + shot("start.png") +
                       "> <Right> <shot:" + shot("right.png") +
                       "> <Left> <shot:" + shot("back.png") +
                       "> <Up> <Up> <Up> <Up> <shot:" + shot("wrapped.png") + ">";
    GameRunResult r = run.run(keys, "--adapter cga");
    ASSERT_EQ(r.status, ScriptRanOut) << r.errors;
    auto start = flipdom::test::readPng(shot("start.png"));
    auto right = flipdom::test::readPng(shot("right.png"));
    auto back = flipdom::test::readPng(shot("back.png"));
    auto wrapped = flipdom::test::readPng(shot("wrapped.png"));
    ASSERT_EQ(start.width, 640);
    EXPECT_EQ(start.pixels, back.pixels);
    EXPECT_TRUE(differOnlyIn(start, right, {{4, 4}, {4, 5}}));
    EXPECT_TRUE(differOnlyIn(start, wrapped, {{4, 4}, {8, 4}}));
}

TEST(GameRuns, EgaTieShowsWhitesDiscsInTheLevelsColour) {
    GameRun run;
    GameRunResult r = run.run(flipdom::test::e2eFile("ega_set_up_tie.keys"));
    EXPECT_EQ(r.status, ScriptRanOut) << r.errors;
    EXPECT_NE(r.screen.find("Play again? (Y/N)                   Tie Game"), std::string::npos)
        << r.screen;
    auto shot = flipdom::test::readPng((run.workDir() / "shot.png").string());
    ASSERT_EQ(shot.height, 350);
    // The shipped level is Intermediate, shown as ADVANCED: White's discs turn to EGA colour 53.
    const uint32_t Advanced = 0xFF55AA;
    EXPECT_EQ(shot.at(80 + 46 * 8 + 22, -15 + 35 * 8 + 17), Advanced); // the disc on (8,8)
    EXPECT_NE(shot.at(80 + 46 * 1 + 22, -15 + 35 * 1 + 17), Advanced); // Black's on (1,1)
}

// A settings file may mark neither colour (choosing one on the screen marks it). Then no side is
// the human's: the computer never moves, and the human's turn, with no move for a colour that is
// neither side, finds a game that neither side can go on with: it is over at once, from the
// starting position or from the one set up (where Black keeps the first move), a tie or a human
// win by the counts. The side panel counts the human as Black, the record names the computer for
// both sides and gives the empty squares to the winner, as the Othello world counts.
TEST(GameRuns, SettingsThatNameNoColourEndTheGameAtOnce) {
    struct Case {
        const char* name; // and its screen's
        const char* settings;
        const char* keys;
        const char* record; // from the players on
    };
    const Case cases[] = {
        {"no_colour_game", " 0  1  0  0  1  0  0  0  0  0  0  0  0  0  1 \r\n", "<Enter>",
         "PB[Flipdom Intermediate depth 2]PW[Flipdom Intermediate depth 2]RE[0.00]TY[8]"
         "BO[8 -------- -------- -------- ---O*--- ---*O--- -------- -------- -------- *];)"},
        // The set-up turns White's d4 Black.
        {"no_colour_set_up", " 0  1  0  1  0  0  0  0  0  0  0  0  0  0  1 \r\n",
         "<Enter> b <Enter>",
         "PB[Flipdom Intermediate depth 2]PW[Flipdom Intermediate depth 2]RE[+62.00]TY[8]"
         "BO[8 -------- -------- -------- ---**--- ---*O--- -------- -------- -------- *];)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameRun run;
        run.write("fdm.par", c.settings);
        GameRunResult r = run.run(c.keys);
        EXPECT_EQ(r.status, ScriptRanOut) << r.errors;
        flipdom::test::expectScreen(r, c.name);
        EXPECT_NE(run.read("games.ggf").find(c.record), std::string::npos) << run.read("games.ggf");
    }
}
