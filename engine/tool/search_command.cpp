// search BOARD SIDE --depth D [--weights W1,W2,W3,W4,W5] [--reference]: the middle-game search.

#include "board/count_and_list.h"
#include "engine/search.h"
#include "engine/tool/arguments.h"
#include "engine/tool/commands.h"
#include "engine/tool/player_choice.h"

namespace flipdom::tool {

std::string runSearch(std::span<const std::string_view> words) {
    const Position position = takePosition(words);
    const Arguments args(words, {"--depth", "--weights"}, {"--reference"});
    if (!args.has("--depth")) throw BadInput("missing --depth D (2 to 60)");
    const int depth = parseInteger(args.option("--depth"), 2, 60, "depth");
    const EvalWeights weights =
        args.has("--weights") ? parseWeights(args.option("--weights")) : EvalWeights{1, 1, 1, 1, 1};
    const BuiltInTables tables = loadBuiltInTables();
    EmptySquares empties;
    countAndList(position.board, tables.squareOrder, empties);

    EngineHooks quiet;
    int16_t passCode = 0, moveRow = 0, moveCol = 0;
    const Stopwatch clock;
    const SearchReport report =
        chosenPlayer(args).search(0, passCode, position.board, position.side, moveRow, moveCol,
                                  empties, tables.cSquares, depth, weights, 0, quiet);
    const long long ms = clock.milliseconds();

    std::string line;
    for (int i = depth; i >= 1; --i) {
        const int k = report.line[i];
        line += k == 0 ? "null" : squareJson(empties.row[k], empties.col[k]);
        if (i > 1) line += ",";
    }
    return "{\"move\":" + squareJson(moveRow, moveCol) +
           ",\"value\":" + std::to_string(report.value) + ",\"pass\":" + std::to_string(passCode) +
           ",\"line\":[" + line + "],\"nodes\":" + std::to_string(report.nodes) +
           ",\"ms\":" + std::to_string(ms) + "}";
}

} // namespace flipdom::tool
