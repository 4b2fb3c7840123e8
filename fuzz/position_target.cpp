// Fuzzes the engine tool's reading of positions and options: the input is a command line,
// its words separated by NUL bytes, given to the tool's cheap commands. Every input is either
// answered or refused with BadInput; an evaluation stays within -30000..30000; and the fast
// player answers every position exactly as the reference does.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/count_and_list.h"
#include "engine/tool/arguments.h"
#include "engine/tool/commands.h"
#include "fuzz_support.h"

namespace {

namespace tool = flipdom::tool;
using Words = std::vector<std::string_view>;

// The command line's words: the input split at NUL bytes.
Words splitWords(std::string_view input) {
    Words words;
    for (std::size_t start = 0;;) {
        const std::size_t end = input.find('\0', start);
        words.push_back(input.substr(start, end - start));
        if (end == std::string_view::npos) return words;
        start = end + 1;
    }
}

std::optional<std::string> answer(std::string (*command)(std::span<const std::string_view>),
                                  const Words& words) {
    try {
        return command(words);
    } catch (const tool::BadInput& refusal) {
        fuzz::require(std::string_view(refusal.what()).find('\n') == std::string_view::npos,
                      "a refusal of more than one line");
        return std::nullopt;
    }
}

// {"value":V} with V in the evaluation's range.
void requireEvaluationInRange(const std::string& json) {
    // {"value":V}
    const int value = std::stoi(json.substr(9));
    fuzz::require(value >= -30000 && value <= 30000, "evaluation out of range: " + json);
}

// The answer without the counts of work done, which the two players count each their own way.
std::string withoutCounts(const std::string& json) {
    const std::size_t counts = json.find(",\"nodes\":");
    return counts == std::string::npos ? json : json.substr(0, counts);
}

// A command answered by the fast player and by the reference, which must agree (words that
// name the reference already are only answered).
void compare(std::string (*command)(std::span<const std::string_view>), Words words) {
    if (std::find(words.begin(), words.end(), "--reference") != words.end()) {
        answer(command, words);
        return;
    }
    const std::optional<std::string> fast = answer(command, words);
    words.push_back("--reference");
    const std::optional<std::string> reference = answer(command, words);
    fuzz::require(fast.has_value() == reference.has_value(), "only one player refuses");
    if (fast)
        fuzz::require(withoutCounts(*fast) == withoutCounts(*reference),
                      "fast " + *fast + " but reference " + *reference);
}

// The shipped book, for the Master computer's turn.
constexpr std::string_view Book = DATA_DIR "/open.pos";

// The commands whose work stays small on any position: a shallow perft, and by both players
// shallow searches, the solver on few empty squares, and the computer's turn at Novice and at
// Master with the book.
void playPosition(const Words& words) {
    std::optional<tool::Position> position;
    try {
        position = tool::parsePosition(words[0], words[1]);
    } catch (const tool::BadInput&) {
        return;
    }
    const std::string_view board = words[0], side = words[1];
    answer(tool::runPerft, {"2", board, side});
    compare(tool::runEval, words);
    for (const char* depth : {"2", "3"}) {
        Words search{board, side, "--depth", depth};
        if (words.size() > 2) search.insert(search.end(), {"--weights", words[2]});
        compare(tool::runSearch, search);
    }
    flipdom::EmptySquares empties;
    flipdom::countAndList(position->board, flipdom::loadBuiltInTables().squareOrder, empties);
    if (empties.count <= 8) {
        compare(tool::runSolve, {board, side, "--game-solver"});
        answer(tool::runSolve, {board, side, "--threads", "1", "--hash", "1"});
    }
    compare(tool::runChoose, {board, side, "--level", "novice", "--seed", "1"});
    compare(tool::runChoose, {board, side, "--level", "master", "--depth", "2", "--book", Book});
}

} // namespace

// The input is the command line after the command's name.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Words words = splitWords(std::string_view(reinterpret_cast<const char*>(data), size));
    if (const std::optional<std::string> eval = answer(tool::runEval, words))
        requireEvaluationInRange(*eval);
    if (words.size() >= 2) playPosition(words);
    return 0;
}
