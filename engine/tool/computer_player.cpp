#include "engine/tool/computer_player.h"

#include <algorithm>
#include <cassert>

#include "board/legal.h"
#include "board/play_move.h"
#include "engine/fast/player.h"
#include "engine/request.h"
#include "engine/tool/world_solve.h"
#include "records/world_score.h"

namespace flipdom::tool {
namespace {

constexpr int BookOpenFrom = 40; // empty squares

const BuiltInTables& tables() {
    static const BuiltInTables built = loadBuiltInTables();
    return built;
}

bool canMove(const Board& board, Side side) {
    return hasLegalMove(board, side);
}

bool canPlay(const Board& board, Side side, Square square) {
    return isLegalMove(board, square.row, square.col, side);
}

// The board after a legal move of `side`.
Board afterLegalMove(const Board& board, Side side, Square square) {
    const std::optional<Board> after = boardAfterMove(board, square.row, square.col, side);
    assert(after);
    return *after;
}

// The search's principal line as squares, a pass put in where the line's next move belongs
// to the side that did not move last; it ends at the first level without a move.
std::vector<Square> lineSquares(const PrincipalLine& line, const EmptySquares& empties, int depth,
                                Board board, Side side) {
    std::vector<Square> squares;
    for (int level = depth; level >= 1; --level) {
        const int k = line[static_cast<size_t>(level)];
        if (k <= 0 || k > empties.count) break;
        const Square square{empties.row[static_cast<size_t>(k)],
                            empties.col[static_cast<size_t>(k)]};
        if (!canPlay(board, side, square)) {
            if (canMove(board, side) || !canPlay(board, opponentOf(side), square)) break;
            squares.push_back({});
            side = opponentOf(side);
        }
        board = afterLegalMove(board, side, square);
        squares.push_back(square);
        side = opponentOf(side);
    }
    return squares;
}

// A finished game: its disc margin by the world's count within the solver's reach, else the
// won, lost or drawn game as the search scores it, so that it compares with the search's other
// values.
Answer finishedGame(const Board& board, Side side, bool solverReach) {
    const int margin = records::worldMargin(board, side);
    const int value = solverReach ? margin : margin > 0 ? 30000 : margin < 0 ? -30000 : 0;
    return {Source::GameOver, {}, value, solverReach, PassCode::NeitherSideCanMove, {}, 0};
}

// HumanMustPass when the opponent has no legal move after the side plays `move`.
PassCode passCodeAfter(const Board& board, Side side, Square move) {
    return canMove(afterLegalMove(board, side, move), opponentOf(side)) ? PassCode::None
                                                                        : PassCode::HumanMustPass;
}

} // namespace

Answer askComputer(const Question& q) {
    assert(q.depth >= 2 && q.depth <= 60);
    EngineRequest request = requestFor(q.board, q.side, tables());
    request.searchDepth = q.depth;
    const EmptySquares& empties = request.empties;
    const bool gameReach = empties.count <= std::min(q.exactFrom, SolverCapacity);
    const bool solverReach = q.worldMove ? empties.count <= q.exactFrom : gameReach;
    if (!canMove(q.board, q.side)) {
        if (!canMove(q.board, opponentOf(q.side)))
            return finishedGame(q.board, q.side, solverReach);
        Question other = q;
        other.side = opponentOf(q.side);
        Answer reply = askComputer(other);
        reply.line.insert(reply.line.begin(), NoSquare);
        return {Source::Pass,   {},         -reply.value, reply.exact,
                PassCode::None, reply.line, reply.nodes};
    }
    if (q.book != nullptr && empties.count >= BookOpenFrom) {
        const Square reply = lookupBookMove(q.board, *q.book, q.side);
        if (!reply.isNone() && canPlay(q.board, q.side, reply))
            return {Source::Book, reply, 0, false, passCodeAfter(q.board, q.side, reply),
                    {reply},      0};
    }
    const std::optional<WorldValue> world =
        solverReach ? trySolveByWorldCount(q.board, q.side, q.solver) : std::nullopt;
    if (world && q.worldMove) {
        const PassCode pass = passCodeAfter(q.board, q.side, world->move);
        return {Source::Solve, world->move, world->value, true, pass, {world->move}, world->nodes};
    }
    // The game's own player, with its table, only where its answer is asked.
    fast::FastPlayer player;
    EngineHooks quiet;
    if (world) {
        // The value is the world's; the move the game's solver's, as the Master plays.
        const EngineResult r = player.solve(request, quiet);
        return {Source::Solve, r.move,   world->value,          true,
                r.passCode,    {r.move}, r.nodes + world->nodes};
    }
    const EngineResult r = player.search(request, quiet);
    return {Source::Search, r.move,     r.value,
            false,          r.passCode, lineSquares(r.line, empties, q.depth, q.board, q.side),
            r.nodes};
}

Question masterQuestion(const Board& board, Side side, int depth, const OpeningBook* book) {
    return {board, side, depth, depth + 6, book, false, {}};
}

} // namespace flipdom::tool
