// flipdom-engine: the computer player from the command line, for scripts and for measuring.
// Every answer is one line of JSON on stdout (the bench: a line per position); bad input is one
// line on stderr and status 2. The fast player answers, or the reference with --reference.

#include <iostream>
#include <string_view>
#include <vector>

#include "engine/tool/arguments.h"
#include "engine/tool/commands.h"

namespace {

using namespace flipdom::tool;

// The command named by the first word, run on the words after it.
std::string runCommand(std::span<const std::string_view> words) {
    if (words.empty())
        throw BadInput(
            "no command: expected perft, eval, search, solve, choose, bench, analyze or nboard");
    const std::string_view command = words[0];
    const auto rest = words.subspan(1);
    if (command == "perft") return runPerft(rest);
    if (command == "eval") return runEval(rest);
    if (command == "search") return runSearch(rest);
    if (command == "solve") return runSolve(rest);
    if (command == "choose") return runChoose(rest);
    if (command == "bench") return runBench(rest);
    if (command == "analyze") return runAnalyze(rest);
    if (command == "nboard") return runNboard(rest);
    throw BadInput("unknown command " + quoted(command) +
                   ": expected perft, eval, search, solve, choose, bench, analyze or nboard");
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
