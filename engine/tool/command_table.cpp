// The table of the tool's commands and the help texts made from it.

#include "engine/tool/command_table.h"

#include <array>

#include "engine/tool/commands.h"

namespace flipdom::tool {
namespace {

constexpr std::array<Command, 6> Commands{{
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
    {"solve", "BOARD SIDE [--reference]",
     "    The exact endgame solver, for 1 to 15 empty squares: the move, the final\n"
     "    disc difference, the pass code and the nodes searched.\n",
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
    {"bench", "[--reference]",
     "    The fixed benchmark positions, a line each, then the totals and the\n"
     "    signature of every answer.\n",
     runBench},
}};

constexpr std::string_view Arguments =
    "BOARD is 64 characters, row 1 first, each row from column 1 to 8:\n"
    "X or * Black, O White, - or . empty. SIDE is X (Black) or O (White).\n"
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
