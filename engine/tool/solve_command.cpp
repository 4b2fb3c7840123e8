// solve BOARD SIDE [--reference]: the exact endgame solver, for 1 to 15 empty squares.

#include "engine/request.h"
#include "engine/tool/arguments.h"
#include "engine/tool/commands.h"
#include "engine/tool/player_choice.h"

namespace flipdom::tool {

std::string runSolve(std::span<const std::string_view> words) {
    const Position position = takePosition(words);
    const Arguments args(words, {}, {"--reference"});
    EngineRequest request = requestFor(position.board, position.side, loadBuiltInTables());
    const int emptyCount = request.empties.count;
    if (emptyCount < 1 || emptyCount > SolverCapacity)
        throw BadInput("solve needs 1 to 15 empty squares, the board has " +
                       std::to_string(emptyCount));
    request.searchDepth = 0; // the height of a notice nobody draws

    EngineHooks quiet;
    const Player player = chosenPlayer(args); // sets up the player's memory, before the clock
    const Stopwatch clock;
    const EngineResult result = player.solve(request, quiet);
    const long long ms = clock.milliseconds();
    return "{\"move\":" + squareJson(result.move.row, result.move.col) +
           ",\"value\":" + std::to_string(result.value) +
           ",\"pass\":" + std::to_string(static_cast<int>(result.passCode)) +
           ",\"nodes\":" + std::to_string(result.nodes) + ",\"ms\":" + std::to_string(ms) + "}";
}

} // namespace flipdom::tool
