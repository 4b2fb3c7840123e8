// solve BOARD SIDE [--threads N] [--hash MB] [--time SECONDS] | [--game-solver] [--reference]:
// the exact final score by the tool's deep solver, or by the game's own solver for up to 15
// empty squares (--game-solver, as the game's fast player answers; --reference, as the
// reference player does).

#include <algorithm>

#include "board/legal.h"
#include "board/play_move.h"
#include "engine/fast/exact_solve.h"
#include "engine/request.h"
#include "engine/tool/arguments.h"
#include "engine/tool/commands.h"
#include "engine/tool/exact_options.h"
#include "engine/tool/player_choice.h"

namespace flipdom::tool {
namespace {

// The game's solver, which counts squares left empty for nobody.
std::string gameSolve(const Position& position, const Arguments& args) {
    EngineRequest request = requestFor(position.board, position.side, loadBuiltInTables());
    const int empties = request.empties.count;
    if (empties < 1 || empties > SolverCapacity)
        throw BadInput("the game's solver needs 1 to 15 empty squares, the board has " +
                       std::to_string(empties));
    request.searchDepth = 0; // the height of a notice nobody draws
    EngineHooks quiet;
    const std::unique_ptr<Player> player = chosenPlayer(args); // its memory set up before the clock
    const Stopwatch clock;
    const EngineResult result = player->solve(request, quiet);
    const long long ms = clock.milliseconds();
    return "{\"move\":" + squareJson(result.move.row, result.move.col) +
           ",\"value\":" + std::to_string(result.value) +
           ",\"pass\":" + std::to_string(static_cast<int>(result.passCode)) +
           ",\"nodes\":" + std::to_string(result.nodes) + ",\"ms\":" + std::to_string(ms) + "}";
}

// The pass code of the answer, as the game gives it: 1 when the opponent cannot answer the
// move, 2 when neither side can move.
int passCodeOf(const Position& position, Square move) {
    const Side own = position.side, other = opponentOf(position.side);
    if (move.isNone())
        return hasLegalMove(position.board, own) || hasLegalMove(position.board, other) ? 0 : 2;
    const std::optional<Board> after = boardAfterMove(position.board, move.row, move.col, own);
    return after && hasLegalMove(*after, other) ? 0 : 1;
}

} // namespace

std::string runSolve(std::span<const std::string_view> words) {
    const Position position = takePosition(words);
    const Arguments args(words, {"--threads", "--hash", "--time"},
                         {"--game-solver", "--reference"});
    if (args.has("--game-solver") || args.has("--reference")) return gameSolve(position, args);
    const fast::ExactOptions options = exactOptionsOf(args);
    const int empties = emptyCount(position.board);
    if (empties < 1) throw BadInput("solve needs 1 or more empty squares, the board has none");
    requireTimeFor(empties, options, "solve");
    const Stopwatch clock;
    const fast::ExactResult result = fast::solveExact(position.board, position.side, options);
    const long long ms = clock.milliseconds();
    const std::string ending =
        ",\"nodes\":" + std::to_string(result.nodes) + ",\"ms\":" + std::to_string(ms) + "}";
    if (!result.complete) return "{\"move\":null,\"value\":null,\"complete\":false" + ending;
    return "{\"move\":" + squareJson(result.move.row, result.move.col) +
           ",\"value\":" + std::to_string(result.value) +
           ",\"pass\":" + std::to_string(passCodeOf(position, result.move)) + ending;
}

} // namespace flipdom::tool
