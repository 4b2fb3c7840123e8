#include "support.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "board/legal.h"
#include "board/notation.h"
#include "board/play_move.h"

namespace flipdom::testing {
namespace {

class NoDrawing : public SquareDrawer {
  public:
    void drawSquare(int, int, int16_t) override {}
};

Board played(const Board& board, Square move, int16_t side) {
    Board next = board;
    NoDrawing quiet;
    PlayMove(next, move.row, move.col, side, quiet);
    return next;
}

int discDifference(const Board& board) {
    int sum = 0;
    for (int16_t cell : board.cells) sum += cell;
    return sum;
}

// Minimax of the search: evaluation at depth 0 whatever the position, passes free of depth,
// finished games won, lost or drawn.
int searchValue(const Board& board, int16_t side, int depth, int emptyCount,
                const EvalWeights& weights) {
    if (depth == 0)
        return evaluatePosition(board, sideOfDisc(side), emptyCount, weights, tables().cSquares);
    const auto opponent = static_cast<int16_t>(-side);
    int best = -30001;
    for (Square s : tables().squareOrder) {
        if (!isLegalMove(board, s.row, s.col, side)) continue;
        best = std::max(
            best, -searchValue(played(board, s, side), opponent, depth - 1, emptyCount, weights));
    }
    if (best > -30001) return best;
    if (hasLegalMove(board, opponent))
        return -searchValue(board, opponent, depth, emptyCount, weights);
    const int difference = side * discDifference(board);
    return difference > 0 ? 30000 : difference < 0 ? -30000 : 0;
}

// Exact final disc difference with best play by both sides.
int solveValue(const Board& board, int16_t side) {
    const auto opponent = static_cast<int16_t>(-side);
    int best = -100;
    for (Square s : tables().squareOrder)
        if (isLegalMove(board, s.row, s.col, side))
            best = std::max(best, -solveValue(played(board, s, side), opponent));
    if (best > -100) return best;
    if (hasLegalMove(board, opponent)) return -solveValue(board, opponent);
    return side * discDifference(board);
}

// The root of either reference: the first move in square order with the best value.
template <typename ValueOf> Answer rootAnswer(const Board& board, int16_t side, ValueOf valueOf) {
    const auto opponent = static_cast<int16_t>(-side);
    Answer answer;
    bool found = false;
    for (Square s : tables().squareOrder) {
        if (!isLegalMove(board, s.row, s.col, side)) continue;
        const Board next = played(board, s, side);
        const int value = -valueOf(next, opponent);
        if (found && value <= answer.value) continue;
        found = true;
        answer = {s, value, hasLegalMove(next, opponent) ? 0 : 1};
    }
    if (!found && !hasLegalMove(board, opponent)) answer.passCode = 2;
    return answer;
}

} // namespace

const BuiltInTables& tables() {
    static const BuiltInTables loaded = loadBuiltInTables();
    return loaded;
}

Board boardFrom(std::string_view text) {
    const std::optional<Board> board = parseBoard(text);
    if (!board) throw std::invalid_argument("bad test board");
    return *board;
}

Square squareFrom(std::string_view text) {
    if (text == "-") return {};
    const std::optional<Square> square = parseSquare(text);
    if (!square) throw std::invalid_argument("bad test square");
    return *square;
}

std::vector<std::vector<std::string>> readCases(std::string_view fileName) {
    std::ifstream in(std::string(ENGINE_TEST_DATA) + "/" + std::string(fileName));
    if (!in) throw std::runtime_error("cannot read test data " + std::string(fileName));
    std::vector<std::vector<std::string>> cases;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::vector<std::string> fields;
        for (std::string word; words >> word;) fields.push_back(word);
        if (!fields.empty() && fields[0][0] != '#') cases.push_back(fields);
    }
    return cases;
}

EmptySquares emptiesOf(const Board& board) {
    EmptySquares empties;
    countAndList(board, tables().squareOrder, empties);
    return empties;
}

Board randomPosition(std::mt19937& random, int empties, Side& sideToMove) {
    for (;;) {
        Board board = tables().initialPosition;
        int16_t side = BlackDisc;
        int left = 60;
        while (left > empties) {
            std::vector<Square> moves;
            for (Square s : tables().squareOrder)
                if (isLegalMove(board, s.row, s.col, side)) moves.push_back(s);
            if (moves.empty()) {
                if (!hasLegalMove(board, static_cast<int16_t>(-side))) break;
                side = static_cast<int16_t>(-side);
                continue;
            }
            board = played(board, moves[random() % moves.size()], side);
            side = static_cast<int16_t>(-side);
            --left;
        }
        if (left == empties &&
            (hasLegalMove(board, side) || hasLegalMove(board, static_cast<int16_t>(-side)))) {
            sideToMove = sideOfDisc(side);
            return board;
        }
    }
}

Board swappedColours(const Board& board) {
    Board swapped;
    for (int i = 0; i < 64; ++i) swapped.cells[i] = static_cast<int16_t>(-board.cells[i]);
    return swapped;
}

Board transformed(const Board& board, int symmetry) {
    Board t;
    for (int row = 1; row <= 8; ++row) {
        for (int col = 1; col <= 8; ++col) {
            int r = (symmetry & 1) ? col : row, c = (symmetry & 1) ? row : col;
            if (symmetry & 2) r = 9 - r;
            if (symmetry & 4) c = 9 - c;
            t.at(r, c) = board.at(row, col);
        }
    }
    return t;
}

Answer referenceSearch(const Board& board, Side side, int depth, const EvalWeights& weights) {
    const int emptyCount = emptiesOf(board).count;
    Answer answer = rootAnswer(board, discValue(side), [&](const Board& next, int16_t opponent) {
        return searchValue(next, opponent, depth - 1, emptyCount, weights);
    });
    if (answer.move.row == 0) answer.value = -30000;
    return answer;
}

Answer referenceSolve(const Board& board, Side side) {
    Answer answer = rootAnswer(board, discValue(side), solveValue);
    if (answer.move.row == 0) answer.value = solveValue(board, discValue(side));
    return answer;
}

} // namespace flipdom::testing
