#pragma once
// Positions taken from games: a record of a GGF file (--game FILE[:N], and the analysis), or a
// list of moves from the starting position (--moves f5d6c3).

#include <string>
#include <string_view>

#include "engine/tool/arguments.h"
#include "records/game_record.h"

namespace flipdom::tool {

// A record of a file, named as FILE[:N]: record N (from 1), the last one without N.
struct FileGame {
    records::GameRecord game;
    std::string name; // "games.ggf:3", for messages
    int number = 0;   // the record's number in the file
};

// Throws BadInput naming the file and, for a record that cannot be read, its problem.
FileGame loadFileGame(std::string_view choice);

// The position after the game's last move, the side to move being the next that can move.
Position finalPosition(const records::GameRecord& game);

// The moves from the starting position, Black first, as listedMoves reads them; a side without
// a legal move passes by itself.
// Throws BadInput naming the first move that cannot be played.
records::GameRecord gameFromMoves(std::string_view list);

} // namespace flipdom::tool
