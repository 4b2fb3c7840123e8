#include "engine/fast/deep_bench.h"

#include <array>
#include <chrono>
#include <cstdio>

#include "board/notation.h"

namespace flipdom::fast {
namespace {

struct DeepBenchPosition {
    const char* board;
    const char* side;
};

// Endgame test positions of the French Othello federation's magazine (numbers 1, 8, 13, 22,
// 24, 26, 29, 32, 34 and 39 of the usual list): 14 to 26 empty squares, the last a wipe-out.
constexpr std::array<DeepBenchPosition, 10> Positions{{
    {"--XXXXX--OOOXX-O-OOOXXOX-OXOXOXXOXXXOXXX--XOXOXX-XXXOOO--OOOOO--", "X"},
    {"---X-X--X-XXXX--XXXXOXXXXXXOOOOOXXOXXXO-XOXXXXO-XOOXXX--XOOXXO--", "O"},
    {"--XXXXX--OOOXX---OOOXXXX-OXOXOXXOXXXOXXX--XOXOXX--OXOOO--OOOOO--", "X"},
    {"--OOOO--X-OOOOO-XXOOXOXXXOXOXXXXXXXOXXXX-XXOXOXX--OXXX-X----X---", "O"},
    {"--O--O-----OOOX--X-XOXOO--XXXOOOXXXXOOOOXXXOXXOOXXXXXX--XOXX-O--", "O"},
    {"-OOOOO----OXXO---OOOOXXO-OOOXOXX-OOXOOXX-XOXXOXX--O-XXXX--O----O", "X"},
    {"-OXXXX----OXXO--XXOOXOOOXXXOOXOOXXOOXOOOXXXXOO-XX-XXO-----------", "X"},
    {"--XX----O-XXOX--OOXOO---OXOXOOO-OOXXOOOXOOXXXOOX--XXXXOX--X--X-X", "X"},
    {"-------------O-O-OOOOOOOOOOOOXOOOXXOOOXO-XXXOXOO--XXXOXO--OXXXXO", "X"},
    {"O-OOOO--XOXXOX--XOOOXXX-XOOOXX--XOOXOX--XOXXX---X-XX------------", "O"},
}};

// FNV-1a over the values, a byte each.
uint64_t signatureOf(const std::vector<int>& values) {
    uint64_t hash = 0xcbf29ce484222325ULL;
    for (int v : values) {
        hash ^= static_cast<uint8_t>(v);
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

} // namespace

DeepBenchResult runDeepBench(const ExactOptions& options) {
    DeepBenchResult result;
    std::vector<int> values;
    uint64_t nodes = 0, totalMs = 0;
    for (size_t i = 0; i < Positions.size(); ++i) {
        const DeepBenchPosition& p = Positions[i];
        const Board board = *parseBoard(p.board);
        const auto start = std::chrono::steady_clock::now();
        const ExactResult r = solveExact(board, *parseSide(p.side), options);
        const auto ms = static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                                  std::chrono::steady_clock::now() - start)
                                                  .count());
        values.push_back(r.complete ? r.value : 127);
        nodes += r.nodes;
        totalMs += ms;
        char line[200];
        std::snprintf(line, sizeof line, "%2zu deep %s %s: move %s value %d nodes %llu ms %llu",
                      i + 1, p.board, p.side, r.move.isNone() ? "-" : squareText(r.move).c_str(),
                      r.value, static_cast<unsigned long long>(r.nodes),
                      static_cast<unsigned long long>(ms));
        result.lines.push_back(r.complete ? line : std::string(line) + " (incomplete)");
    }
    result.signature = signatureOf(values);
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(result.signature));
    result.lines.push_back("bench --deep: " + std::to_string(nodes) + " nodes " +
                           std::to_string(totalMs) + " ms " + hex +
                           (result.signature == RecordedDeepBenchSignature
                                ? ""
                                : " (differs from the recorded signature)"));
    return result;
}

} // namespace flipdom::fast
