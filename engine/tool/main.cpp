// flipdom-engine: the computer player from the command line, for scripts and for measuring.
// Every answer is one line of JSON on stdout (the bench: a line per position); bad input is one
// line on stderr and status 2. The fast player answers, or the reference with --reference.
// `--help`, `help [COMMAND]` and `COMMAND --help` print the usage and exit 0.

#include <algorithm>
#include <iostream>
#include <string_view>
#include <vector>

#include "engine/tool/arguments.h"
#include "engine/tool/command_table.h"

namespace {

using namespace flipdom::tool;

bool isHelpOption(std::string_view word) {
    return word == "--help" || word == "-h";
}

// The help for `help` or `--help`, followed by nothing or by one command's name.
std::string help(std::span<const std::string_view> rest, const std::string& expected) {
    if (rest.empty()) return toolHelp();
    if (rest.size() > 1) throw BadInput("help takes at most one command: " + expected);
    const Command* command = findCommand(rest[0]);
    if (!command) throw BadInput("no help for " + quoted(rest[0]) + ": " + expected);
    return commandHelp(*command);
}

// The command named by the first word, run on the words after it; with --help among them,
// that command's usage instead.
std::string runCommand(std::span<const std::string_view> words) {
    const std::string expected = "expected " + commandNames() + " (see flipdom-engine --help)";
    if (words.empty()) throw BadInput("no command: " + expected);
    const auto rest = words.subspan(1);
    if (words[0] == "help" || isHelpOption(words[0])) return help(rest, expected);
    const Command* command = findCommand(words[0]);
    if (!command) throw BadInput("unknown command " + quoted(words[0]) + ": " + expected);
    if (std::any_of(rest.begin(), rest.end(), isHelpOption)) return commandHelp(*command);
    return command->run(rest);
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> words(argv + 1, argv + argc);
    try {
        const std::string answer = runCommand(words);
        if (!answer.empty()) std::cout << answer << '\n';
        return 0;
    } catch (const BadInput& problem) {
        std::cerr << "flipdom-engine: " << problem.what() << '\n';
        return 2;
    } catch (const std::exception& failure) {
        std::cerr << "flipdom-engine: internal failure: " << failure.what() << '\n';
        return 1;
    }
}
