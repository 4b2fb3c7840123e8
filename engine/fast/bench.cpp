#include "engine/fast/bench.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>

#include "board/notation.h"

namespace flipdom::fast {
namespace {

struct BenchPosition {
    const char* board;
    const char* side;
    bool search; // searched BenchDepth plies deep, else solved
};

constexpr int BenchDepth = 9;

// Middle games from named openings played on by the computer, and endgames of 15 empty
// squares.
constexpr std::array<BenchPosition, 12> Positions{{
    {"-----------O------XOXX---XOOOX--XOOOOO--X-OOO-O-X---------------", "X", true},
    {"---OXX---OXOX---XXOOOX--XXXOXXX-XXXOOOO-XXOOO-O-X---------------", "X", true},
    {"----X-----XXO---XXXOOX--XXOOOO--XOXOOOO-XXOOO-O-X---------------", "X", true},
    {"----------XO----XXXOX-X-XXOOXX--XOOXXO--OOOOOO------------------", "X", true},
    {"----------------O-XXXXX--OXXOXX--OOXXXX---OOXXO-----OX----------", "O", true},
    {"------------X---OO-XXXXXXXXXXOXX--OOOXXX--OOOOXX---O------------", "O", true},
    {"--XXXXX-XOXXXX--XXOOXXXXXOXXXXX-XOXXXXX-XXXXXXX-XOOOOX--XO----X-", "O", false},
    {"------XO----XXXOO-XXXOXO-XXXOOXOXXXXOOXO-XXXOOOO--XOXOXOOOOOOOOX", "O", false},
    {"XOOOOOOOXXXXXXXXXOXXXOXXXXXXOXXXXXXOXX--XXXOXX----XXXX----X-----", "O", false},
    {"OOOOOOOOXOXXOXOOXXOXXOOOXOXOXXO-XXXOXXOOXXOXXOO---O-X-----O-----", "O", false},
    {"--X-------XXXXX-X-XXXXXO-XXXXOXOOXOXXXXOOXXOOOXOOXOOOO-O--OOOOOO", "O", false},
    {"---------------OOXXXXXOOOXXOOXOOOXXOOXXOOXOXOOOOOXOOOOOOOXXXXXXX", "O", false},
}};

// FNV-1a over 16-bit values, low byte first.
class Signature {
  public:
    void add(int value) {
        for (int shift : {0, 8}) {
            hash_ ^= static_cast<uint8_t>(static_cast<uint16_t>(value) >> shift);
            hash_ *= 0x100000001b3ULL;
        }
    }
    uint64_t value() const { return hash_; }

  private:
    uint64_t hash_ = 0xcbf29ce484222325ULL;
};

struct Answer {
    Square move;
    int value = 0;
    int passCode = 0;
    std::array<Square, BenchDepth> line{}; // searches only: the principal line, move to play first
    uint64_t nodes = 0;
};

// The request of every bench position: unit weights, nothing drawn.
EngineRequest benchRequest(const BenchPosition& p, const BuiltInTables& tables) {
    EngineRequest request = requestFor(*parseBoard(p.board), *parseSide(p.side), tables);
    request.searchDepth = BenchDepth;
    return request;
}

Answer answerOf(Player& player, const BenchPosition& p, const EngineRequest& request) {
    EngineHooks quiet;
    const EngineResult r = p.search ? player.search(request, quiet) : player.solve(request, quiet);
    Answer a{r.move, r.value, static_cast<int>(r.passCode), {}, r.nodes};
    if (!p.search) return a;
    for (int i = 0; i < BenchDepth; ++i) {
        int k = r.line[BenchDepth - i];
        if (k != 0) a.line[i] = {request.empties.row[k], request.empties.col[k]};
    }
    return a;
}

std::string nameOf(Square s) {
    return s.isNone() ? "-" : squareText(s);
}

// One line of the bench's output for position number n, which took `us` microseconds.
std::string describe(int n, const BenchPosition& p, const Answer& a, long long us) {
    char head[128];
    std::snprintf(head, sizeof head, "%2d %-6s %s %s: move ", n, p.search ? "search" : "solve",
                  p.board, p.side);
    std::string text = head;
    auto add = [&text](const char* label, const std::string& value) {
        text.append(label).append(value);
    };
    text += nameOf(a.move);
    add(" value ", std::to_string(a.value));
    add(" pass ", std::to_string(a.passCode));
    if (p.search) {
        text += " line";
        for (Square s : a.line) add(" ", nameOf(s));
    }
    add(" nodes ", std::to_string(a.nodes));
    add(" ms ", std::to_string(us / 1000));
    add(" nps ", std::to_string(a.nodes * 1000000 / static_cast<uint64_t>(std::max(us, 1LL))));
    return text;
}

} // namespace

BenchResult runBench(Player& player) {
    const BuiltInTables tables = loadBuiltInTables();
    BenchResult result;
    Signature signature;
    for (size_t i = 0; i < Positions.size(); ++i) {
        const BenchPosition& p = Positions[i];
        const EngineRequest request = benchRequest(p, tables);
        const auto start = std::chrono::steady_clock::now();
        const Answer a = answerOf(player, p, request);
        const long long us = std::chrono::duration_cast<std::chrono::microseconds>(
                                 std::chrono::steady_clock::now() - start)
                                 .count();
        for (int v : {int{a.move.row}, int{a.move.col}, a.value, a.passCode}) signature.add(v);
        for (Square s : a.line)
            for (int v : {int{s.row}, int{s.col}}) signature.add(v);
        result.nodes += a.nodes;
        result.microseconds += static_cast<uint64_t>(us);
        result.lines.push_back(describe(static_cast<int>(i + 1), p, a, us));
    }
    result.signature = signature.value();
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(result.signature));
    result.lines.push_back("bench: " + std::to_string(result.nodes) + " nodes " +
                           std::to_string(result.microseconds / 1000) + " ms " + hex);
    return result;
}

} // namespace flipdom::fast
