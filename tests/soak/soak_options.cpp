#include "soak_options.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace soak {
namespace {

// A whole word as a number within low..high, else std::invalid_argument.
long number(const std::string& word, long low, long high) {
    std::size_t used = 0;
    long value = 0;
    try {
        value = std::stol(word, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used != word.size() || value < low || value > high)
        throw std::invalid_argument("\"" + word + "\" is not a number from " + std::to_string(low) +
                                    " to " + std::to_string(high));
    return value;
}

} // namespace

bool asksForHelp(const std::vector<std::string>& words) {
    return std::any_of(words.begin(), words.end(),
                       [](const std::string& w) { return w == "--help" || w == "-h"; });
}

SoakOptions parseSoakOptions(const std::vector<std::string>& words, std::filesystem::path data) {
    SoakOptions options;
    options.data = std::move(data);
    for (std::size_t i = 0; i < words.size(); i += 2) {
        const std::string& name = words[i];
        if (i + 1 == words.size()) throw std::invalid_argument(name + " needs a value");
        const std::string& value = words[i + 1];
        if (name == "--games") {
            options.games = static_cast<int>(number(value, 1, 10000000));
        } else if (name == "--seed") {
            options.seed = static_cast<uint64_t>(number(value, 0, 1L << 62));
        } else if (name == "--max-depth") {
            options.maxDepth = static_cast<int>(number(value, 2, 9));
        } else if (name == "--adapter" && (value == "ega" || value == "cga")) {
            options.adapter = value == "ega" ? platform::Adapter::Ega : platform::Adapter::Cga;
        } else if (name == "--adapter" && value == "both") {
            options.adapter.reset();
        } else if (name == "--plan" && planFromWord(value)) {
            options.plan = planFromWord(value);
        } else if (name == "--data") {
            options.data = value;
        } else if (name == "--work") {
            options.work = value;
        } else if (name == "--report-every") {
            options.reportEvery = static_cast<int>(number(value, 1, 10000000));
        } else {
            throw std::invalid_argument(
                std::string("unknown option ").append(name).append(" ").append(value));
        }
    }
    // The settings screen of the EGA path offers the depths 2 to 6 only.
    if (options.plan && options.plan->depth > 6 && options.adapter != platform::Adapter::Cga)
        throw std::invalid_argument("a plan deeper than 6 plies needs --adapter cga");
    if (const char* games = std::getenv("FLIPDOM_SOAK_GAMES"))
        options.games = static_cast<int>(number(games, 1, 10000000));
    return options;
}

} // namespace soak
