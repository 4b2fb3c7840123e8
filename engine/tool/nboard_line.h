#pragma once
// One line from an Othello GUI speaking the NBoard protocol, read into a command.

#include <cstdint>
#include <string>
#include <string_view>

#include "board/board.h"

namespace flipdom::tool {

struct NboardCommand {
    enum class Kind {
        Nothing,  // a blank line
        Nboard,   // nboard VERSION
        Depth,    // set depth N
        Game,     // set game GGF
        Contempt, // set contempt N
        Move,     // move M[/EVAL[/TIME]], M a square or PA; or M alone, as version 1 sends it
        Hint,     // hint N
        Go,
        Ping, // ping N
        Learn,
        Analyze,
        Quit,
        Bad, // a line that is none of these; `text` says why
    };
    Kind kind = Kind::Nothing;
    long long number = 0; // the version, depth, contempt, hint count or ping; held to +-10^18
    std::string text;     // the GGF of set game; ping's number as sent; the problem of a bad line
    Square square;        // of a move; row 0 for PA
};

// Reads one line (its line end already taken off); the commands' words in any case. Never throws.
NboardCommand parseNboardLine(std::string_view line);

} // namespace flipdom::tool
