#include "engine/tool/exact_options.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <thread>

namespace flipdom::tool {
namespace {

constexpr int MostThreads = 256;
constexpr double LongestSeconds = 1e7; // about four months: beyond it no limit is meant
constexpr int DefaultHash = 256;

// A time limit in seconds, a positive decimal number.
std::chrono::milliseconds parseSeconds(std::string_view word) {
    double seconds = 0;
    const char* end = word.data() + word.size();
    auto [stop, error] = std::from_chars(word.data(), end, seconds);
    if (word.empty() || error != std::errc() || stop != end || !(seconds > 0) ||
        seconds > LongestSeconds)
        throw BadInput("bad time " + quoted(word) + ": expected seconds, a number above 0");
    return std::chrono::milliseconds(std::max<long long>(1, std::llround(seconds * 1000)));
}

} // namespace

fast::ExactOptions exactOptionsOf(const Arguments& args) {
    fast::ExactOptions options;
    options.threads = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1U, 64U));
    options.hashMegabytes = DefaultHash;
    if (args.has("--threads"))
        options.threads = parseInteger(args.option("--threads"), 1, MostThreads, "threads");
    if (args.has("--hash"))
        options.hashMegabytes =
            parseInteger(args.option("--hash"), fast::SmallestHash, fast::LargestHash, "hash");
    if (args.has("--time")) options.timeLimit = parseSeconds(args.option("--time"));
    return options;
}

void requireTimeFor(int empties, const fast::ExactOptions& options, std::string_view what) {
    if (empties > UnlimitedReach && !options.timeLimit)
        throw BadInput(std::string(what) + " of " + std::to_string(empties) +
                       " empty squares needs --time SECONDS (without it, at most " +
                       std::to_string(UnlimitedReach) + " empty squares)");
}

} // namespace flipdom::tool
