#pragma once
// The rules as a record meets them: which side moves next, whether a recorded move or pass may
// be played, and the positions of a whole game.

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "records/game_record.h"

namespace flipdom::records {

struct GamePosition {
    Board board;
    Side side = Side::Black; // to move
    bool operator==(const GamePosition&) const = default;
};

// Neither side has a legal move.
bool gameOver(const Board& board);

// Why `side` may not play `square` (row 0: pass) in the position, or nothing when it may. A
// move of the side not to move is allowed only when the side to move has to pass: the pass is
// then implied.
std::optional<std::string> moveProblem(const GamePosition& at, Side side, Square square);

// The position after a move that moveProblem allows: the discs flipped (for a move), the
// opponent of the mover to move.
GamePosition afterMove(const GamePosition& at, Side side, Square square);

// The position a player sees: when the side to move has no legal move and the other has, the
// other is to move (its pass implied).
GamePosition withImpliedPass(const GamePosition& at);

// Every position of a game: entry i is the position before move i, the last entry the
// position after the last move. Implied passes are made explicit in `game.moves`.
struct Replay {
    std::vector<GamePosition> positions;
};
// The replay, or the problem of the first move that cannot be played ("move 12 W[a1]: ...").
std::variant<Replay, std::string> replayGame(GameRecord& game);

// A move as the record writes it: "f5", or "PA" for a pass.
std::string moveText(Square square);

} // namespace flipdom::records
