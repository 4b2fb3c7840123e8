// bench [--reference]: the fixed benchmark positions, one line each, then the totals and the
// signature of every answer.

#include "engine/fast/bench.h"
#include "engine/tool/arguments.h"
#include "engine/tool/commands.h"
#include "engine/tool/player_choice.h"

namespace flipdom::tool {

std::string runBench(std::span<const std::string_view> words) {
    const Arguments args(words, {}, {"--reference"});
    const fast::BenchResult result = fast::runBench(chosenPlayer(args));
    std::string text;
    for (const std::string& line : result.lines) text += (text.empty() ? "" : "\n") + line;
    return text;
}

} // namespace flipdom::tool
