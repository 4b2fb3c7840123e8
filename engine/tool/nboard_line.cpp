#include "engine/tool/nboard_line.h"

#include <cctype>
#include <optional>
#include <vector>

#include "board/notation.h"
#include "engine/tool/arguments.h"

namespace flipdom::tool {
namespace {

using Kind = NboardCommand::Kind;

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v';
}

// The words of a line, split at blanks.
std::vector<std::string_view> wordsOf(std::string_view line) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && isBlank(line[i])) ++i;
        const size_t start = i;
        while (i < line.size() && !isBlank(line[i])) ++i;
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

// An optionally signed whole number, held within +-10^18 however many digits it has.
std::optional<long long> wholeNumber(std::string_view word) {
    constexpr long long Limit = 1000000000000000000LL;
    const bool negative = !word.empty() && word[0] == '-';
    if (!word.empty() && (word[0] == '-' || word[0] == '+')) word.remove_prefix(1);
    if (word.empty()) return std::nullopt;
    long long value = 0;
    for (char c : word) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
        value = value >= Limit / 10 ? Limit : std::min(value * 10 + (c - '0'), Limit);
    }
    return negative ? -value : value;
}

std::string lowered(std::string_view word) {
    std::string low;
    for (char c : word) low += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return low;
}

NboardCommand bad(std::string why) {
    return {Kind::Bad, 0, std::move(why), {}};
}

// A command of one number: "ping 3", "set depth 6".
NboardCommand numbered(Kind kind, const std::vector<std::string_view>& words, size_t at,
                       const std::string& name) {
    if (words.size() != at + 1) return bad(name + " takes one number");
    const std::optional<long long> number = wholeNumber(words[at]);
    if (!number) return bad(name + ": " + quoted(words[at]) + " is not a whole number");
    return {kind, *number, "", {}};
}

// F5, f5/0.50/2.1, PA: a move, then an evaluation and a time not kept; nothing when the word
// is no move.
std::optional<Square> moveWord(std::string_view word) {
    const std::string move = lowered(word.substr(0, word.find('/')));
    if (move == "pa") return NoSquare;
    return parseSquare(move);
}

// move F5, move f5/0.50/2.1, move PA.
NboardCommand moveCommand(const std::vector<std::string_view>& words) {
    if (words.size() != 2) return bad("move takes one move, as F5, F5/EVAL/TIME or PA");
    if (auto square = moveWord(words[1])) return {Kind::Move, 0, "", *square};
    return bad("move: " + quoted(words[1]) + " is not a square or PA");
}

// ping N: the number is given back as it came, however long.
NboardCommand pingCommand(const std::vector<std::string_view>& words) {
    NboardCommand ping = numbered(Kind::Ping, words, 1, "ping");
    if (ping.kind == Kind::Ping) ping.text = std::string(words[1]);
    return ping;
}

NboardCommand setCommand(std::string_view line, const std::vector<std::string_view>& words) {
    if (words.size() < 2) return bad("set needs what to set: depth, game or contempt");
    const std::string what = lowered(words[1]);
    if (what == "depth") return numbered(Kind::Depth, words, 2, "set depth");
    if (what == "contempt") return numbered(Kind::Contempt, words, 2, "set contempt");
    if (what != "game") return bad("set " + quoted(words[1]) + " is not known");
    // The game is the rest of the line after "game", blanks and all.
    const size_t game = static_cast<size_t>(words[1].data() - line.data()) + 4;
    return {Kind::Game, 0, std::string(line.substr(game)), {}};
}

// Commands that stand alone.
NboardCommand bare(Kind kind, const std::vector<std::string_view>& words) {
    if (words.size() != 1) return bad(std::string(words[0]) + " takes nothing after it");
    return {kind, 0, "", {}};
}

} // namespace

NboardCommand parseNboardLine(std::string_view line) {
    const std::vector<std::string_view> words = wordsOf(line);
    if (words.empty()) return {};
    const std::string command = lowered(words[0]);
    if (command == "nboard") return numbered(Kind::Nboard, words, 1, "nboard");
    if (command == "set") return setCommand(line, words);
    if (command == "move") return moveCommand(words);
    if (command == "hint") return numbered(Kind::Hint, words, 1, "hint");
    if (command == "ping") return pingCommand(words);
    if (command == "go") return bare(Kind::Go, words);
    if (command == "learn") return bare(Kind::Learn, words);
    if (command == "analyze") return bare(Kind::Analyze, words);
    if (command == "quit") return bare(Kind::Quit, words);
    // The first version of the protocol sent a move alone on its line.
    if (words.size() == 1)
        if (auto square = moveWord(words[0])) return {Kind::Move, 0, "", *square};
    return bad("unknown command " + quoted(words[0]));
}

} // namespace flipdom::tool
