#include "soak_options.h"

#include <algorithm>
#include <cstdlib>
#include <set>
#include <stdexcept>

#include "platform/printable.h"

namespace soak {
namespace {

// The option's whole word as a number within low..high, else std::invalid_argument.
long number(const std::string& option, const std::string& word, long low, long high) {
    std::size_t used = 0;
    long value = 0;
    try {
        value = std::stol(word, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used != word.size() || value < low || value > high)
        throw std::invalid_argument(option + " " + platform::printable(word) +
                                    ": not a number from " + std::to_string(low) + " to " +
                                    std::to_string(high));
    return value;
}

// The option's value, which the word names; any other word is std::invalid_argument saying
// what the option takes.
void setAdapter(SoakOptions& options, const std::string& value) {
    if (value == "ega" || value == "cga")
        options.adapter = value == "ega" ? platform::Adapter::Ega : platform::Adapter::Cga;
    else if (value == "both")
        options.adapter.reset();
    else
        throw std::invalid_argument("--adapter " + platform::printable(value) +
                                    ": the adapter is ega, cga or both");
}

void setPlan(SoakOptions& options, const std::string& value) {
    options.plan = planFromWord(value);
    if (!options.plan)
        throw std::invalid_argument("--plan " + platform::printable(value) +
                                    ": the plan is novice, intermediate, master-D or "
                                    "master-D-thoughts (D 2..9)");
}

// A directory option needs a name.
std::filesystem::path directory(const std::string& name, const std::string& value) {
    if (value.empty()) throw std::invalid_argument(name + " needs a directory");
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
    std::set<std::string> given;
    for (std::size_t i = 0; i < words.size(); i += 2) {
        const std::string& name = words[i];
        if (name.rfind("--", 0) != 0)
            throw std::invalid_argument("unexpected argument " + platform::printable(name));
        if (i + 1 == words.size())
            throw std::invalid_argument(platform::printable(name) + " needs a value");
        const std::string& value = words[i + 1];
        if (name == "--games") {
            options.games = static_cast<int>(number(name, value, 1, 10000000));
        } else if (name == "--seed") {
            options.seed = static_cast<uint64_t>(number(name, value, 0, 1L << 62));
        } else if (name == "--max-depth") {
            options.maxDepth = static_cast<int>(number(name, value, 2, 9));
        } else if (name == "--adapter") {
            setAdapter(options, value);
        } else if (name == "--plan") {
            setPlan(options, value);
        } else if (name == "--data") {
            options.data = directory(name, value);
        } else if (name == "--work") {
            options.work = directory(name, value);
        } else if (name == "--report-every") {
            options.reportEvery = static_cast<int>(number(name, value, 1, 10000000));
        } else {
            throw std::invalid_argument("unknown option " + platform::printable(name));
        }
        // Known only now: an unknown word is named as such, not as given twice.
        if (!given.insert(name).second) throw std::invalid_argument(name + " is given twice");
    }
    // The settings screen of the EGA path offers the depths 2 to 6 only.
    if (options.plan && options.plan->depth > 6 && options.adapter != platform::Adapter::Cga)
        throw std::invalid_argument("a plan deeper than 6 plies needs --adapter cga");
    if (const char* games = std::getenv("FLIPDOM_SOAK_GAMES"))
        options.games = static_cast<int>(number("FLIPDOM_SOAK_GAMES", games, 1, 10000000));
    return options;
}

} // namespace soak
