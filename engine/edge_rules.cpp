// The edge patterns next to the corners. Each of the eight C-squares is looked at along its
// edge, away from its corner: P0 is the C-square, P1..P4 the edge squares after it, P5 the
// other C-square and P6 the far corner. A disc of the side to move on an empty corner's
// C-square costs it (the corner may fall to the opponent); the same disc of the opponent
// earns it. The rules weigh how easily that corner can be taken.

#include "engine/analysis.h"

namespace flipdom {
namespace {

// One C-square's edge as seen from the side to move `s`.
class EdgeLine {
  public:
    EdgeLine(const Board& position, Side s, const PositionAnalysis& analysis,
             const CSquareEntry& entry)
        : position_(position), analysis_(analysis), s_(discOf(s)),
          o_(discOf(opponentOf(s))), step_{entry.rowStep, entry.colStep} {
        for (int k = 0; k <= 6; ++k)
            p_[k] = {static_cast<int16_t>(entry.square.row + k * step_.row),
                     static_cast<int16_t>(entry.square.col + k * step_.col)};
        corner_ = {static_cast<int16_t>(entry.square.row - step_.row),
                   static_cast<int16_t>(entry.square.col - step_.col)};
        farXSquare_ = {static_cast<int16_t>(p_[6].row == 1 ? 2 : 7),
                       static_cast<int16_t>(p_[6].col == 1 ? 2 : 7)};
        innerSquare_ = {static_cast<int16_t>(farXSquare_.row - step_.row),
                        static_cast<int16_t>(farXSquare_.col - step_.col)};
        normal_ = {static_cast<int16_t>(innerSquare_.row - p_[4].row),
                   static_cast<int16_t>(innerSquare_.col - p_[4].col)};
    }

    // This entry's contribution to the edge term.
    int score() const {
        const Disc holder = at(p_[0]);
        if (holder == Disc::Empty) return 0;
        if (holder == o_) return opponentRules();
        if (at(corner_) != Disc::Empty) return 0;
        return exposure(s_, p_[0]) == 0 ? secureRules() : exposedRules();
    }

  private:
    Disc at(Square q) const { return position_.at(q.row, q.col); }
    Disc v(int k) const { return at(p_[k]); }
    int exposure(Disc side, Square q) const {
        return analysis_.flipExposure[sideIndex(side)][cellIndex(q.row, q.col)];
    }
    bool run(int from, int to, Disc value) const {
        for (int k = from; k <= to; ++k)
            if (v(k) != value) return false;
        return true;
    }

    // From the far X-square inward, perpendicular to the edge: over discs of `over` to a disc
    // of `to`. Leaving the board or meeting an empty square ends the walk without success.
    bool walkSucceeds(Disc over, Disc to) const {
        int r = farXSquare_.row + normal_.row, c = farXSquare_.col + normal_.col;
        while (onBoard(r, c)) {
            const Disc value = position_.at(r, c);
            if (value == to) return true;
            if (value != over) return false;
            r += normal_.row;
            c += normal_.col;
        }
        return false;
    }

    // A disc of the side to move on the C-square, its corner empty, that cannot be flipped.
    int secureRules() const {
        int term = 0;
        bool flagA = false;
        for (int k = 1; k <= 5; ++k)
            if (v(k) == Disc::Empty && v(k - 1) == s_ && v(k + 1) == s_) flagA = true;
        if (v(5) == Disc::Empty && run(1, 4, s_)) {
            if (at(innerSquare_) == o_ && at(farXSquare_) == o_ && walkSucceeds(o_, s_))
                term -= 200;
            if (at(innerSquare_) == s_) {
                term -= 50;
                if (at(farXSquare_) == o_) term -= 200;
                if (at(farXSquare_) == s_) term -= 100;
            }
        }
        const bool flagB = v(6) == o_;
        if (flagA || flagB) return term - 300;
        term -= 10;
        if (at(farXSquare_) == o_ && exposure(o_, farXSquare_) == 0 && v(5) == Disc::Empty) {
            for (int j = 4; j >= 1; --j) {
                if (v(j) == o_) continue;
                if (v(j) == Disc::Empty && v(j - 1) == s_) term -= 100;
                break;
            }
        }
        return term;
    }

    // A disc of the side to move on the C-square, its corner empty, that can be flipped.
    int exposedRules() const {
        bool flagA = true, flagB = false, flagC = false, flagD = false;
        for (int k = 1; k <= 6; ++k)
            if (v(k) == Disc::Empty) flagA = false;
        for (int k = 1; k <= 5; ++k) {
            bool occupied = true;
            for (int i = 1; i <= k; ++i)
                if (v(i) == Disc::Empty) occupied = false;
            if (v(k) == o_ && occupied && v(k + 1) == s_) flagB = true;
        }
        for (int k = 1; k <= 3; ++k) {
            if (v(k) == o_ && v(k + 1) == Disc::Empty && v(k + 2) == o_) flagC = true;
            if (v(k) == o_ && v(k + 1) == Disc::Empty && v(k + 2) == Disc::Empty && v(k + 3) == s_)
                flagD = true;
        }
        const bool flagE = v(6) == o_;
        return flagA || flagB || flagC || flagD || flagE ? -300 : -10;
    }

    // A disc of the opponent on the C-square, whatever its corner holds.
    int opponentRules() const {
        const bool flagA = exposure(o_, p_[0]) != 0;
        const bool flagC = v(6) == s_;
        bool flagB = false, flagD = false;
        if (!flagA && !flagC) {
            flagB = v(1) == Disc::Empty && v(2) == Disc::Empty && v(3) == s_;
            flagD = v(1) == Disc::Empty && v(2) == o_;
        }
        for (int k = 1; k <= 2; ++k)
            if (v(k) == o_ && v(k + 1) == Disc::Empty && v(k + 2) == Disc::Empty && v(k + 3) == s_)
                flagB = true;
        for (int k = 1; k <= 4; ++k)
            if (v(k) == o_ && v(k + 1) == Disc::Empty && v(k + 2) == o_) flagD = true;
        int term = 0;
        if (run(1, 4, o_) && v(5) == Disc::Empty) {
            if (at(innerSquare_) == s_ && at(farXSquare_) == s_ && walkSucceeds(s_, o_))
                term += 200;
            if (at(innerSquare_) == o_) {
                term += 50;
                if (at(farXSquare_) == s_) term += 200;
                if (at(farXSquare_) == o_) term += 100;
            }
        }
        return term + (flagA || flagB || flagC || flagD ? 300 : 10);
    }

    const Board& position_;
    const PositionAnalysis& analysis_;
    Disc s_, o_; // the discs of the side to move and of its opponent
    Square step_;
    std::array<Square, 7> p_{};
    Square corner_, farXSquare_, innerSquare_, normal_;
};

} // namespace

int edgeTerm(const Board& position, Side side, const PositionAnalysis& analysis,
             const CSquareTable& cSquares) {
    int term = 0;
    for (const CSquareEntry& entry : cSquares)
        term += EdgeLine(position, side, analysis, entry).score();
    return term;
}

} // namespace flipdom
