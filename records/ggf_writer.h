#pragma once
// A game record as GGF text, the format of the Othello servers that the Othello programs read:
//   (;GM[Othello]PC[Flipdom]DT[...]PB[...]PW[...]RE[+12.00]TY[8]BO[8 ...
//   *]B[f5//3.00]W[PA]...;)

#include <string>

#include "records/game_record.h"

namespace flipdom::records {

// One record on one line, without a line end.
std::string ggfText(const GameRecord& game);

} // namespace flipdom::records
