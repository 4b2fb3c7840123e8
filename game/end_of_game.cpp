#include "game/end_of_game.h"

#include <array>

#include "display/screen_layout.h"
#include "game/exits.h"

namespace flipdom {
namespace {

// The level's colour for a human win or a tie, by levelIndex: the text attribute, and the EGA
// colour that White's discs (attribute 2) take on.
struct LevelColour {
    int attribute;
    int egaColour;
};
constexpr std::array<LevelColour, 3> LevelColours{{{13, 47}, {8, 53}, {9, 36}}}; // by Level

void showLevelColour(platform::Machine& pc, const GameState& g) {
    if (!g.egaPath()) return;
    LevelColour c = LevelColours[static_cast<std::size_t>(g.levelIndex)];
    pc.text.setForeground(c.attribute);
    pc.video.setPalette(2, c.egaColour);
}

// The computer wins with more discs than the human (empty squares count for nobody); without a
// colour it never wins.
bool computerWins(const GameState& g) {
    const std::optional<Side> computer = g.computerColour();
    return computer && g.discsOf(*computer) > g.discsOf(opponentOf(*computer));
}

// "Play again? (Y/N)" on row 24: a click on "(Y" or "N)" answers it.
platform::ScreenAccepts playAgainAnswers(int cellHeight) {
    using Role = platform::KeyChoice::Role;
    return {std::monostate{},
            {{"Y",
              {{"y"}},
              Role::Yes,
              platform::textCells(layout::SecondMessageRow, 13, 14, cellHeight),
              true},
             {"N",
              {{"n"}},
              Role::No,
              platform::textCells(layout::SecondMessageRow, 16, 17, cellHeight),
              true}}};
}

} // namespace

bool endOfGame(platform::Machine& pc, GameState& g) {
    platform::Text& text = pc.text;
    text.locate(layout::MessageRow, 1);
    text.print("                                  GAME    OVER                   ", true);
    if (computerWins(g)) {
        text.print("Play again? (Y/N)                Computer Wins               ", true);
    } else if (g.blackCount == g.whiteCount) {
        text.print("Play again? (Y/N)                   Tie Game                  ", true);
        showLevelColour(pc, g);
    } else {
        text.print("Play again? (Y/N)                 ");
        showLevelColour(pc, g);
        text.print(" Human Wins                   ", true);
    }
    platform::Accepting accepting(pc.screenInput,
                                  playAgainAnswers(pc.video.height() / platform::Text::Rows));
    for (;;) {
        std::string key = pc.keyboard.poll();
        if (key == "N" || key == "n") throw ExitToPages{};
        if (key == "Y" || key == "y") return true;
    }
}

} // namespace flipdom
