#include "engine/search.h"

#include <algorithm>
#include <cassert>

#include "board/play_move.h"
#include "engine/evaluate.h"
#include "engine/frame_walk.h"

namespace flipdom {
namespace {

constexpr int FrameCount = 61; // levels 0..60
constexpr int16_t Lowest = -30000;

// One level of the tree. A level's number is the count of plies still to be searched below
// it: the top level is the search depth, level 0 holds the positions at the depth limit.
struct LevelFrame : WalkFrame {
    PrincipalLine principalLine; // entry i: the move played at level i in the best line
};

// One call of searchMove: the frames and the request, for the recursive node routine.
class TreeSearch {
  public:
    TreeSearch(const EngineRequest& request, EngineHooks& hooks)
        : request_(request), empties_(request.empties), depth_(request.searchDepth), hooks_(hooks),
          frames_(request.board, depth_, empties_, hooks) {
        assert(depth_ >= 2);
    }

    // The whole search: the top level and everything below it.
    EngineResult run() {
        searchTop();
        result_.value = frames_[depth_].levelBest;
        result_.line = frames_[depth_].principalLine;
        result_.nodes = frames_.nodes();
        return result_;
    }

  private:
    // Searches below level L, whose move has just been made, and returns the child's value
    // from the point of view of level L. After a pass at the child the two sides are equal
    // and the value is taken as it is; otherwise it is negated.
    int16_t childValue(int level) {
        if (level - 1 == 0) {
            evaluateLevelZero();
        } else {
            searchNode(level - 1);
        }
        return frames_.valueBelow(level);
    }

    // A position at the depth limit: the evaluation for the side to move there.
    void evaluateLevelZero() {
        LevelFrame& f = frames_[0];
        f.levelSide = opponentOf(frames_[1].levelSide);
        f.levelBest = evaluatePosition(f.levelBoard, f.levelSide, empties_.count, request_.weights,
                                       request_.cSquares);
        for (int i = 1; i <= depth_; ++i) f.principalLine[i] = frames_[i].levelCandidate;
    }

    // A finished game on this line: won, lost or drawn for the side of the level. The levels
    // at and below it carry no move in the line.
    void scoreFinishedGame(int level) {
        LevelFrame& f = frames_[level];
        int white = 0, black = 0;
        for (Disc cell : f.levelBoard.cells) {
            if (cell == Disc::White) ++white;
            if (cell == Disc::Black) ++black;
        }
        const int32_t score = std::clamp<int32_t>((white - black) * 5000000, -30000, 30000);
        f.levelBest = static_cast<int16_t>(signOf(f.levelSide) * score);
        for (int i = 1; i <= level; ++i) f.principalLine[i] = 0;
        for (int i = level + 1; i <= depth_; ++i) f.principalLine[i] = frames_[i].levelCandidate;
    }

    // A level below the top. It stops trying moves once a child's value shows that the
    // parent will not prefer this line, but only when the parent's side is the opponent: after
    // a pass here both levels belong to one side and the parent's bound says nothing.
    // Equal values replace, so the last of equally good moves is kept.
    void searchNode(int level) {
        assert(level >= 1 && level < depth_);
        LevelFrame& f = frames_[level];
        const LevelFrame& parent = frames_[level + 1];
        f.levelSide = opponentOf(parent.levelSide);
        f.levelState = LevelState::NoMoveYet;
        f.levelBest = Lowest;
        for (;;) {
            for (int k = 1; k <= empties_.count; ++k) {
                f.levelCandidate = static_cast<int16_t>(k);
                if (frames_.takenOnPath(level, k) || !frames_.play(level, k)) continue;
                f.levelState = LevelState::MoveFound;
                const int16_t v = childValue(level);
                const bool cutOff = f.levelSide != parent.levelSide && parent.levelBest >= -v;
                if (v >= f.levelBest) {
                    f.levelBest = v;
                    copyLine(level);
                }
                if (cutOff) break;
            }
            if (f.levelState == LevelState::MoveFound) return;
            if (f.levelState == LevelState::SidePassed) {
                scoreFinishedGame(level);
                return;
            }
            f.levelState = LevelState::SidePassed;
            f.levelSide = opponentOf(f.levelSide);
        }
    }

    // The top level: the computer's moves. The first legal move is always recorded; after it
    // only a strictly better one, so of equally good moves the first in square order wins.
    void searchTop() {
        LevelFrame& f = frames_[depth_];
        f.levelSide = request_.side;
        f.levelState = LevelState::NoMoveYet;
        f.levelBest = Lowest;
        bool recorded = false;
        for (;;) {
            for (int k = 1; k <= empties_.count; ++k) {
                f.levelCandidate = static_cast<int16_t>(k);
                if (!frames_.play(depth_, k)) continue;
                if (f.levelState == LevelState::SidePassed)
                    return; // the computer passes: no move, no pass code
                f.levelState = LevelState::MoveFound;
                const int16_t v = childValue(depth_);
                if (recorded && v <= f.levelBest) continue;
                recorded = true;
                f.levelBest = v;
                result_.passCode = frames_[depth_ - 1].levelSide == f.levelSide
                                       ? PassCode::HumanMustPass
                                       : PassCode::None;
                copyLine(depth_);
                hooks_.bestMoveFound(depth_, f.levelBest, f.principalLine, empties_);
            }
            if (f.levelState == LevelState::MoveFound) {
                const int k = f.principalLine[depth_];
                result_.move = {empties_.row[k], empties_.col[k]};
                return;
            }
            if (f.levelState == LevelState::SidePassed) {
                result_.passCode = PassCode::NeitherSideCanMove;
                return;
            }
            f.levelState = LevelState::SidePassed;
            f.levelSide = opponentOf(f.levelSide);
        }
    }

    // The child's line becomes this level's line.
    void copyLine(int level) {
        std::copy_n(frames_[level - 1].principalLine.begin() + 1, depth_,
                    frames_[level].principalLine.begin() + 1);
    }

    const EngineRequest& request_;
    const EmptySquares& empties_;
    int depth_;
    EngineHooks& hooks_;
    EngineResult result_;
    FrameWalk<LevelFrame, FrameCount> frames_;
};

} // namespace

EngineResult searchMove(const EngineRequest& request, EngineHooks& hooks) {
    assert(candidatesAreEmpty(request));
    if (request.searchDepth < 2 || request.searchDepth >= FrameCount)
        return {.value = Lowest, .passCode = request.passCode};
    TreeSearch search(request, hooks);
    return search.run();
}

} // namespace flipdom
