#include "engine/tool/game_position.h"

#include <cctype>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "board/legal.h"
#include "board/notation.h"
#include "board/tables.h"
#include "records/ggf_reader.h"
#include "records/replay.h"

namespace flipdom::tool {
namespace {

constexpr size_t LargestFile = 64u << 20;

// FILE:N as the file and N (0: the last record). A name that itself ends in a colon and digits
// is given with ":N" after it.
std::pair<std::string, int> splitRecordChoice(std::string_view choice) {
    const size_t colon = choice.rfind(':');
    if (colon == std::string_view::npos || colon + 1 == choice.size())
        return {std::string(choice), 0};
    const std::string_view digits = choice.substr(colon + 1);
    for (char c : digits)
        if (!std::isdigit(static_cast<unsigned char>(c))) return {std::string(choice), 0};
    return {std::string(choice.substr(0, colon)),
            parseInteger(digits, 1, 1000000, "record number")};
}

// The whole of a regular file of at most 64 MiB. A FIFO or a device is refused without being
// opened.
std::string readGameFile(const std::string& path) {
    struct stat before {};
    if (::stat(path.c_str(), &before) == 0 && !S_ISREG(before.st_mode))
        throw BadInput("game file " + quoted(path) + " is not a regular file");
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) throw BadInput("cannot open game file " + quoted(path));
    struct stat info {};
    std::string text;
    bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode), failed = false;
    char buffer[1 << 16];
    while (regular && text.size() <= LargestFile) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got <= 0) {
            failed = got < 0;
            break;
        }
        text.append(buffer, static_cast<size_t>(got));
    }
    ::close(fd);
    if (!regular) throw BadInput("game file " + quoted(path) + " is not a regular file");
    if (failed) throw BadInput("cannot read game file " + quoted(path));
    if (text.size() > LargestFile) throw BadInput("game file " + quoted(path) + " is over 64 MiB");
    return text;
}

// One move of a list: two characters, a square or PA in either case.
Square parseListedMove(std::string_view token, size_t number) {
    std::string low;
    for (char c : token) low += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (low == "pa") return {};
    if (auto square = parseSquare(low)) return *square;
    throw BadInput("--moves: move " + std::to_string(number) + " " + quoted(token) +
                   " is not a square or PA");
}

} // namespace

FileGame loadFileGame(std::string_view choice) {
    const auto [path, wanted] = splitRecordChoice(choice);
    const std::vector<records::ReadRecord> entries = records::readGgf(readGameFile(path));
    if (entries.empty()) throw BadInput("game file " + quoted(path) + " holds no GGF record");
    const int number = wanted == 0 ? static_cast<int>(entries.size()) : wanted;
    if (number > static_cast<int>(entries.size()))
        throw BadInput("game file " + quoted(path) + " holds " + std::to_string(entries.size()) +
                       " records, not " + std::to_string(number));
    const records::ReadRecord& entry = entries[static_cast<size_t>(number - 1)];
    if (!entry.game) throw BadInput("game file " + quoted(path) + ": " + entry.problem);
    return {*entry.game, path + ":" + std::to_string(number), number};
}

Position finalPosition(const records::GameRecord& game) {
    records::GameRecord copy = game;
    const auto replay = records::replayGame(copy);
    // Games come from the reader or from gameFromMoves, which have checked every move.
    const records::GamePosition last =
        records::withImpliedPass(std::get<records::Replay>(replay).positions.back());
    return {last.board, last.side};
}

records::GameRecord gameFromMoves(std::string_view list) {
    records::GameRecord game;
    game.start = loadBuiltInTables().initialPosition;
    records::GamePosition at{game.start, Side::Black};
    size_t i = 0;
    while (i < list.size()) {
        if (list[i] == ' ' || list[i] == ',' || list[i] == '-') {
            ++i;
            continue;
        }
        const std::string_view token = list.substr(i, 2);
        i += token.size();
        const Square square = parseListedMove(token, game.moves.size() + 1);
        Side side = at.side;
        if (square.row != 0 && !hasLegalMove(at.board, discValue(side))) side = opponentOf(side);
        if (auto problem = records::moveProblem(at, side, square))
            throw BadInput("--moves: move " + std::to_string(game.moves.size() + 1) + " " +
                           quoted(token) + ": " + *problem);
        game.moves.push_back({side, square, std::nullopt});
        at = records::afterMove(at, side, square);
    }
    return game;
}

} // namespace flipdom::tool
