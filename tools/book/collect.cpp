#include "tools/book/collect.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <optional>
#include <unordered_map>
#include <utility>

#include "tools/book/replay.h"
#include "tools/book/symmetry.h"

namespace flipdom::book {
namespace {

// Whether two replies in the stored position are the same up to the position's own symmetries.
bool sameReply(const Board& stored, Square a, Square b) {
    for (int k = 1; k <= SymmetryCount; ++k)
        if (mapBoard(stored, k) == stored && mapSquare(a, k) == b) return true;
    return false;
}

// The positions stored so far, each found by its image key: two boards are images of each
// other exactly when their keys are equal, and a position is stored only when none of its
// images is, so a key names at most one position (with its side to move).
class StoredPositions {
  public:
    explicit StoredPositions(std::vector<BookPosition>& positions) : positions_(positions) {}

    // The stored position this board is an image of, with the symmetry that the lookup finds
    // first: the line's reply mapped by it is what the lookup will hand back mapped the other
    // way. Nothing when none is stored.
    std::optional<std::pair<BookPosition*, int>> find(const Board& board, Side side) {
        const auto found = indices_[sideIndex(side)].find(imageKey(board));
        if (found == indices_[sideIndex(side)].end()) return std::nullopt;
        BookPosition& position = positions_[found->second];
        const std::optional<int> symmetry = symmetryOnto(board, position.board);
        assert(symmetry);
        return std::pair{&position, *symmetry};
    }

    BookPosition& add(BookPosition position) {
        indices_[sideIndex(position.sideToMove)].emplace(imageKey(position.board),
                                                         positions_.size());
        positions_.push_back(std::move(position));
        return positions_.back();
    }

  private:
    static std::size_t sideIndex(Side side) { return side == Side::Black ? 0 : 1; }

    std::vector<BookPosition>& positions_;
    std::array<std::unordered_map<ImageKey, std::size_t, ImageKeyHash>, 2> indices_;
};

// Counts the line's reply in the position.
void addReply(BookPosition& position, Square move, int lineNumber) {
    for (Continuation& c : position.continuations) {
        if (sameReply(position.board, c.move, move)) {
            ++c.lineCount;
            return;
        }
    }
    position.continuations.push_back({move, 1, lineNumber});
}

} // namespace

std::vector<BookPosition> collectPositions(const std::vector<OpeningLine>& lines,
                                           const Board& start) {
    std::vector<BookPosition> positions;
    StoredPositions stored(positions);
    for (const OpeningLine& line : lines) {
        for (const LinePosition& at : replayLine(line, start)) {
            const int empties = emptyCount(at.board);
            if (empties < LeastBookEmpties) break;
            // A new position is stored as this line has it: the lookup on this very board then
            // matches it unchanged, before any symmetry, and hands back the line's own square.
            auto found = stored.find(at.board, at.sideToMove);
            if (!found)
                found = {
                    &stored.add({at.board, at.sideToMove, empties, &line, at.moveNumber - 1, {}}),
                    1};
            const auto [position, symmetry] = *found;
            addReply(*position, mapSquare(at.move, symmetry), line.lineNumber);
        }
    }
    return positions;
}

const Continuation& chosenReply(const BookPosition& position) {
    const Continuation* best = &position.continuations.front();
    for (const Continuation& c : position.continuations) {
        if (c.lineCount > best->lineCount ||
            (c.lineCount == best->lineCount && c.firstLineNumber < best->firstLineNumber))
            best = &c;
    }
    return *best;
}

BookRecord bookRecord(const BookPosition& position) {
    BookRecord record;
    for (int row = 1; row <= 8; ++row) record.packedRow[row - 1] = packRow(position.board, row);
    const Square reply = chosenReply(position).move;
    record.moveCode =
        static_cast<int16_t>(signOf(position.sideToMove) * (10 * reply.row + reply.col));
    return record;
}

std::vector<const BookPosition*> keptPositions(const std::vector<BookPosition>& positions,
                                               int capacity) {
    std::vector<const BookPosition*> kept;
    kept.reserve(positions.size());
    for (const BookPosition& position : positions) kept.push_back(&position);
    if (static_cast<int>(kept.size()) <= capacity) return kept;
    std::stable_sort(kept.begin(), kept.end(), [](const BookPosition* a, const BookPosition* b) {
        return a->emptyCount > b->emptyCount;
    });
    kept.resize(capacity);
    std::sort(kept.begin(), kept.end()); // back to the order met: they point into one vector
    return kept;
}

} // namespace flipdom::book
