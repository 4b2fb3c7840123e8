#include "game/end_of_game.h"

#include <array>

#include "display/game_palette.h"
#include "display/screen_layout.h"
#include "game/board_count.h"
#include "game/exits.h"

namespace flipdom {
namespace {

// The level's colour for a human win or a tie: the level line's text attribute, and its EGA
// colour for White's discs.
void showLevelColour(platform::Machine& pc, const GameState& g) {
    if (!g.path.ega()) return;
    const platform::PaletteEntry colour = levelStyle(g.levelIndex()).colour;
    pc.text.setForeground(colour.attribute);
    pc.video.setPalette(WhiteDiscColour.attribute, colour.egaColour);
}

// The computer wins with more discs than the human (empty squares count for nobody); without a
// colour it never wins.
bool computerWins(const BoardCount& count, std::optional<Side> computer) {
    return computer && count.discs.discsOf(*computer) > count.discs.discsOf(opponentOf(*computer));
}

// "Play again? (Y/N)" on row 24: a click on "(Y" or "N)" answers it.
platform::ScreenAccepts playAgainAnswers(int cellHeight) {
    using Role = platform::KeyChoice::Role;
    return {std::monostate{},
            {{"Y",
              {platform::Key::ofCharacter('y')},
              Role::Yes,
              platform::textCells(layout::SecondMessageRow, 13, 14, cellHeight),
              true},
             {"N",
              {platform::Key::ofCharacter('n')},
              Role::No,
              platform::textCells(layout::SecondMessageRow, 16, 17, cellHeight),
              true}}};
}

} // namespace

bool endOfGame(platform::Machine& pc, const GameState& g) {
    const BoardCount count = countBoard(g.position.board, g.tables.squareOrder);
    platform::Text& text = pc.text;
    text.locate(layout::MessageRow, 1);
    text.print("                                  GAME    OVER                   ", true);
    if (computerWins(count, g.computerColour())) {
        text.print("Play again? (Y/N)                Computer Wins               ", true);
    } else if (count.discs.black == count.discs.white) {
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
        const std::optional<platform::KeyCode> key = pc.keyboard.poll();
        if (!key) continue;
        if (key->is('N') || key->is('n')) throw ExitToPages{};
        if (key->is('Y') || key->is('y')) return true;
    }
}

} // namespace flipdom
