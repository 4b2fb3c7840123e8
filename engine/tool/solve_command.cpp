// solve BOARD SIDE [--reference]: the exact endgame solver, for 1 to 15 empty squares.

#include "board/count_and_list.h"
#include "engine/solve.h"
#include "engine/tool/arguments.h"
#include "engine/tool/commands.h"
#include "engine/tool/player_choice.h"

namespace flipdom::tool {

std::string runSolve(std::span<const std::string_view> words) {
    const Position position = takePosition(words);
    const Arguments args(words, {}, {"--reference"});
    const BuiltInTables tables = loadBuiltInTables();
    EmptySquares empties;
    countAndList(position.board, tables.squareOrder, empties);
    if (empties.count < 1 || empties.count > 15)
        throw BadInput("solve needs 1 to 15 empty squares, the board has " +
                       std::to_string(empties.count));

    EngineHooks quiet;
    int16_t passCode = 0, moveRow = 0, moveCol = 0;
    const Stopwatch clock;
    const SolveReport report = chosenPlayer(args).solve(0, passCode, position.board, position.side,
                                                        moveRow, moveCol, empties, 0, 0, quiet);
    const long long ms = clock.milliseconds();
    return "{\"move\":" + squareJson(moveRow, moveCol) +
           ",\"value\":" + std::to_string(report.value) + ",\"pass\":" + std::to_string(passCode) +
           ",\"nodes\":" + std::to_string(report.nodes) + ",\"ms\":" + std::to_string(ms) + "}";
}

} // namespace flipdom::tool
