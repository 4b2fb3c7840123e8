#include "engine/tool/computer_player.h"

#include <algorithm>
#include <cassert>

#include "board/count_and_list.h"
#include "board/legal.h"
#include "board/play_move.h"
#include "engine/fast/player.h"

namespace flipdom::tool {
namespace {

constexpr int SolverCapacity = 15;
constexpr int BookOpenFrom = 40; // empty squares

class NoDrawing : public SquareDrawer {
  public:
    void drawSquare(int, int, int16_t) override {}
};

const BuiltInTables& tables() {
    static const BuiltInTables built = loadBuiltInTables();
    return built;
}

int16_t opponent(int16_t side) {
    return static_cast<int16_t>(-side);
}

// White's discs minus Black's, seen from `side`.
int discMargin(const Board& board, int16_t side) {
    int sum = 0;
    for (int16_t cell : board.cells) sum += cell;
    return side * sum;
}

// The search's principal line as squares, a pass put in where the line's next move belongs
// to the side that did not move last; it ends at the first level without a move.
std::vector<Square> lineSquares(const PrincipalLine& line, const EmptySquares& empties, int depth,
                                Board board, int16_t side) {
    std::vector<Square> squares;
    NoDrawing none;
    for (int level = depth; level >= 1; --level) {
        const int k = line[static_cast<size_t>(level)];
        if (k <= 0 || k > empties.count) break;
        const Square square{empties.row[static_cast<size_t>(k)],
                            empties.col[static_cast<size_t>(k)]};
        if (!isLegalMove(board, square.row, square.col, side)) {
            if (hasLegalMove(board, side) ||
                !isLegalMove(board, square.row, square.col, opponent(side)))
                break;
            squares.push_back({});
            side = opponent(side);
        }
        PlayMove(board, square.row, square.col, side, none);
        squares.push_back(square);
        side = opponent(side);
    }
    return squares;
}

// A finished game: its disc margin within the solver's reach, else the won, lost or drawn game
// as the search scores it, so that it compares with the search's other values.
Answer finishedGame(const Board& board, int16_t side, bool solverReach) {
    const int margin = discMargin(board, side);
    const int value = solverReach ? margin : margin > 0 ? 30000 : margin < 0 ? -30000 : 0;
    return {Source::GameOver, {}, value, solverReach, 2, {}, 0};
}

// 1 when the opponent has no legal move after the side plays `move`.
int16_t passCodeAfter(Board board, int16_t side, Square move) {
    NoDrawing none;
    PlayMove(board, move.row, move.col, side, none);
    return hasLegalMove(board, opponent(side)) ? 0 : 1;
}

} // namespace

Answer askComputer(const Question& q) {
    assert(q.depth >= 2 && q.depth <= 60);
    EmptySquares empties;
    countAndList(q.board, tables().squareOrder, empties);
    const bool solverReach = empties.count <= std::min(q.exactFrom, SolverCapacity);
    if (!hasLegalMove(q.board, q.side)) {
        if (!hasLegalMove(q.board, opponent(q.side)))
            return finishedGame(q.board, q.side, solverReach);
        Question other = q;
        other.side = opponent(q.side);
        Answer reply = askComputer(other);
        reply.line.insert(reply.line.begin(), Square{});
        return {Source::Pass, {}, -reply.value, reply.exact, 0, reply.line, reply.nodes};
    }
    if (q.book != nullptr && empties.count >= BookOpenFrom) {
        const Square reply = lookupBookMove(q.board, *q.book, q.side);
        if (reply.row != 0 && isLegalMove(q.board, reply.row, reply.col, q.side))
            return {Source::Book, reply, 0, false, passCodeAfter(q.board, q.side, reply),
                    {reply},      0};
    }
    const Player player = fast::fastPlayer();
    EngineHooks quiet;
    int16_t passCode = 0, row = 0, col = 0;
    if (solverReach) {
        const SolveReport report =
            player.solve(0, passCode, q.board, q.side, row, col, empties, q.depth, 0, quiet);
        const Square move{row, col};
        return {Source::Solve, move, report.value, true, passCode, {move}, report.nodes};
    }
    const EvalWeights units{1, 1, 1, 1, 1};
    const SearchReport report = player.search(0, passCode, q.board, q.side, row, col, empties,
                                              tables().cSquares, q.depth, units, 0, quiet);
    return {Source::Search, {row, col}, report.value,
            false,          passCode,   lineSquares(report.line, empties, q.depth, q.board, q.side),
            report.nodes};
}

Question masterQuestion(const Board& board, int16_t side, int depth, const OpeningBook* book) {
    return {board, side, depth, depth + 6, book};
}

} // namespace flipdom::tool
