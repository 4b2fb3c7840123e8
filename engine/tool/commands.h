#pragma once
// The tool's commands. Each reads its words (those after the command name), throws BadInput
// before any work when they are wrong, and returns what to print: one line of JSON, or for the
// bench a line per position and the totals, for the analysis a line per position and a summary.
// Wherever a command takes BOARD SIDE it also takes --game FILE[:N] or --moves LIST instead.

#include <chrono>
#include <span>
#include <string>
#include <string_view>

#include "board/board.h"

namespace flipdom::tool {

std::string runPerft(std::span<const std::string_view> words);
std::string runEval(std::span<const std::string_view> words);
std::string runSearch(std::span<const std::string_view> words);
std::string runSolve(std::span<const std::string_view> words);
std::string runChoose(std::span<const std::string_view> words);
std::string runBench(std::span<const std::string_view> words);
std::string runAnalyze(std::span<const std::string_view> words);
// The NBoard session on standard input and output; returns nothing to print.
std::string runNboard(std::span<const std::string_view> words);

// A square as JSON: its name ("d3"), or null when the row is 0 (no square).
inline std::string squareJson(int row, int col) {
    if (row == 0) return "null";
    return std::string{'"', static_cast<char>('a' + col - 1), static_cast<char>('0' + row), '"'};
}

// Whole milliseconds since construction, for the "ms" of the answers.
class Stopwatch {
  public:
    long long milliseconds() const {
        return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start_).count();
    }

  private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point start_ = Clock::now();
};

} // namespace flipdom::tool
