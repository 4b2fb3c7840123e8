#pragma once
// The frames of the reference player's two tree walks, the search and the exact solver: one
// frame a level, each level with a board of its own that the level above plays its move into.

#include <array>
#include <cassert>
#include <cstdint>
#include <optional>

#include "board/play_move.h"
#include "engine/hooks.h"

namespace flipdom {

// How far a level has got with its moves: none legal yet, at least one played, or none at all
// so that the other side moves at this level instead.
enum class LevelState : int8_t { NoMoveYet, MoveFound, SidePassed };

// What every level of a walk holds.
struct WalkFrame {
    Board levelBoard;
    Side levelSide = Side::Black; // the side to move at this level
    int16_t levelBest = 0;        // best value so far, from levelSide's point of view
    int16_t levelCandidate = 0;   // EmptySquares index of the move being tried
    LevelState levelState = LevelState::NoMoveYet;
};

// Levels 0 to `top` of one walk, the top holding the position asked about. Frame is WalkFrame
// or a frame that adds to it.
template <typename Frame, int Count> class FrameWalk {
  public:
    FrameWalk(const Board& board, int top, const EmptySquares& empties, EngineHooks& hooks)
        : top_(top), empties_(empties), hooks_(hooks) {
        assert(top_ >= 1 && top_ < Count);
        assert(empties_.count >= 0 && empties_.count <= 64);
        frames_[top_].levelBoard = board;
    }

    Frame& operator[](int level) {
        assert(level >= 0 && level <= top_);
        return frames_[level];
    }
    const Frame& operator[](int level) const {
        assert(level >= 0 && level <= top_);
        return frames_[level];
    }

    // Plays EmptySquares entry k for the side of level L on its board into level L - 1.
    // Every line is read from the parent board, so the lines of one move do not interfere, and
    // a board is copied only for a legal move. Legal moves are the nodes counted; every 4096th
    // asks the game whether Escape was hit.
    bool play(int level, int k) {
        assert(level >= 1 && level <= top_);
        assert(k >= 1 && k <= empties_.count);
        const Frame& f = frames_[level];
        const std::optional<Board> after =
            boardAfterMove(f.levelBoard, empties_.row[k], empties_.col[k], f.levelSide);
        if (!after) return false;
        frames_[level - 1].levelBoard = *after;
        if (++nodes_ % EscapeInterval == 0) hooks_.checkEscape();
        return true;
    }

    // Whether EmptySquares entry k is already taken by a move on the path above level L.
    bool takenOnPath(int level, int k) const {
        assert(level >= 1 && level < top_);
        for (int i = level + 1; i <= top_; ++i)
            if (frames_[i].levelCandidate == k) return true;
        return false;
    }

    // The best value of level L - 1, just walked, from the point of view of level L: negated,
    // except after a pass at the child, where the two levels belong to one side.
    int16_t valueBelow(int level) const {
        const Frame& child = frames_[level - 1];
        return child.levelSide == frames_[level].levelSide ? child.levelBest
                                                           : static_cast<int16_t>(-child.levelBest);
    }

    uint64_t nodes() const { return nodes_; }

  private:
    static constexpr uint64_t EscapeInterval = 4096; // legal moves between two escape checks

    int top_;
    const EmptySquares& empties_;
    EngineHooks& hooks_;
    uint64_t nodes_ = 0;
    std::array<Frame, Count> frames_{};
};

} // namespace flipdom
