// search BOARD SIDE --depth D [--weights W1,W2,W3,W4,W5] [--reference]: the middle-game search.

#include "engine/request.h"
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
    EngineRequest request = requestFor(position.board, position.side, loadBuiltInTables());
    request.searchDepth = depth;
    request.weights = weights;

    EngineHooks quiet;
    const std::unique_ptr<Player> player = chosenPlayer(args); // its memory set up before the clock
    const Stopwatch clock;
    const EngineResult result = player->search(request, quiet);
    const long long ms = clock.milliseconds();

    const EmptySquares& empties = request.empties;
    std::string line;
    for (int i = depth; i >= 1; --i) {
        const int k = result.line[i];
        line += k == 0 ? "null" : squareJson(empties.row[k], empties.col[k]);
        if (i > 1) line += ",";
    }
    return "{\"move\":" + squareJson(result.move.row, result.move.col) +
           ",\"value\":" + std::to_string(result.value) +
           ",\"pass\":" + std::to_string(static_cast<int>(result.passCode)) + ",\"line\":[" + line +
           "],\"nodes\":" + std::to_string(result.nodes) + ",\"ms\":" + std::to_string(ms) + "}";
}

} // namespace flipdom::tool
