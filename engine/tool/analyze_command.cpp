// analyze FILE[:N] [--depth D] [--book FILE]: a recorded game, position by position, beside the
// computer player at the Master level of depth D (default 4).

#include "board/count_and_list.h"
#include "board/notation.h"
#include "engine/tool/arguments.h"
#include "engine/tool/book_file.h"
#include "engine/tool/commands.h"
#include "engine/tool/computer_player.h"
#include "engine/tool/game_position.h"
#include "engine/tool/move_value.h"
#include "records/replay.h"

namespace flipdom::tool {
namespace {

// Values are exact where the solver reaches: a position with at most 15 empty squares, whose
// moves leave at most 14.
constexpr int ExactAfterMove = 14;

// Quotes and backslashes get a backslash, so a"b comes out as "a\"b". Control bytes become '?' and
// need no escape of their own. The cast matters where char is signed: without it the bytes of a
// UTF-8 letter would be negative, compare below 0x20 and be lost.
std::string jsonString(std::string_view text) {
    std::string json = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') json += '\\';
        json += static_cast<unsigned char>(c) < 0x20 ? '?' : c;
    }
    return json + "\"";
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

int emptyCount(const Board& board) {
    int empty = 0;
    for (int16_t cell : board.cells) empty += cell == Empty;
    return empty;
}

// Running totals over one analysis: positionLine adds to them and the summary line prints them.
// Passes are skipped before that, so positions can be smaller than the number of recorded moves.
struct Tally {
    int positions = 0;
    int agreed = 0;
    int exact = 0;
};

// The line of one position: the move played and the computer's, each with its value.
std::string positionLine(size_t number, const records::GamePosition& at, Square played, int depth,
                         const OpeningBook* book, Tally& tally) {
    const Answer master = askComputer(masterQuestion(at.board, at.side, depth, book));
    const MoveValue ours = valueOfMove(at.board, at.side, played, depth, ExactAfterMove);
    // When both moves are the same square, the value already found is reused instead of searching
    // the position a second time.
    const MoveValue theirs =
        master.move == played ? ours
                              : valueOfMove(at.board, at.side, master.move, depth, ExactAfterMove);
    ++tally.positions;
    tally.agreed += master.move == played;
    // Exactness is judged by the played move's value, and the "values" field below uses the same
    // test.
    tally.exact += ours.exact;
    return "{\"move\":" + std::to_string(number) + ",\"side\":\"" +
           (at.side == Side::Black ? "X" : "O") +
           "\",\"empties\":" + std::to_string(emptyCount(at.board)) +
           ",\"played\":" + squareJson(played.row, played.col) +
           ",\"played_value\":" + std::to_string(ours.value) +
           ",\"master\":" + squareJson(master.move.row, master.move.col) +
           ",\"master_value\":" + std::to_string(theirs.value) + ",\"source\":\"" +
           sourceName(master.source) + "\",\"values\":\"" + (ours.exact ? "exact" : "search") +
           "\",\"nodes\":" + std::to_string(master.nodes + ours.nodes + theirs.nodes) + "}";
}

} // namespace

// The game file is loaded before the options are read, so a bad file is reported ahead of a bad
// option.
std::string runAnalyze(std::span<const std::string_view> words) {
    if (words.empty()) throw BadInput("analyze needs a game: analyze FILE[:N] [--depth D]");
    FileGame file = loadFileGame(words[0]);
    const Arguments args(words.subspan(1), {"--depth", "--book"});
    const int depth = args.has("--depth") ? parseInteger(args.option("--depth"), 2, 9, "depth") : 4;
    OpeningBook book;
    if (args.has("--book")) loadBookFile(args.option("--book"), book);
    // A null book makes askComputer skip its book lookup and go straight to the solver or the
    // search.
    const OpeningBook* bookUsed = args.has("--book") ? &book : nullptr;

    records::GameRecord& game = file.game;
    const auto replay = records::replayGame(game);
    // This refers to the vector inside replay, which must therefore outlive the loop and the
    // summary. std::get throws if the replay did not produce a Replay.
    const std::vector<records::GamePosition>& positions =
        std::get<records::Replay>(replay).positions;
    Tally tally;
    std::string text, moves;
    for (size_t i = 0; i < game.moves.size(); ++i) {
        const records::RecordedMove& move = game.moves[i];
        // The text is added before the pass test, so a pass goes through moveText as well but gets
        // no line. Passes still count in i + 1, so the printed move numbers can have gaps.
        moves += records::moveText(move.square);
        if (move.pass()) continue;
        text += positionLine(i + 1, positions[i], move.square, depth, bookUsed, tally) + "\n";
    }
    const records::GamePosition& last = positions.back();
    const std::string result = game.result ? std::to_string(*game.result) : "null";
    // Each position line ends with a line break and the summary does not, so the returned text
    // ends without one. A missing result is printed as a bare null.
    return text + "{\"game\":" + jsonString(file.name) + ",\"depth\":" + std::to_string(depth) +
           ",\"positions\":" + std::to_string(tally.positions) +
           ",\"agreed\":" + std::to_string(tally.agreed) +
           ",\"exact\":" + std::to_string(tally.exact) + ",\"moves\":\"" + moves +
           "\",\"final\":\"" + boardText(last.board) + "\",\"result\":" + result + "}";
}

} // namespace flipdom::tool
