// choose BOARD SIDE --level novice|intermediate|master [--depth D] [--book FILE]
//        [--weights W1,W2,W3,W4,W5] [--seed S] [--reference]
// The computer's first turn of a game: which source answers, with which weights.

#include <ctime>

#include "board/count_and_list.h"
#include "engine/choose.h"
#include "engine/splitmix_uniform.h"
#include "engine/tool/arguments.h"
#include "engine/tool/book_file.h"
#include "engine/tool/commands.h"
#include "engine/tool/player_choice.h"

namespace flipdom::tool {
namespace {

// The settings each level plays with (the questionnaire's choices in the game).
struct Level {
    int16_t levelCode;
    int16_t masterLevel;
    int16_t searchDepth;
    int16_t endgameThreshold;
};

Level parseLevel(const Arguments& args) {
    if (!args.has("--level")) throw BadInput("missing --level novice|intermediate|master");
    const std::string_view name = args.option("--level");
    if (name != "master" && args.has("--depth"))
        throw BadInput("--depth is only for --level master");
    if (name == "novice") return {2, 0, 2, 3};
    if (name == "intermediate") return {1, 0, 2, 6};
    if (name != "master")
        throw BadInput("bad level " + quoted(name) + ": expected novice, intermediate or master");
    const int depth = args.has("--depth") ? parseInteger(args.option("--depth"), 2, 9, "depth") : 4;
    return {0, 1, static_cast<int16_t>(depth), static_cast<int16_t>(depth + 6)};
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
    Level level = parseLevel(args);
    ComputerTurnState state;
    if (args.has("--weights")) {
        state.weights = parseWeights(args.option("--weights"));
        level.levelCode = 0; // fixed weights: the turn runs as at a level that keeps them
    }
    const double seed = args.has("--seed") ? parseSeed(args.option("--seed")) : timeOfDay();
    OpeningBook book;
    if (args.has("--book")) loadBookFile(args.option("--book"), book);
    const BuiltInTables tables = loadBuiltInTables();
    EmptySquares empties;
    countAndList(position.board, tables.squareOrder, empties);
    if (empties.count == 0) throw BadInput("the board has no empty square: nothing to choose");

    const ComputerTurnInputs in{position.board,
                                position.side,
                                empties,
                                level.searchDepth,
                                0,
                                level.masterLevel,
                                level.levelCode,
                                level.endgameThreshold,
                                0,
                                book,
                                tables.cSquares};
    SplitMixUniform random;
    EngineHooks quiet;
    const MoveSource source =
        chooseComputerMove(in, state, random, seed, quiet, chosenPlayer(args));

    std::string weights;
    for (int16_t w : state.weights) {
        if (!weights.empty()) weights += ',';
        weights += std::to_string(w);
    }
    return "{\"move\":" + squareJson(state.moveRow, state.moveCol) +
           ",\"pass\":" + std::to_string(state.passCode) + ",\"source\":\"" + sourceName(source) +
           "\",\"weights\":[" + weights + "]}";
}

} // namespace flipdom::tool
