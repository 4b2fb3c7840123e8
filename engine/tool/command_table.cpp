// The table of the tool's commands and the help texts made from it.

#include "engine/tool/command_table.h"

#include <array>

#include "engine/tool/commands.h"

namespace flipdom::tool {
namespace {

constexpr std::array<Command, 8> Commands{{
    {"perft", "DEPTH [BOARD SIDE]",
     "    The leaves of the game tree, DEPTH plies deep (0 to 60), from the starting\n"
     "    position with Black to move or from BOARD with SIDE to move.\n",
     runPerft},
    {"eval", "BOARD SIDE [--weights W1,W2,W3,W4,W5] [--empties N] [--reference]",
     "    The static evaluation from SIDE's point of view. --empties N (1 to 64) is\n"
     "    the count of empty squares it is told (default: the board's own).\n",
     runEval},
    {"search", "BOARD SIDE --depth D [--weights W1,W2,W3,W4,W5] [--reference]",
     "    The middle-game search, D plies deep (2 to 60): the move, its value, the\n"
     "    pass code, the line it expects and the nodes searched.\n",
     runSearch},
    {"solve",
     "BOARD SIDE [--threads N] [--hash MB] [--time SECONDS]\n[--game-solver] [--reference]",
     "    The exact endgame solver: a best move, the final disc difference (squares\n"
     "    left empty go to the winner), the pass code and the nodes searched. --threads\n"
     "    (default: every core), --hash MB (the table, default 256) and --time (beyond\n"
     "    36 empty squares required; \"complete\":false when it runs out).\n"
     "    --game-solver is the game's own solver (1 to 15 empty squares, squares left\n"
     "    empty counted for nobody), --reference the same answered by the reference.\n",
     runSolve},
    {"choose",
     "BOARD SIDE --level novice|intermediate|master\n"
     "[--depth D] [--book FILE] [--seed S]\n"
     "[--weights W1,W2,W3,W4,W5] [--reference]",
     "    The computer's first turn of a game at the level: the move, the pass code,\n"
     "    the source that answered (book, search or solve) and the weights.\n"
     "    --depth D (2 to 9, default 4) is Master's; --book FILE is an opening book\n"
     "    in the game's open.pos format; --seed S, a real, seeds the weights the\n"
     "    lower levels draw (default: the time of day); --weights keeps the weights\n"
     "    given, at any level.\n",
     runChoose},
    {"bench", "[--reference] | --deep [--threads N] [--hash MB]",
     "    The fixed benchmark positions, a line each, then the totals and the\n"
     "    signature of every answer; with --deep, ten endgame test positions of 14\n"
     "    to 26 empty squares solved exactly as solve does (one thread by default).\n",
     runBench},
    {"analyze",
     "FILE[:N] [--depth D] [--book FILE]\n"
     "[--exact N] [--threads N] [--hash MB] [--time SECONDS]",
     "    Goes through record N of the GGF file (the last one without N) and prints, for\n"
     "    every position where a move was played, one line of JSON: the move played, the\n"
     "    move the Master level at depth D (2 to 9, default 4) plays there (from the book\n"
     "    when --book is given, else by its search or its endgame solver, as in the game),\n"
     "    and the value of each for the side that moved, raw and in discs; then a\n"
     "    summary line with the moves, the final board, the record's result and its flag,\n"
     "    the final board's result and whether the two differ.\n"
     "    A move's value comes from the position after it, searched one ply less deep (at\n"
     "    least 2) from the mover's side. \"values\":\"exact\" marks final disc\n"
     "    differences (-64 to 64) where the solver reaches, in positions of --exact N\n"
     "    empty squares or fewer (1 to 60, default 15; beyond 36 only with --time);\n"
     "    \"values\":\"search\" marks the evaluation's own scores (+-30000 a game won or\n"
     "    lost within the search, +-25000 a side wiped down to one disc or none), whose\n"
     "    discs are the final difference such a score leads to on average.\n"
     "    Beyond 15 empty squares the exact values come from the solver of solve, with\n"
     "    its --threads, --hash and --time; --time limits each solve, and a solve that\n"
     "    runs out leaves the search's value.\n"
     "    Results and exact values give the empty squares left at the end to the winner,\n"
     "    as the Othello world counts.\n",
     runAnalyze},
    {"nboard", "[--book FILE] [--threads N] [--hash MB] [--time SECONDS]",
     "    The computer player as an engine of an Othello GUI: versions 1 and 2 of the\n"
     "    NBoard protocol on standard input and output, until quit or the end of the\n"
     "    input. It answers go and hint as the game's Master level at the depth the GUI\n"
     "    sets (searched 2 to 9 plies deep): the opening book of FILE first (the game's\n"
     "    is open.pos in its game directory; none without --book), then the search or,\n"
     "    from depth + 6 empty squares, the exact endgame solver, best by the world's\n"
     "    count. A depth of 10 or more also solves exactly every position of as many\n"
     "    empty squares as the depth or fewer (beyond 36 only with --time), beyond 15\n"
     "    by the solver of solve with its --threads, --hash and --time (a limit for\n"
     "    each solve; one that runs out leaves the search's answer).\n"
     "    Evaluations are in discs, from the side to move. An exact value (depth 100%)\n"
     "    is the final disc difference, the empty squares left at the end to the winner;\n"
     "    a search value is the difference its score leads to on average (-64.00 to\n"
     "    64.00). A set game that cannot be taken leaves no game: go, hint and move then\n"
     "    answer one status line saying why, and no move.\n"
     "    hint N gives the computer's own move first, then the other best moves, each\n"
     "    valued by the position after it searched one ply less deep (at least 2).\n",
     runNboard},
}};

constexpr std::string_view Arguments =
    "BOARD is 64 characters, row 1 first, each row from column 1 to 8:\n"
    "X or * Black, O White, - or . empty. SIDE is X (Black) or O (White).\n"
    "Wherever BOARD SIDE is taken, --game FILE[:N] (the position after record N of a\n"
    "GGF file, the last without N) or --moves LIST (moves from the start, as f5d6c3,\n"
    "F5-D6-C3 or 1. f5 d6 2. c3; passes PA, pass or -- or left out) may stand instead.\n"
    "W1,W2,W3,W4,W5 are five integers from -1000 to 1000 (default 1,1,1,1,1).\n"
    "--reference answers with the reference player instead of the fast one.\n"
    "Every answer is one line of JSON on standard output (the bench: a line per\n"
    "position); bad input is one line on standard error and exit status 2.";

// The name and its usage after `prefix`, continuation lines lined up under the first word.
std::string usageLines(std::string_view prefix, const Command& command) {
    const std::string indent(prefix.size() + command.name.size() + 1, ' ');
    std::string text = std::string(prefix) + std::string(command.name) + " ";
    for (char c : command.usage) text += c == '\n' ? "\n" + indent : std::string(1, c);
    return text + "\n";
}

} // namespace

const Command* findCommand(std::string_view name) {
    for (const Command& command : Commands)
        if (command.name == name) return &command;
    return nullptr;
}

std::string commandNames() {
    std::string names;
    for (std::size_t i = 0; i < Commands.size(); ++i) {
        if (i > 0) names += i + 1 == Commands.size() ? " or " : ", ";
        names += Commands[i].name;
    }
    return names;
}

std::string toolHelp() {
    std::string text = "flipdom-engine: Flipdom's computer player from the command line.\n\n"
                       "Usage: flipdom-engine COMMAND ARGUMENTS [OPTIONS]\n"
                       "       flipdom-engine COMMAND --help | help [COMMAND] | --help\n\n"
                       "Commands:\n";
    for (const Command& command : Commands)
        text += usageLines("  ", command) + std::string(command.description);
    return text + "\n" + std::string(Arguments);
}

std::string commandHelp(const Command& command) {
    return usageLines("Usage: flipdom-engine ", command) + std::string(command.description) + "\n" +
           std::string(Arguments);
}

} // namespace flipdom::tool
