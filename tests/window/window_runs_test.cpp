// Headless runs of the game driven by clicks: each click script must leave exactly what the
// keyboard script of the same intent leaves (the screen, its picture, the beeps, the settings
// file), since a click only stands for keys. And the screenshot key in a key script.

#include <gtest/gtest.h>

#include "tests/support/game_run.h"
#include "tests/support/png_reader.h"

using flipdom::test::GameRun;
using flipdom::test::GameRunResult;

namespace {

// The middle of square (row, col) on the EGA board and on the CGA board.
std::string egaSquare(int row, int col) {
    return "<click:" + std::to_string(80 + 46 * col + 23) + "," +
           std::to_string(-15 + 35 * row + 17) + ">";
}
std::string cgaSquare(int row, int col) {
    return "<click:" + std::to_string(80 + 46 * col + 23) + "," +
           std::to_string(-15 + 20 * row + 10) + ">";
}

// The middle of text cell (row, col) on the EGA screen (cells 8x14) and on the CGA one (8x8).
std::string egaCell(int row, int col) {
    return "<click:" + std::to_string(8 * col - 4) + "," + std::to_string(14 * row - 7) + ">";
}
std::string cgaCell(int row, int col) {
    return "<click:" + std::to_string(8 * col - 4) + "," + std::to_string(8 * row - 4) + ">";
}

// "(Y" and "N)" of "Play again? (Y/N)" on row 24; set-up's "Hit <ENTER> when done." on row 23.
const std::string EgaPlayAgain = egaCell(24, 14), EgaNoMore = egaCell(24, 16);
const std::string EgaSetUpDone = egaCell(23, 30), CgaSetUpDone = cgaCell(23, 8);

// Points inside settings items 1 (Novice), 4 (set up) and 8 (start the game).
const std::string ClickNovice = "<click:150,76>";
const std::string ClickSetUp = "<click:265,76>";
const std::string ClickStart = "<click:430,132>";

// Set-up by clicks alone: a click puts the next of empty, Black, White on a square (the four
// middle discs cleared, Black on the corner); the done line ends it; with no move left the
// game is over at once. The same by keys (set-up is the fourth item of the settings screen).
const std::string SetUpByClicks = egaSquare(4, 4) + egaSquare(4, 5) + egaSquare(4, 5) +
                                  egaSquare(5, 4) + egaSquare(5, 4) + egaSquare(5, 5) +
                                  egaSquare(1, 1) + EgaSetUpDone + "<wait:\"GAME    OVER\">";
const std::string SetUpByKeys =
    "<Left> <Up> <Enter> <Right> <Down> <Down> <Enter> <Space> <Right> W <Space> <Down> <Left>"
    " W <Space> <Right> <Space> <Up> <Up> <Up> <Up> <Left> <Left> <Left> <Left> B <Enter>"
    " <wait:\"GAME    OVER\">";

struct Twin {
    const char* name;
    std::string clicks;
    std::string keys;
    std::string options;
};

// With the shipped settings: Intermediate, a new game, the player has Black. The cursor
// starts on (4,4).
const Twin Twins[] = {
    {"a move", ClickStart + egaSquare(3, 4), "<Enter> <Up> <Enter>", ""},
    {"an occupied square, then a move", "<Enter>" + egaSquare(4, 4) + egaSquare(3, 4),
     "<Enter> <Enter> <Up> <Enter>", ""},
    {"an illegal square", "<Enter>" + egaSquare(1, 1),
     "<Enter> <Up> <Up> <Up> <Left> <Left> <Left> <Enter>", ""},
    {"a settings item", ClickNovice + ClickStart + egaSquare(3, 4),
     "<Left> <Left> <Up> <Enter> <Right> <Right> <Down> <Down> <Enter> <Up> <Enter>", ""},
    {"a settings item the bar cannot reach", "<click:200,230> <Enter>", "<Enter>", ""},
    {"set-up", ClickSetUp + ClickStart + egaSquare(2, 2) + "b" + egaSquare(7, 7) + "w <Enter>",
     "<Left> <Up> <Enter> <Right> <Down> <Down> <Enter> <Up> <Up> <Left> <Left> b "
     "<Down> <Down> <Down> <Down> <Down> <Right> <Right> <Right> <Right> <Right> w <Enter>",
     ""},
    {"the exit pages", "<Esc> <click:5,5> <click:600,300>", "<Esc> a <Space>", ""},
    // A click on "(Y" or "N)" answers "Play again?".
    {"set-up and play again by clicks", ClickSetUp + ClickStart + SetUpByClicks + EgaPlayAgain,
     SetUpByKeys + " y", ""},
    {"no more games by a click", ClickSetUp + ClickStart + SetUpByClicks + EgaNoMore,
     SetUpByKeys + " n", ""},
    // The CGA questionnaire by the buttons a window shows past each question's answer (the
    // colour, Master, depth 3, no thoughts, own position, confirmed), then set-up as above.
    {"the CGA questionnaire by clicks",
     cgaCell(10, 59) + cgaCell(12, 70) + cgaCell(14, 76) + cgaCell(16, 66) + cgaCell(17, 11) +
         cgaCell(19, 60) + cgaCell(22, 48) + cgaCell(24, 43) + cgaSquare(1, 1) + CgaSetUpDone,
     "Y <Enter> N <Enter> N <Enter> Y <Enter> 3 <Enter> N <Enter> N <Enter> Y <Enter>"
     " <Up> <Up> <Up> <Left> <Left> <Left> B <Enter>",
     "--adapter cga"},
    // The CGA path: set-up and the human's pass ("Hit <ENTER> to continue") by clicks; clicks
    // where the questionnaire and "Play again? (Y/N)" show nothing do nothing.
    {"the CGA path",
     "<click:5,5> y <Enter> y <Enter> n <Enter> y <Enter>\n"
     "<Space> <Right> <Space> <Down> <Space> <Left> <Space>\n" +
         cgaSquare(1, 1) +
         "w <Right> B <Enter> <Up> <click:5,5> <click:630,190>\n"
         "<wait:\"Computer Wins\"> <click:300,100> y",
     "y <Enter> y <Enter> n <Enter> y <Enter>\n"
     "<Space> <Right> <Space> <Down> <Space> <Left> <Space>\n"
     "<Up> <Up> <Up> <Up> <Left> <Left> <Left> w <Right> B <Enter> <Up> <Enter> <Enter>\n"
     "<wait:\"Computer Wins\"> y",
     "--adapter cga"},
};

TEST(WindowRuns, AClickLeavesWhatItsKeysLeave) {
    for (const Twin& twin : Twins) {
        GameRun clicked, typed;
        const GameRunResult byClicks = clicked.run(twin.clicks, twin.options);
        const GameRunResult byKeys = typed.run(twin.keys, twin.options);
        EXPECT_EQ(byClicks.status, byKeys.status) << twin.name << ": " << byClicks.errors;
        EXPECT_EQ(byClicks.errors, byKeys.errors) << twin.name;
        EXPECT_EQ(byClicks.screen, byKeys.screen) << twin.name;
        const auto clickedShot = flipdom::test::readPng(clicked.workDir() / "shot.png");
        EXPECT_GT(clickedShot.width, 0) << twin.name;
        EXPECT_EQ(clickedShot.pixels, flipdom::test::readPng(typed.workDir() / "shot.png").pixels)
            << twin.name;
    }
}

// The runs above compare two scripts; these pin what the clicks did.
TEST(WindowRuns, TheClicksDidWhatTheyStandFor) {
    GameRun run;
    GameRunResult r = run.run(ClickNovice + ClickStart + egaSquare(3, 4) + egaSquare(1, 1));
    EXPECT_NE(r.screen.find("NOVICE"), std::string::npos) << r.screen;
    // Six discs: the click's move and the computer's reply were played.
    const std::size_t black = r.screen.find("Black:"), white = r.screen.find("White:");
    ASSERT_TRUE(black != std::string::npos && white != std::string::npos) << r.screen;
    EXPECT_EQ(std::stoi(r.screen.substr(black + 6)) + std::stoi(r.screen.substr(white + 6)), 6)
        << r.screen;
    EXPECT_EQ(r.beeps, 1) << "the illegal square beeps like Enter on it";
}

TEST(WindowRuns, TheClickedAnswersWereTaken) {
    GameRun ega, cga;
    const GameRunResult again = ega.run(ClickSetUp + ClickStart + SetUpByClicks + EgaPlayAgain);
    EXPECT_NE(again.screen.find("W E L C O M E"), std::string::npos) << again.screen;
    const GameRunResult asked =
        cga.run(cgaCell(10, 59) + cgaCell(12, 70) + cgaCell(14, 76) + cgaCell(16, 66) +
                    cgaCell(17, 11) + cgaCell(19, 60) + cgaCell(22, 48) + cgaCell(24, 43),
                "--adapter cga");
    EXPECT_NE(asked.screen.find("MASTER"), std::string::npos) << asked.screen;
    EXPECT_NE(asked.screen.find("Setup Mode"), std::string::npos) << asked.screen;
}

TEST(WindowRuns, TheScreenshotKeyWritesBothPictures) {
    for (const auto& [adapter, keys, height] :
         {std::tuple<const char*, const char*, int>{"ega", "<Enter> <F12>", 350},
          {"cga", "y <Enter> y <Enter> y <Enter> y <Enter> <F12>", 200}}) {
        GameRun run;
        const GameRunResult r = run.run(keys, std::string("--adapter ") + adapter);
        EXPECT_EQ(r.status, 3) << r.errors;
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(run.gameDir() / "screenshots"))
            files.push_back(entry.path());
        std::sort(files.begin(), files.end());
        ASSERT_EQ(files.size(), 2u) << adapter;
        const auto scaled = flipdom::test::readPng(files[0]);
        const auto exact = flipdom::test::readPng(files[1]);
        EXPECT_EQ(files[0].filename().string().find("-1280x960.png"), 25u) << files[0];
        EXPECT_EQ(exact.width, 640) << adapter;
        EXPECT_EQ(exact.height, height) << adapter;
        EXPECT_EQ(scaled.width, 1280) << adapter;
        EXPECT_EQ(scaled.height, 960) << adapter;
        EXPECT_EQ(exact.pixels, flipdom::test::readPng(run.workDir() / "shot.png").pixels)
            << "the exact copy is the shown screen";
    }
}

} // namespace
