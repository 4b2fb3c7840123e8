#pragma once
// The book's positions gathered from the lines: every position met before a move of a line
// with at least 40 empty squares, once for all its images under the four symmetries, with the
// replies the lines play there.

#include <vector>

#include "engine/book.h"
#include "tools/book/opening_lines.h"

namespace flipdom::book {

// The book is only asked while at least this many squares are empty.
constexpr int LeastBookEmpties = 40;

// One reply played in a position, with how many lines play it. In a position that is its own
// image under a symmetry, a reply and its image there are the same reply.
struct Continuation {
    Square move; // in the frame of the stored position
    int lineCount = 0;
    int firstLineNumber = 0;
};

struct BookPosition {
    Board board; // as the first line that meets it has it
    Side sideToMove = Side::Black;
    int emptyCount = 0;
    const OpeningLine* firstLine = nullptr;
    int movesPlayed = 0;                     // by that line before this position
    std::vector<Continuation> continuations; // in the order the lines first play them
};

// The positions in the order the lines first meet them; throws BadLine for a line that cannot
// be played. The lines must outlive the positions.
std::vector<BookPosition> collectPositions(const std::vector<OpeningLine>& lines,
                                           const Board& start);

// The reply that goes into the book: the one the most lines play, ties to the one the earliest
// line plays.
const Continuation& chosenReply(const BookPosition& position);

// The book entry of a position: its rows as the lookup packs them, the chosen reply and the
// side to move in the sign.
BookRecord bookRecord(const BookPosition& position);

// At most `capacity` positions for the book. When there are more, those with the most empty
// squares are kept (ties: first met), so that every line keeps the start of its way through
// the book: the game stops asking at its first miss. The kept ones stay in the order met.
std::vector<const BookPosition*> keptPositions(const std::vector<BookPosition>& positions,
                                               int capacity);

} // namespace flipdom::book
