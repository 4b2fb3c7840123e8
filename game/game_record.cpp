#include "game/game_record.h"

#include "records/ggf_writer.h"
#include "records/world_score.h"

namespace flipdom {
namespace {

// Who played a side: the human, or the computer with its level and depth.
std::string playerName(const GameSettings& settings, Side side) {
    if (settings.chosenColour == side) return "Human";
    const std::optional<Level> chosen = settings.level;
    const char* level = chosen == Level::Novice         ? "Novice"
                        : chosen == Level::Intermediate ? "Intermediate"
                                                        : "Master";
    return std::string("Flipdom ") + level + " depth " + std::to_string(settings.chosenDepth);
}

} // namespace

records::GameRecord openedRecord(const records::GamePosition& start, const GameSettings& settings) {
    records::GameRecord r;
    r.date = platform::GameArchive::timestamp();
    r.black = playerName(settings, Side::Black);
    r.white = playerName(settings, Side::White);
    r.start = start.board;
    r.startSide = start.side;
    return r;
}

// A move costs what the mover's clock gained since the mover's last move: the refused
// attempts before it included. The pass the human is told to make when the computer's last
// move has ended the game is no move of the game.
void recordMove(records::GameRecord& record, const Board& board, MadeMove move) {
    if (move.square.isNone() && records::gameOver(board)) return;
    double earlier = 0;
    for (const records::RecordedMove& made : record.moves)
        if (made.side == move.mover) earlier += made.seconds.value_or(0);
    record.moves.push_back({move.mover, move.square, move.moverClock - earlier});
}

void keepGameRecord(platform::Machine& pc, std::optional<records::GameRecord>& record,
                    const Board& board, bool finished) {
    if (!record) return;
    records::GameRecord r = std::move(*record);
    record.reset();
    // The record counts as the Othello world does, the empty squares to the winner; the game's
    // own count, on its screens, gives them to nobody.
    if (finished) r.result = records::GameResult{static_cast<double>(records::worldMargin(board))};
    pc.archive.keep(records::ggfText(r));
}

} // namespace flipdom
