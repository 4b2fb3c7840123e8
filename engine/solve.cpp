#include "engine/solve.h"

#include <array>
#include <cassert>

#include "board/play_move.h"
#include "engine/frame_walk.h"

namespace flipdom {
namespace {

constexpr int16_t BelowEvery = -100; // below every final disc difference

// The final disc difference of a finished game from `side`'s point of view: the squares sum to
// White's discs minus Black's, and the side's own square value turns that round for Black.
int16_t finalMargin(const Board& board, Side side) {
    int sum = 0;
    for (Disc cell : board.cells) sum += signOf(cell);
    return static_cast<int16_t>(signOf(side) * sum);
}

// One call of solveEndgame: the frames and the request, for the recursive level routines. A
// level's number is the count of empty squares on its board: the root is level N, a full board
// is level 0 (which has a board only). A level's best value is the best final difference.
class EndgameSolve {
  public:
    EndgameSolve(const EngineRequest& request, EngineHooks& hooks)
        : board_(request.board), sideToMove_(request.side), empties_(request.empties),
          n_(request.empties.count), hooks_(hooks), frames_(board_, n_, empties_, hooks) {
        assert(n_ >= 1 && n_ <= SolverCapacity);
        result_.passCode = request.passCode;
    }

    // Solves the root and reports its value from the point of view of the side to move.
    EngineResult run() {
        solveRoot();
        result_.nodes = frames_.nodes();
        return result_;
    }

  private:
    // Plays the move being tried at the level into the level below.
    bool makeSolverMove(int level) { return frames_.play(level, frames_[level].levelCandidate); }

    // Solves the level below L, whose move has just been made, and returns its value from
    // the point of view of level L (negated unless the child passed back to L's side).
    int16_t childValue(int level) {
        if (level - 1 == 1) {
            solveLastSquare();
        } else {
            solveInner(level - 1);
        }
        return frames_.valueBelow(level);
    }

    // The root: every move of the side to move is solved in full; the first of equally good
    // moves wins. When the side has no move, the opponent's moves are solved before the
    // answer NoSquare.
    void solveRoot() {
        WalkFrame& f = frames_[n_];
        f.levelSide = sideToMove_;
        f.levelBest = BelowEvery;
        for (;;) {
            for (int k = 1; k <= n_; ++k) {
                f.levelCandidate = static_cast<int16_t>(k);
                if (!makeSolverMove(n_)) continue;
                f.levelState = LevelState::MoveFound;
                if (n_ == 1) continue;
                const int16_t value = childValue(n_);
                if (value > f.levelBest) {
                    f.levelBest = value;
                    rootChoice_ = k;
                    result_.passCode = frames_[n_ - 1].levelSide == f.levelSide
                                           ? PassCode::HumanMustPass
                                           : PassCode::None;
                }
            }
            if (f.levelState == LevelState::SidePassed) {
                result_.passCode = PassCode::NeitherSideCanMove;
                result_.value = finalMargin(board_, sideToMove_);
                return;
            }
            if (n_ == 1 && f.levelState == LevelState::MoveFound)
                result_.value = finalMargin(frames_[0].levelBoard, sideToMove_);
            if (rootPassed_) {
                result_.move = NoSquare;
                if (n_ > 1) result_.value = static_cast<int16_t>(-f.levelBest);
                return;
            }
            if (f.levelState == LevelState::MoveFound) {
                const int k = n_ == 1 ? 1 : rootChoice_;
                result_.move = {empties_.row[k], empties_.col[k]};
                if (n_ > 1) result_.value = f.levelBest;
                hooks_.endTextLine();
                return;
            }
            f.levelState = LevelState::SidePassed;
            rootPassed_ = true;
            f.levelSide = opponentOf(f.levelSide);
        }
    }

    // A level between the root and the last square. It stops trying moves once the parent's
    // best value is reached, but only when the parent's side is the opponent: after a pass
    // here both levels belong to one side and the parent's bound says nothing about it.
    void solveInner(int level) {
        WalkFrame& f = frames_[level];
        const WalkFrame& parent = frames_[level + 1];
        f.levelState = LevelState::NoMoveYet;
        f.levelSide = opponentOf(parent.levelSide);
        f.levelBest = BelowEvery;
        for (;;) {
            f.levelCandidate = 0;
            while (++f.levelCandidate <= n_) {
                if (frames_.takenOnPath(level, f.levelCandidate) || !makeSolverMove(level))
                    continue;
                f.levelState = LevelState::MoveFound;
                const int16_t value = childValue(level);
                if (f.levelSide != parent.levelSide && parent.levelBest >= -value)
                    f.levelCandidate = static_cast<int16_t>(n_);
                if (value > f.levelBest) f.levelBest = value;
            }
            if (f.levelState == LevelState::MoveFound) return;
            if (f.levelState == LevelState::SidePassed) {
                f.levelBest = finalMargin(f.levelBoard, f.levelSide);
                return;
            }
            f.levelState = LevelState::SidePassed;
            f.levelSide = opponentOf(f.levelSide);
        }
    }

    // Level 1: the one square left, tried for the side to move and, if it cannot take it,
    // for the other side; when neither can, the game ends with that square empty.
    void solveLastSquare() {
        WalkFrame& f = frames_[1];
        f.levelState = LevelState::NoMoveYet;
        f.levelSide = opponentOf(frames_[2].levelSide);
        f.levelCandidate = 1;
        while (frames_.takenOnPath(1, f.levelCandidate)) ++f.levelCandidate;
        for (;;) {
            if (makeSolverMove(1)) {
                f.levelBest = finalMargin(frames_[0].levelBoard, f.levelSide);
                return;
            }
            if (f.levelState == LevelState::SidePassed) {
                f.levelBest = finalMargin(f.levelBoard, f.levelSide);
                return;
            }
            f.levelState = LevelState::SidePassed;
            f.levelSide = opponentOf(f.levelSide);
        }
    }

    const Board& board_;
    Side sideToMove_;
    const EmptySquares& empties_;
    int n_;
    EngineHooks& hooks_;
    int rootChoice_ = 0;
    bool rootPassed_ = false;
    EngineResult result_;
    FrameWalk<WalkFrame, SolverCapacity + 1> frames_;
};

} // namespace

EngineResult solveEndgame(const EngineRequest& request, EngineHooks& hooks) {
    assert(candidatesAreEmpty(request));
    const int n = request.empties.count;
    if (n < 1 || n > SolverCapacity) return {.passCode = request.passCode};
    hooks.solveStarted(request.searchDepth);
    EndgameSolve solve(request, hooks);
    return solve.run();
}

} // namespace flipdom
