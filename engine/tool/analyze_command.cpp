// analyze FILE[:N] [--depth D] [--book FILE] [--exact N] [--threads N] [--hash MB] [--time S]:
// a recorded game, position by position, beside the computer player at the Master level of
// depth D (default 4). Each value is given as the search or the solver has it (an exact value
// being the final disc difference by the world's count) and in discs (disc_estimate.h). The
// values are exact in positions of up to N empty squares (default 15, the game's solver's
// reach), beyond 15 by the tool's deep solver with its threads, table and time limit.

#include <cstdio>

#include "board/count_and_list.h"
#include "board/notation.h"
#include "engine/request.h"
#include "engine/tool/arguments.h"
#include "engine/tool/book_file.h"
#include "engine/tool/commands.h"
#include "engine/tool/computer_player.h"
#include "engine/tool/exact_options.h"
#include "engine/tool/game_position.h"
#include "engine/tool/move_value.h"
#include "records/replay.h"
#include "records/world_score.h"

namespace flipdom::tool {
namespace {

// What the analysis asks of each position.
struct Analysis {
    int depth = 4;
    const OpeningBook* book = nullptr;
    // The values are exact in positions of this many empty squares or fewer.
    int exactUpTo = SolverCapacity;
    fast::ExactOptions solver;
};

// The length of the UTF-8 sequence at the front of `text`, or 0 when it is not one: a lead
// byte, its continuation bytes, no overlong form, no surrogate, nothing above U+10FFFF.
size_t utf8Length(std::string_view text) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    const size_t length = lead < 0x80   ? 1
                          : lead < 0xC2 ? 0
                          : lead < 0xE0 ? 2
                          : lead < 0xF0 ? 3
                          : lead < 0xF5 ? 4
                                        : 0;
    if (length == 0 || length > text.size()) return 0;
    for (size_t i = 1; i < length; ++i)
        if ((byte(i) & 0xC0) != 0x80) return 0;
    if (length == 3 && ((lead == 0xE0 && byte(1) < 0xA0) || (lead == 0xED && byte(1) >= 0xA0)))
        return 0;
    if (length == 4 && ((lead == 0xF0 && byte(1) < 0x90) || (lead == 0xF4 && byte(1) >= 0x90)))
        return 0;
    return length;
}

// Text as a JSON string: control characters as '?', and a byte that is no part of a UTF-8
// character (a file name need not be UTF-8) as U+FFFD, so that the line is always valid JSON.
std::string jsonString(std::string_view text) {
    std::string json = "\"";
    while (!text.empty()) {
        const size_t length = utf8Length(text);
        if (length == 0) {
            json += "\\uFFFD";
            text.remove_prefix(1);
            continue;
        }
        const char c = text[0];
        if (c == '"' || c == '\\') json += '\\';
        if (length == 1)
            json += static_cast<unsigned char>(c) < 0x20 ? '?' : c;
        else
            json += text.substr(0, length);
        text.remove_prefix(length);
    }
    return json + "\"";
}

// A number of discs for JSON: whole when it is, else with up to two decimals.
std::string discsJson(double discs) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", discs + 0.0); // + 0.0: no "-0.00"
    std::string json = text;
    while (json.back() == '0') json.pop_back();
    if (json.back() == '.') json.pop_back();
    return json;
}

std::string flagName(records::Ending ending) {
    switch (ending) {
    case records::Ending::Played: break;
    case records::Ending::Resigned: return "\"resigned\"";
    case records::Ending::TimedOut: return "\"time\"";
    case records::Ending::Agreed: return "\"agreed\"";
    }
    return "null";
}

// The record's result beside the final board's (by the world's count, when the game is over),
// and whether they differ.
std::string resultsJson(const records::GameRecord& game, const Board& last) {
    const bool over = records::gameOver(last);
    const int board = records::worldMargin(last);
    const std::optional<records::GameResult>& recorded = game.result;
    std::string json = ",\"result\":" + (recorded ? discsJson(recorded->margin) : "null") +
                       ",\"result_flag\":" + (recorded ? flagName(recorded->ending) : "null") +
                       ",\"board_result\":" + (over ? std::to_string(board) : "null");
    const bool differ = recorded ? !over || recorded->margin != board : over;
    return json + ",\"results_differ\":" + (differ ? "true" : "false");
}

// GameOver leaves the switch and shares the final "none", which also covers a value outside the
// enum.
std::string sourceName(Source source) {
    switch (source) {
    case Source::Book: return "book";
    case Source::Search: return "search";
    case Source::Solve: return "solve";
    case Source::Pass: return "pass";
    case Source::GameOver: break;
    }
    return "none";
}

// Running totals over one analysis: positionLine adds to them and the summary line prints them.
// Passes are skipped before that, so positions can be smaller than the number of recorded moves.
struct Tally {
    int positions = 0;
    int agreed = 0;
    int exact = 0;
};

// The line of one position: the move played and the computer's, each with its value.
std::string positionLine(size_t number, const records::GamePosition& at, Square played,
                         const Analysis& analysis, Tally& tally) {
    const Answer master =
        askComputer(masterQuestion(at.board, at.side, analysis.depth, analysis.book));
    // A position's moves leave one empty square fewer.
    const auto valueOf = [&](Square move) {
        return valueOfMove(at.board, at.side, move, analysis.depth, analysis.exactUpTo - 1,
                           analysis.solver);
    };
    const MoveValue ours = valueOf(played);
    const MoveValue theirs = master.move == played ? ours : valueOf(master.move);
    ++tally.positions;
    tally.agreed += master.move == played;
    tally.exact += ours.exact;
    return "{\"move\":" + std::to_string(number) + ",\"side\":\"" +
           (at.side == Side::Black ? "X" : "O") +
           "\",\"empties\":" + std::to_string(emptyCount(at.board)) +
           ",\"played\":" + squareJson(played.row, played.col) +
           ",\"played_value\":" + std::to_string(ours.value) +
           ",\"played_discs\":" + discsJson(ours.discs) +
           ",\"master\":" + squareJson(master.move.row, master.move.col) +
           ",\"master_value\":" + std::to_string(theirs.value) +
           ",\"master_discs\":" + discsJson(theirs.discs) + ",\"source\":\"" +
           sourceName(master.source) + "\",\"values\":\"" + (ours.exact ? "exact" : "search") +
           "\",\"nodes\":" + std::to_string(master.nodes + ours.nodes + theirs.nodes) + "}";
}

} // namespace

std::string runAnalyze(std::span<const std::string_view> words) {
    if (words.empty()) throw BadInput("analyze needs a game: analyze FILE[:N] [--depth D]");
    FileGame file = loadFileGame(words[0]);
    const Arguments args(words.subspan(1),
                         {"--depth", "--book", "--exact", "--threads", "--hash", "--time"});
    Analysis analysis;
    if (args.has("--depth")) analysis.depth = parseInteger(args.option("--depth"), 2, 9, "depth");
    if (args.has("--exact"))
        analysis.exactUpTo = parseInteger(args.option("--exact"), 1, 60, "exact");
    analysis.solver = exactOptionsOf(args);
    requireTimeFor(analysis.exactUpTo, analysis.solver, "analyze --exact");
    OpeningBook book;
    if (args.has("--book")) loadBookFile(args.option("--book"), book);
    if (args.has("--book")) analysis.book = &book;

    records::GameRecord& game = file.game;
    const auto replay = records::replayGame(game);
    const std::vector<records::GamePosition>& positions =
        std::get<records::Replay>(replay).positions;
    Tally tally;
    std::string text, moves;
    for (size_t i = 0; i < game.moves.size(); ++i) {
        const records::RecordedMove& move = game.moves[i];
        moves += records::moveText(move.square);
        if (move.pass()) continue;
        text += positionLine(i + 1, positions[i], move.square, analysis, tally) + "\n";
    }
    const records::GamePosition& last = positions.back();
    return text + "{\"game\":" + jsonString(file.name) +
           ",\"depth\":" + std::to_string(analysis.depth) +
           ",\"positions\":" + std::to_string(tally.positions) +
           ",\"agreed\":" + std::to_string(tally.agreed) +
           ",\"exact\":" + std::to_string(tally.exact) + ",\"moves\":\"" + moves +
           "\",\"final\":\"" + boardText(last.board) + "\"" + resultsJson(game, last.board) + "}";
}

} // namespace flipdom::tool
