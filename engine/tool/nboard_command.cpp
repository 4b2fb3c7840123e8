// nboard [--book FILE]: the computer player as an engine of an Othello GUI, the NBoard protocol
// on standard input and output, until the GUI says quit or the input ends.

#include <chrono>
#include <iostream>

#include "engine/tool/arguments.h"
#include "engine/tool/book_file.h"
#include "engine/tool/commands.h"
#include "engine/tool/nboard_session.h"

namespace flipdom::tool {
namespace {

constexpr size_t LongestLine = 1u << 20;

enum class LineRead { Line, TooLong, End };

// One line without its line end. A line longer than LongestLine is read to its end and
// dropped, so that no input can fill the memory.
LineRead readLine(std::istream& in, std::string& line) {
    line.clear();
    std::streambuf& buffer = *in.rdbuf();
    bool tooLong = false;
    for (;;) {
        const int c = buffer.sbumpc();
        if (c == std::char_traits<char>::eof())
            return tooLong ? LineRead::TooLong : line.empty() ? LineRead::End : LineRead::Line;
        if (c == '\n') return tooLong ? LineRead::TooLong : LineRead::Line;
        if (line.size() < LongestLine)
            line += static_cast<char>(c);
        else
            tooLong = true;
    }
}

double secondsNow() {
    using Clock = std::chrono::steady_clock;
    return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

} // namespace

std::string nboardHelp() {
    return "nboard [--book FILE]\n"
           "  The computer player as an engine of an Othello GUI: version 2 of the NBoard\n"
           "  protocol on standard input and output, until quit or the end of the input. It\n"
           "  answers go and hint as the game's Master level at the depth the GUI sets (held\n"
           "  to 2..9): the opening book of FILE first (the game's is open.pos in its game\n"
           "  directory; none without --book), then the search or, from depth + 6 empty\n"
           "  squares, the exact endgame solver.\n"
           "  Evaluations are from the side to move. An exact value (depth 100%) is the final\n"
           "  disc difference, a whole number of discs. A search value is the evaluation's own\n"
           "  score divided by 100 and always has two decimals: it orders moves as discs\n"
           "  would but counts none (+-300.00 is a game won or lost within the search).\n"
           "  hint N gives the computer's own move first, then the other best moves, each\n"
           "  valued by the position after it searched one ply less deep (at least 2).";
}

std::string runNboard(std::span<const std::string_view> words) {
    if (!words.empty() && words[0] == "--help") return nboardHelp();
    const Arguments args(words, 0, {"--book"});
    OpeningBook book;
    if (args.has("--book")) loadBookFile(args.option("--book"), book);
    const auto say = [](const std::string& line) { std::cout << line << '\n' << std::flush; };
    NboardSession session(say, secondsNow, args.has("--book") ? &book : nullptr);
    std::string line;
    for (;;) {
        const LineRead read = readLine(std::cin, line);
        if (read == LineRead::End) break;
        if (read == LineRead::TooLong) {
            say("status Flipdom cannot follow a line of over 1 MiB; it is left out");
            continue;
        }
        if (!session.answer(line)) break;
    }
    return "";
}

} // namespace flipdom::tool
