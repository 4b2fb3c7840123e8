#include "engine/tool/move_list.h"

#include <cctype>

#include "board/notation.h"
#include "engine/tool/arguments.h"

namespace flipdom::tool {
namespace {

bool separates(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0 || c == ',';
}

bool isDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

std::string lowered(std::string_view text) {
    std::string low;
    for (char c : text) low += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return low;
}

// The length of a move number at the front of `word` ("12.", "1...", "3)"), or 0.
size_t moveNumberLength(std::string_view word) {
    size_t i = 0;
    while (i < word.size() && isDigit(word[i])) ++i;
    if (i == 0) return 0;
    const size_t digits = i;
    while (i < word.size() && (word[i] == '.' || word[i] == ')')) ++i;
    // A number alone is a move number too; digits followed by anything else are not.
    return i > digits || i == word.size() ? i : 0;
}

// The length of a pass ("pass", "PA") at the front of `rest`, or 0.
size_t passLength(std::string_view rest) {
    const std::string low = lowered(rest.substr(0, 4));
    if (low == "pass") return 4;
    return low.starts_with("pa") ? 2 : 0;
}

// The moves of one word between separators: moves side by side or joined by dashes, a move
// number in front of any of them; "--" alone is a pass.
void wordMoves(std::string_view word, std::vector<ListedMove>& moves) {
    if (word == "--") {
        moves.push_back({{}, "--"});
        return;
    }
    size_t i = 0;
    while (i < word.size()) {
        const std::string_view rest = word.substr(i);
        if (const size_t pass = passLength(rest)) {
            moves.push_back({{}, std::string(rest.substr(0, pass))});
            i += pass;
        } else if (word[i] == '-') {
            ++i;
        } else if (const size_t number = moveNumberLength(rest)) {
            i += number;
        } else if (auto square = parseSquare(lowered(rest.substr(0, 2)))) {
            moves.push_back({*square, std::string(rest.substr(0, 2))});
            i += 2;
        } else {
            throw BadInput("--moves: move " + std::to_string(moves.size() + 1) + " " +
                           quoted(rest) + " is not a square or PA");
        }
    }
}

} // namespace

std::vector<ListedMove> listedMoves(std::string_view list) {
    std::vector<ListedMove> moves;
    size_t i = 0;
    while (i < list.size()) {
        while (i < list.size() && separates(list[i])) ++i;
        const size_t start = i;
        while (i < list.size() && !separates(list[i])) ++i;
        wordMoves(list.substr(start, i - start), moves);
    }
    return moves;
}

} // namespace flipdom::tool
