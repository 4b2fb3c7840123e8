#include "records/ggf_writer.h"

#include <algorithm>
#include <cmath>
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

// A thinking time as the servers write it: minutes:seconds, hours in front from the first hour.
std::string clockText(double seconds) {
    const long total = std::lround(std::max(seconds, 0.0));
    char text[32];
    if (total >= 3600)
        std::snprintf(text, sizeof text, "%ld:%02ld:%02ld", total / 3600, total / 60 % 60,
                      total % 60);
    else
        std::snprintf(text, sizeof text, "%ld:%02ld", total / 60, total % 60);
    return text;
}

// Black's margin in discs, signed, as the servers write a result; "?" while unknown.
std::string resultText(const std::optional<int>& result) {
    if (!result) return "?";
    char text[16];
    std::snprintf(text, sizeof text, *result > 0 ? "+%d.00" : "%d.00", *result);
    return text;
}

// Both clocks in one TI when they agree, else each side's in TB and TW.
std::string thinkingTimes(const GameRecord& game) {
    if (!game.blackSeconds || !game.whiteSeconds) return "";
    const std::string black = clockText(*game.blackSeconds), white = clockText(*game.whiteSeconds);
    if (black == white) return field("TI", black);
    return field("TB", black) + field("TW", white);
}

// The size, the 64 squares row by row ('*' Black, 'O' White, '-' empty) and the side to move.
std::string boardText(const Board& board, Side side) {
    std::string text = "8";
    for (int row = 1; row <= 8; ++row) {
        text += ' ';
        for (int col = 1; col <= 8; ++col) {
            const int16_t cell = board.at(row, col);
            text += cell == BlackDisc ? '*' : cell == WhiteDisc ? 'O' : '-';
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
    text +=
        thinkingTimes(game) + field("TY", "8") + field("BO", boardText(game.start, game.startSide));
    for (const RecordedMove& move : game.moves) text += moveField(move);
    return text + ";)";
}

} // namespace flipdom::records
