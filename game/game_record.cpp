#include "game/game_record.h"

#include "records/ggf_writer.h"
#include "records/replay.h"
#include "records/world_score.h"

namespace flipdom {
namespace {

// Who played a side: the human, or the computer with its level and depth.
std::string playerName(const GameState& g, Side side) {
    if (g.humanColour == side) return "Human";
    const std::optional<Level> chosen = g.settings.level;
    const char* level = chosen == Level::Novice         ? "Novice"
                        : chosen == Level::Intermediate ? "Intermediate"
                                                        : "Master";
    return std::string("Flipdom ") + level + " depth " + std::to_string(g.searchDepth);
}

float clockOf(const GameState& g, Side side) {
    return side == Side::Black ? g.blackTimeUsed : g.whiteTimeUsed;
}

} // namespace

void openGameRecord(GameState& g) {
    records::GameRecord& r = g.record;
    r = {};
    r.date = platform::GameArchive::timestamp();
    r.black = playerName(g, Side::Black);
    r.white = playerName(g, Side::White);
    r.start = g.board;
    r.startSide = g.sideToMove;
    g.recordOpen = true;
}

// A move costs what the mover's clock gained since the mover's last move: the refused
// attempts before it included. The pass the human is told to make when the computer's last
// move has ended the game is no move of the game.
void recordMove(GameState& g, Square square) {
    if (!g.recordOpen || (square.isNone() && records::gameOver(g.board))) return;
    const Side mover = g.sideToMove;
    double earlier = 0;
    for (const records::RecordedMove& move : g.record.moves)
        if (move.side == mover) earlier += move.seconds.value_or(0);
    g.record.moves.push_back({mover, square, clockOf(g, mover) - earlier});
}

void keepGameRecord(platform::Machine& pc, GameState& g, bool finished) {
    if (!g.recordOpen) return;
    g.recordOpen = false;
    records::GameRecord& r = g.record;
    // The record counts as the Othello world does, the empty squares to the winner; the game's
    // own count, on its screens, gives them to nobody.
    if (finished)
        r.result = records::GameResult{static_cast<double>(records::worldMargin(g.board))};
    pc.archive.keep(records::ggfText(r));
}

} // namespace flipdom
