#include "game/exit_pages.h"

#include <array>
#include <string>

namespace flipdom {
namespace {

constexpr const char* LeftBlock = "\xDD";
constexpr const char* RightBlock = "\xDE";

struct PageLine {
    int colour; // 0: the colour the text mode starts with
    const char* text;
};

// The notices of the first page. Line 10 is printed in three pieces, the middle one bright.
constexpr std::array<PageLine, 23> FirstPage{{
    {0, "  Flipdom is free to play: no contribution is asked of you."},
    {15, "    "},
    {15, "                          The Flipdom team"},
    {15, "              A classic Othello program for the IBM PC, rebuilt"},
    {15, "                     to play on today's computers"},
    {15, "                  (no postal address, no telephone)"},
    {15, "    "},
    {7, "  There is nothing to buy: the whole game is in this package."},
    {7, "    "},
    {7, nullptr},
    {7, "  The next page tells more about playing Othello with other people."},
    {7, "    "},
    {7, "  Questions and reports are welcome in the project's issue tracker."},
    {7, "  No online service is needed to play,"},
    {7, "  and the game never connects to a network."},
    {4, " "},
    {4, "  Your settings stay in the game directory, in the file fdm.par;"},
    {4, "  the opening book is the file open.pos beside it."},
    {5, " "},
    {5, "  Written in C++, on an emulated PC of the game's own time."},
    {5, "  You may pass copies of this program on to others."},
    {5, " "},
    {5, "              * Hit any Key for further information *"},
}};

struct FramedBlock {
    int colour;
    int indent; // blanks before the frame
    int width;  // columns inside the frame
    std::array<const char*, 15> lines;
    int lineCount;
};

constexpr FramedBlock ClubBlock{10,
                                3,
                                67,
                                {"  Othello clubs and associations meet in many countries.",
                                 "  They keep ratings, teach the game and welcome newcomers.",
                                 "  Ask at your local games club where the nearest one plays.",
                                 "  Playing people is the best way to get stronger."},
                                4};

constexpr FramedBlock TournamentBlock{
    3,
    4,
    64,
    {"                    OTHELLO TOURNAMENTS", "  Date:        see your association's calendar",
     "  Place:       clubs, schools and libraries", "  Rounds:      usually six to eight",
     "  Time limit:  commonly 30 minutes a player", "  Prizes:      set by each organiser",
     "  Entry:       ask the organiser", "", "  Players:     as many as the room holds",
     "  Every player plays every round; pairings follow the",
     "  scores, so players of like strength meet.",
     "  Beginners are welcome: bring a board, or borrow one.",
     "  Flipdom's Master level is good practice for the day.", "",
     "  Good luck, and enjoy the game!"},
    15};

void printFirstPage(platform::Text& text) {
    for (int i = 0; i < 23; ++i) {
        const PageLine& line = FirstPage[i];
        if (line.colour != 0) text.setForeground(line.colour);
        if (line.text) {
            text.print(line.text, true);
            continue;
        }
        text.print("  Tournament players: ");
        text.setForeground(15);
        text.print("read on");
        text.setForeground(7);
        text.print(" to find out where the game is played.", true);
    }
}

std::string repeated(const char* ch, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += ch;
    return s;
}

void printFramedBlock(platform::Text& text, const FramedBlock& block) {
    std::string indent(block.indent, ' ');
    text.setForeground(block.colour);
    text.print(indent + repeated("\xDC", block.width + 2), true);
    for (int i = 0; i < block.lineCount; ++i) {
        std::string inside = block.lines[i];
        inside.resize(block.width, ' ');
        std::string line = indent;
        line.append(LeftBlock).append(inside).append(RightBlock);
        text.print(line, true);
    }
    text.print(indent + repeated("\xDF", block.width + 2), true);
}

void waitForAnyKey(platform::Machine& pc) {
    platform::Accepting accepting(pc.screenInput, platform::KeyWait::AnyKey);
    while (!pc.keyboard.poll()) {
    }
}

} // namespace

void showExitPages(platform::Machine& pc) {
    // Escape on these pages is an ordinary key.
    pc.keyboard.setEscapeTrapEnabled(false);
    pc.video.setMode(platform::VideoMode::Text);
    pc.text.setWholeWindow();
    pc.text.clearScreen();
    printFirstPage(pc.text);
    waitForAnyKey(pc);
    pc.text.clearScreen();
    pc.video.setMode(platform::VideoMode::Text);
    printFramedBlock(pc.text, ClubBlock);
    printFramedBlock(pc.text, TournamentBlock);
    waitForAnyKey(pc);
    pc.text.clearScreen();
}

} // namespace flipdom
