// bench [--reference] | bench --deep [--threads N] [--hash MB]: the fixed benchmark positions,
// one line each, then the totals and the signature of every answer; with --deep those of the
// tool's deep solver, on one thread unless told otherwise.

#include "engine/fast/bench.h"
#include "engine/fast/deep_bench.h"
#include "engine/tool/arguments.h"
#include "engine/tool/commands.h"
#include "engine/tool/exact_options.h"
#include "engine/tool/player_choice.h"

namespace flipdom::tool {
namespace {

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
    return text;
}

} // namespace

std::string runBench(std::span<const std::string_view> words) {
    const Arguments args(words, {"--threads", "--hash"}, {"--reference", "--deep"});
    if (args.has("--deep")) {
        if (args.has("--reference")) throw BadInput("bench --deep has no --reference");
        fast::ExactOptions options = exactOptionsOf(args);
        if (!args.has("--threads")) options.threads = 1;
        return joined(fast::runDeepBench(options).lines);
    }
    if (args.has("--threads") || args.has("--hash"))
        throw BadInput("bench takes --threads and --hash only with --deep");
    return joined(fast::runBench(*chosenPlayer(args)).lines);
}

} // namespace flipdom::tool
