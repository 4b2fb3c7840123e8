#pragma once
// The tool's commands as the dispatch and the help know them: each name with its usage, what
// it does, and the function that runs it.

#include <span>
#include <string>
#include <string_view>

namespace flipdom::tool {

struct Command {
    std::string_view name;
    std::string_view usage;       // the words after the name; continuation lines start with "\n"
    std::string_view description; // lines indented for the help
    std::string (*run)(std::span<const std::string_view> words);
};

// The command of that name, or nullptr.
const Command* findCommand(std::string_view name);

// "perft, eval, ... or bench", for messages.
std::string commandNames();

// Every command with its usage, then what their arguments mean: `flipdom-engine --help`.
std::string toolHelp();

// One command's usage and what it does: `flipdom-engine COMMAND --help`.
std::string commandHelp(const Command& command);

} // namespace flipdom::tool
