#include "records/ggf_writer.h"

#include <cstdio>

#include "records/replay.h"

namespace flipdom::records {
namespace {

// A field value with the characters that would end it, escape, or begin a record escaped.
std::string escaped(const std::string& value) {
    std::string text;
    for (char c : value) {
        if (c == ']' || c == '\\' || c == '(') text += '\\';
        text += c;
    }
    return text;
}

std::string field(const char* name, const std::string& value) {
    return std::string(name) + "[" + escaped(value) + "]";
}

// Black's margin in discs, signed, as the servers write a result, with the flag of a game that
// did not end on the board; "?" while unknown.
std::string resultText(const std::optional<GameResult>& result) {
    if (!result) return "?";
    char text[32];
    std::snprintf(text, sizeof text, result->margin > 0 ? "+%.2f" : "%.2f", result->margin);
    switch (result->ending) {
    case Ending::Played: break;
    case Ending::Resigned: return std::string(text) + ":r";
    case Ending::TimedOut: return std::string(text) + ":t";
    case Ending::Agreed: return std::string(text) + ":s";
    }
    return text;
}

// The size, the 64 squares row by row ('*' Black, 'O' White, '-' empty) and the side to move.
std::string boardText(const Board& board, Side side) {
    std::string text = "8";
    for (int row = 1; row <= 8; ++row) {
        text += ' ';
        for (int col = 1; col <= 8; ++col) {
            const Disc cell = board.at(row, col);
            text += cell == Disc::Black ? '*' : cell == Disc::White ? 'O' : '-';
        }
    }
    return text + ' ' + (side == Side::Black ? '*' : 'O');
}

std::string moveField(const RecordedMove& move) {
    std::string value = moveText(move.square);
    if (move.seconds) {
        char time[32];
        std::snprintf(time, sizeof time, "//%.2f", *move.seconds);
        value += time;
    }
    return field(move.side == Side::Black ? "B" : "W", value);
}

} // namespace

std::string ggfText(const GameRecord& game) {
    std::string text = "(;" + field("GM", "Othello") + field("PC", game.place);
    if (!game.date.empty()) text += field("DT", game.date);
    text +=
        field("PB", game.black) + field("PW", game.white) + field("RE", resultText(game.result));
    // No TI: it would be the time control, and the game has none. The time each move took is
    // in the move, after its empty evaluation.
    text += field("TY", "8") + field("BO", boardText(game.start, game.startSide));
    for (const RecordedMove& move : game.moves) text += moveField(move);
    return text + ";)";
}

} // namespace flipdom::records
