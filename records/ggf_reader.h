#pragma once
// Reading GGF text as the Othello programs and servers write it: records "(;" ... ";)" anywhere
// in the text, fields NAME[value] in any order, unknown fields skipped,
// moves B[f5/eval/time] and W[PA], set-up and random starts in BO, results with their flags,
// and every move checked against the rules.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/game_record.h"

namespace flipdom::records {

// One record of the text: the game, or why it cannot be read.
struct ReadRecord {
    std::optional<GameRecord> game;
    std::string problem; // "record 3: move 12 W[a1]: it flips nothing for White"
};

// Hands each record of the text in order to `take`, numbered as below, until `take` returns
// false; returns how many were handed. Only the record in hand is held, so a command that keeps
// one record of a large file costs little more than the file's text.
size_t forEachGgfRecord(std::string_view text, const std::function<bool(ReadRecord)>& take);

// Every record of the text in order: record n is entry n - 1. A damaged record keeps its
// place, so that the numbers of the records after it do not change; text outside records is
// skipped. Implied passes are made explicit in the moves.
std::vector<ReadRecord> readGgf(std::string_view text);

} // namespace flipdom::records
