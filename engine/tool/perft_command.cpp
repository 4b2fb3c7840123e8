// perft DEPTH [BOARD SIDE | --game FILE[:N] | --moves LIST]: the leaves of the game tree, DEPTH
// plies deep.

#include "board/tables.h"
#include "engine/fast/perft.h"
#include "engine/tool/arguments.h"
#include "engine/tool/commands.h"

namespace flipdom::tool {

std::string runPerft(std::span<const std::string_view> words) {
    if (words.size() != 1 && words.size() != 3)
        throw BadInput("perft takes DEPTH, optionally followed by BOARD SIDE");
    const int depth = parseInteger(words[0], 0, 60, "depth");
    Position start{loadBuiltInTables().initialPosition, Side::Black};
    if (words.size() == 3) {
        std::span<const std::string_view> rest = words.subspan(1);
        start = takePosition(rest);
    }
    const Stopwatch clock;
    const uint64_t count = fast::perft(start.board, start.side, depth);
    return "{\"depth\":" + std::to_string(depth) + ",\"count\":" + std::to_string(count) +
           ",\"ms\":" + std::to_string(clock.milliseconds()) + "}";
}

} // namespace flipdom::tool
