// choose BOARD SIDE --level novice|intermediate|master [--depth D] [--book FILE]
//        [--weights W1,W2,W3,W4,W5] [--seed S] [--reference]
// The computer's first turn of a game: which source answers, with which weights.

#include <ctime>

#include "engine/choose.h"
#include "engine/splitmix_uniform.h"
#include "engine/tool/arguments.h"
#include "engine/tool/book_file.h"
#include "engine/tool/commands.h"
#include "engine/tool/player_choice.h"

namespace flipdom::tool {
namespace {

// The settings each level plays with (the questionnaire's choices in the game).
struct LevelChoice {
    Level level;
    int searchDepth;
    int endgameThreshold;
};

LevelChoice parseLevel(const Arguments& args) {
    if (!args.has("--level")) throw BadInput("missing --level novice|intermediate|master");
    const std::string_view name = args.option("--level");
    if (name != "master" && args.has("--depth"))
        throw BadInput("--depth is only for --level master");
    if (name == "novice") return {Level::Novice, 2, 3};
    if (name == "intermediate") return {Level::Intermediate, 2, 6};
    if (name != "master")
        throw BadInput("bad level " + quoted(name) + ": expected novice, intermediate or master");
    const int depth = args.has("--depth") ? parseInteger(args.option("--depth"), 2, 9, "depth") : 4;
    return {Level::Master, depth, depth + 6};
}

// Seconds since local midnight with their fraction, the game's seed for the weights.
double timeOfDay() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const double fraction =
        std::chrono::duration<double>(now - std::chrono::system_clock::from_time_t(seconds))
            .count();
    return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + fraction;
}

std::string sourceName(MoveSource source) {
    switch (source) {
    case MoveSource::Book: return "book";
    case MoveSource::Search: return "search";
    case MoveSource::Solve: return "solve";
    case MoveSource::None: break;
    }
    return "none";
}

} // namespace

std::string runChoose(std::span<const std::string_view> words) {
    const Position position = takePosition(words);
    const Arguments args(words, {"--level", "--depth", "--book", "--weights", "--seed"},
                         {"--reference"});
    const LevelChoice level = parseLevel(args);
    // Fixed weights: the turn plays them at any level instead of drawing its own.
    const bool keepWeights = args.has("--weights");
    const EvalWeights weights =
        keepWeights ? parseWeights(args.option("--weights")) : EvalWeights{1, 1, 1, 1, 1};
    const double seed = args.has("--seed") ? parseSeed(args.option("--seed")) : timeOfDay();
    OpeningBook book;
    if (args.has("--book")) loadBookFile(args.option("--book"), book);
    EngineRequest engine = requestFor(position.board, position.side, loadBuiltInTables());
    if (engine.empties.count == 0)
        throw BadInput("the board has no empty square: nothing to choose");
    engine.searchDepth = level.searchDepth;
    engine.weights = weights;

    const ComputerTurnRequest request{.engine = engine,
                                      .book = book,
                                      .level = level.level,
                                      .keepWeights = keepWeights,
                                      .endgameThreshold = level.endgameThreshold,
                                      .secondsNow = seed};
    SplitMixUniform random;
    EngineHooks quiet;
    const ComputerTurnResult turn = chooseComputerMove(request, *chosenPlayer(args), quiet, random);

    std::string played;
    for (int16_t w : turn.weights) {
        if (!played.empty()) played += ',';
        played += std::to_string(w);
    }
    return "{\"move\":" + squareJson(turn.move.row, turn.move.col) +
           ",\"pass\":" + std::to_string(static_cast<int>(turn.passCode)) + ",\"source\":\"" +
           sourceName(turn.source) + "\",\"weights\":[" + played + "]}";
}

} // namespace flipdom::tool
