// eval BOARD SIDE [--weights W1,W2,W3,W4,W5] [--empties N] [--reference]: the static evaluation.

#include "board/count_and_list.h"
#include "engine/tool/arguments.h"
#include "engine/tool/commands.h"
#include "engine/tool/player_choice.h"

namespace flipdom::tool {

std::string runEval(std::span<const std::string_view> words) {
    const Position position = takePosition(words);
    const Arguments args(words, {"--weights", "--empties"}, {"--reference"});
    const EvalWeights weights =
        args.has("--weights") ? parseWeights(args.option("--weights")) : EvalWeights{1, 1, 1, 1, 1};
    const BuiltInTables tables = loadBuiltInTables();
    EmptySquares empties;
    countAndList(position.board, tables.squareOrder, empties);
    int emptyCount = empties.count;
    if (args.has("--empties")) {
        emptyCount = parseInteger(args.option("--empties"), 1, 64, "empty count");
    } else if (emptyCount == 0) {
        throw BadInput("empty count out of range: the board is full, give --empties N (1 to 64)");
    }
    const int value = chosenPlayer(args)->evaluate(position.board, position.side, emptyCount,
                                                   weights, tables.cSquares);
    return "{\"value\":" + std::to_string(value) + "}";
}

} // namespace flipdom::tool
