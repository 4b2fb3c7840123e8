#pragma once
// The small value types shared by the computer player's callers and by both players: the level,
// the pass code, the display path the drawings take, the evaluation weights and the principal
// line.

#include <array>
#include <cstdint>

namespace flipdom {

enum class Level { Novice, Intermediate, Master };

// What the computer's answer leaves for the human: nothing to note, a pass (the computer's move
// leaves the human no answer), or the end of the game (neither side can move). The values are
// the game's own codes.
enum class PassCode : int16_t { None = 0, HumanMustPass = 1, NeitherSideCanMove = 2 };

// The display the game runs on, which decides the colours of the computer's drawings.
enum class DisplayPath { Ega, Cga };

using EvalWeights = std::array<int16_t, 5>; // w1..w5, all 1 at the start of every game

// principalLine of the top level: entry i (1..depth) is the EmptySquares index of the move
// played at level i; entry depth is the move to play, entry 1 the move at the depth limit.
// 0 marks a level below the point where the line ended in a finished game (no move).
using PrincipalLine = std::array<int16_t, 61>;

} // namespace flipdom
