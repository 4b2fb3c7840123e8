// nboard [--book FILE] [--threads N] [--hash MB] [--time SECONDS]: the computer player as an
// engine of an Othello GUI, the NBoard protocol on standard input and output, until the GUI
// says quit or the input ends. The solver's options are those of its solves beyond 15 empty
// squares, the time limit one for each solve.

#include <chrono>
#include <iostream>

#include "engine/tool/arguments.h"
#include "engine/tool/book_file.h"
#include "engine/tool/commands.h"
#include "engine/tool/exact_options.h"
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

std::string runNboard(std::span<const std::string_view> words) {
    const Arguments args(words, {"--book", "--threads", "--hash", "--time"});
    const fast::ExactOptions solver = exactOptionsOf(args);
    OpeningBook book;
    if (args.has("--book")) loadBookFile(args.option("--book"), book);
    const auto say = [](const std::string& line) { std::cout << line << '\n' << std::flush; };
    NboardSession session(say, secondsNow, args.has("--book") ? &book : nullptr, solver);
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
