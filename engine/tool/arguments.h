#pragma once
// Reading the tool's command line: positions, numbers and "--name value" options. Every
// problem is reported as BadInput, whose text names it in one line.
//
// A command's positional words come first and are taken off the front by the command itself
// (a board is 64 characters that may well begin with "--", which no option reader can tell from
// an option); the options after them go through Arguments.

#include <initializer_list>
#include <map>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "board/board.h"
#include "engine/types.h"

namespace flipdom::tool {

struct BadInput : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A word of the command line as it may appear in a message: quoted, on one line, not too long.
std::string quoted(std::string_view word);

// The options after a command's positional words, read with CLI11: each a name from `valued`
// followed by its value (after a blank or "="), or a name from `flags` alone, at most once
// each. Any other word is BadInput naming it.
class Arguments {
  public:
    Arguments(std::span<const std::string_view> words,
              std::initializer_list<std::string_view> valued,
              std::initializer_list<std::string_view> flags = {});
    bool has(std::string_view name) const { return options_.contains(name); }
    std::string_view option(std::string_view name) const { return options_.find(name)->second; }

  private:
    std::map<std::string, std::string, std::less<>> options_;
};

struct Position {
    Board board;
    Side side;
};

Position parsePosition(std::string_view boardWord, std::string_view sideWord);

// The position a command works on, from its first two words: BOARD SIDE, --game FILE[:N] (the
// position after the last move of record N of a GGF file, the last record without N) or
// --moves LIST (from the starting position). The two words are taken off the front of `words`.
Position takePosition(std::span<const std::string_view>& words);
int parseInteger(std::string_view word, int low, int high, std::string_view what);
double parseSeed(std::string_view word);

// Five integers separated by commas. They are kept to -1000..1000, which holds every product
// and sum of the evaluation within 32 bits.
EvalWeights parseWeights(std::string_view word);

} // namespace flipdom::tool
