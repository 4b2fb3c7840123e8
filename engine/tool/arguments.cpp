/*
 * Turns the words of a command line into boards, sides, numbers and options, or throws BadInput
 * with a message that quotes the offending word. A command that works on a position first calls
 * takePosition, which shortens the caller's span by two words, and then builds Arguments from what
 * is left. The constructor lets CLI11 sort the words and copies the outcome into a map, so no
 * CLI11 object outlives it. The option values stay text until the command passes them to
 * parseInteger, parseSeed or parseWeights.
 */
#include "engine/tool/arguments.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cmath>
#include <vector>

#include "board/notation.h"
#include "engine/tool/game_position.h"

namespace flipdom::tool {
namespace {

// Applies to both signs and keeps the cast to int16_t in parseWeights lossless. The error text
// there spells the range out, so the two change together.
constexpr int WeightLimit = 1000;

// A whole word as a decimal integer, or nothing.
std::optional<long> wholeInteger(std::string_view word) {
    // from_chars takes a minus sign but no leading blank or plus, and reports overflow as an
    // error. Comparing stop with end rejects a number with a tail: "12x" stops at the x and gives
    // nothing.
    long value = 0;
    const char* end = word.data() + word.size();
    auto [stop, error] = std::from_chars(word.data(), end, value);
    if (word.empty() || error != std::errc() || stop != end) return std::nullopt;
    return value;
}

} // namespace

// The limit counts bytes: a word of 81 shows its first 80 and then "...". Control characters turn
// into '?', which keeps the message on one line.
std::string quoted(std::string_view word) {
    constexpr size_t Longest = 80;
    std::string text = "'";
    for (char c : word.substr(0, Longest))
        text += static_cast<unsigned char>(c) < 0x20 || c == 0x7F ? '?' : c;
    if (word.size() > Longest) text += "...";
    return text + "'";
}

// Faults are reported in a fixed order: first what the parser itself rejects, such as a missing
// value, then unknown words, then repeated options.
Arguments::Arguments(std::span<const std::string_view> words,
                     std::initializer_list<std::string_view> valued,
                     std::initializer_list<std::string_view> flags) {
    CLI::App app;
    app.set_help_flag(); // the tool's main answers --help with the command table's help
    app.allow_extras();  // a word it does not know is named below
    std::vector<CLI::Option*> declared;
    for (std::string_view name : valued) declared.push_back(app.add_option(std::string(name)));
    for (std::string_view name : flags) declared.push_back(app.add_flag(std::string(name)));
    // By default CLI11 answers a repeated option with an ArgumentMismatch, which the handler below
    // would report as a missing value. TakeAll lets repeats through, so the count test further
    // down can name them properly.
    for (CLI::Option* option : declared)
        option->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    // CLI11 takes the words last first.
    std::vector<std::string> reversed(words.rbegin(), words.rend());
    try {
        app.parse(reversed);
    } catch (const CLI::ArgumentMismatch&) {
        // Only an option whose value is missing at the end of the line gets here.
        const std::string_view last = words.back();
        // Cutting at '=' reduces "--seed=" to "--seed"; without a '=' find gives npos and the
        // whole word stays.
        throw BadInput("option " + quoted(last.substr(0, last.find('='))) + " needs a value");
    } catch (const CLI::ParseError& error) {
        throw BadInput(error.what());
    }
    if (const std::vector<std::string> extras = app.remaining(); !extras.empty())
        throw BadInput("unknown option or extra argument " + tool::quoted(extras.front()));
    for (const CLI::Option* option : app.parse_order()) {
        // The name keeps its dashes, so commands ask for "--depth" and not "depth".
        const std::string name = option->get_name();
        if (option->count() > 1) throw BadInput("option " + tool::quoted(name) + " given twice");
        const std::vector<std::string>& results = option->results();
        // A flag takes no value and is stored with an empty string; its presence in the map is
        // what has() tests.
        const bool flag = option->get_expected_max() == 0;
        options_.emplace(name, flag || results.empty() ? std::string() : results.front());
    }
}

Position parsePosition(std::string_view boardWord, std::string_view sideWord) {
    const std::optional<Board> board = parseBoard(boardWord);
    // A board may start with "--" (two empty squares), but never with "--" and a letter: that
    // is an option in the wrong place, such as `perft 2 --depth 3`.
    if (!board && boardWord.size() > 2 && boardWord.starts_with("--") && boardWord[2] >= 'a' &&
        boardWord[2] <= 'z')
        throw BadInput("unknown option " + quoted(boardWord) +
                       " where the position belongs: expected BOARD SIDE, --game FILE[:N] or "
                       "--moves LIST");
    if (!board)
        throw BadInput("bad board " + quoted(boardWord) +
                       ": expected 64 characters, each X or * (Black), O (White), - or . (empty)");
    const std::optional<Side> side = parseSide(sideWord);
    if (!side) throw BadInput("bad side " + quoted(sideWord) + ": expected X or O");
    return {*board, *side};
}

// The first word picks the form. A board that starts with two empty squares also begins with "--"
// but is 64 characters long, so it cannot equal "--game" or "--moves" and reaches parsePosition.
Position takePosition(std::span<const std::string_view>& words) {
    if (words.size() < 2)
        throw BadInput("missing arguments: expected BOARD SIDE, --game FILE[:N] or --moves LIST");
    const std::string_view first = words[0], second = words[1];
    words = words.subspan(2);
    if (first == "--game") return finalPosition(loadFileGame(second).game);
    if (first == "--moves") return finalPosition(gameFromMoves(second));
    return parsePosition(first, second);
}

// Both bounds are allowed, and a word that is no integer gets the same message as one out of
// range. With 2 to 9, "9" passes while "10" and "4x" throw. The range test comes before the cast,
// so narrowing to int loses nothing.
int parseInteger(std::string_view word, int low, int high, std::string_view what) {
    const std::optional<long> value = wholeInteger(word);
    if (!value || *value < low || *value > high)
        throw BadInput(std::string(what) + " " + quoted(word) +
                       " out of range: expected an integer from " + std::to_string(low) + " to " +
                       std::to_string(high));
    return static_cast<int>(*value);
}

double parseSeed(std::string_view word) {
    double seed = 0;
    const char* end = word.data() + word.size();
    auto [stop, error] = std::from_chars(word.data(), end, seed);
    // from_chars also reads "inf" and "nan" as numbers, so finiteness needs its own test.
    if (word.empty() || error != std::errc() || stop != end || !std::isfinite(seed))
        throw BadInput("bad seed " + quoted(word) + ": expected a real number");
    return seed;
}

EvalWeights parseWeights(std::string_view word) {
    EvalWeights weights{};
    std::string_view rest = word;
    for (size_t i = 0; i < weights.size(); ++i) {
        const size_t comma = rest.find(',');
        const bool last = i + 1 == weights.size();
        const std::optional<long> value = wholeInteger(rest.substr(0, comma));
        // A comma must follow each field but the last. "1,2" fails at i = 1, where no comma is
        // found, and "1,2,3,4,5,6" fails at i = 4, where one still is.
        if ((comma == std::string_view::npos) != last || !value || *value < -WeightLimit ||
            *value > WeightLimit)
            throw BadInput("bad weights " + quoted(word) +
                           ": expected five integers from -1000 to 1000 separated by commas");
        weights[i] = static_cast<int16_t>(*value);
        // The test above has already thrown if a field before the last had no comma, so comma is a
        // real position here.
        if (!last) rest.remove_prefix(comma + 1);
    }
    return weights;
}

} // namespace flipdom::tool
