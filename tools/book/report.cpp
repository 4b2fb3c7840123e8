#include "tools/book/report.h"

#include "board/notation.h"

namespace flipdom::book {
namespace {

std::string continuationText(const Continuation& c) {
    return squareText(c.move) + " (" + std::to_string(c.lineCount) +
           (c.lineCount == 1 ? " line" : " lines") + ", first on line " +
           std::to_string(c.firstLineNumber) + ")";
}

} // namespace

std::string positionText(const BookPosition& position) {
    const std::string side = position.sideToMove == Side::Black ? "Black" : "White";
    if (position.movesPlayed == 0) return "at the start (" + side + " to move)";
    std::string moves;
    for (int i = 0; i < position.movesPlayed; ++i)
        moves += squareText(position.firstLine->moves[i]);
    return "after " + moves + " (" + side + " to move)";
}

std::string choiceText(const BookPosition& position) {
    const Continuation& chosen = chosenReply(position);
    std::string text = positionText(position) + ": chose " + continuationText(chosen) + " over";
    const char* separator = " ";
    for (const Continuation& c : position.continuations) {
        if (&c == &chosen) continue;
        text += separator + continuationText(c);
        separator = ", ";
    }
    return text;
}

} // namespace flipdom::book
