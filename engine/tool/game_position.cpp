#include "engine/tool/game_position.h"

#include <cctype>
#include <fcntl.h>
#include <optional>

#include "board/legal.h"
#include "board/tables.h"
#include "engine/tool/move_list.h"
#include "platform/failure.h"
#include "platform/file_io.h"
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
    try {
        const platform::FileDescriptor file = platform::openRegularFile(AT_FDCWD, path);
        return platform::readTextAtMost(file.get(), path, LargestFile, platform::Excess::Fails);
    } catch (const platform::PlatformFailure& failure) {
        throw BadInput("cannot read game file " + tool::quoted(path) + ": " + failure.reason());
    }
}

} // namespace

FileGame loadFileGame(std::string_view choice) {
    const auto choiceParts = splitRecordChoice(choice);
    const std::string& path = choiceParts.first;
    const int wanted = choiceParts.second;
    // Only the record asked for is kept (the last one seen, without N).
    std::optional<records::ReadRecord> entry;
    const size_t wantedAt = static_cast<size_t>(wanted);
    size_t seen = 0;
    const size_t count = records::forEachGgfRecord(readGameFile(path), [&](records::ReadRecord r) {
        if (wanted == 0 || ++seen == wantedAt) entry = std::move(r);
        return wanted == 0 || seen < wantedAt;
    });
    if (count == 0) throw BadInput("game file " + tool::quoted(path) + " holds no GGF record");
    if (wanted != 0 && count < wantedAt)
        throw BadInput("game file " + tool::quoted(path) + " holds " + std::to_string(count) +
                       (count == 1 ? " record, not " : " records, not ") + std::to_string(wanted));
    const int number = wanted == 0 ? static_cast<int>(count) : wanted;
    if (!entry->game) throw BadInput("game file " + tool::quoted(path) + ": " + entry->problem);
    return {std::move(*entry->game), path + ":" + std::to_string(number), number};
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
    for (const ListedMove& listed : listedMoves(list)) {
        const Square square = listed.square;
        // A pass the list leaves out is made: a move of the side that has to pass is the other's.
        Side side = at.side;
        if (!square.isNone() && !hasLegalMove(at.board, side)) side = opponentOf(side);
        if (auto problem = records::moveProblem(at, side, square))
            throw BadInput("--moves: move " + std::to_string(game.moves.size() + 1) + " " +
                           tool::quoted(listed.typed) + ": " + *problem);
        game.moves.push_back({side, square, std::nullopt});
        at = records::afterMove(at, side, square);
    }
    return game;
}

} // namespace flipdom::tool
