// Fuzzes the GGF reader: on any text it names each record's problem or gives a game by the
// rules, and every game it gives, written again, reads back the same.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "records/ggf_reader.h"
#include "records/ggf_writer.h"
#include "records/replay.h"

namespace {

namespace records = flipdom::records;

// The same game: start, names, result and every move.
bool sameGame(const records::GameRecord& a, const records::GameRecord& b) {
    if (a.start != b.start || a.startSide != b.startSide || a.black != b.black ||
        a.white != b.white || a.place != b.place || a.date != b.date || a.result != b.result ||
        a.moves.size() != b.moves.size())
        return false;
    for (size_t i = 0; i < a.moves.size(); ++i)
        if (a.moves[i].side != b.moves[i].side || !(a.moves[i].square == b.moves[i].square))
            return false;
    return true;
}

void checkGame(const records::GameRecord& game) {
    records::GameRecord replayed = game;
    const auto replay = records::replayGame(replayed);
    if (const auto* problem = std::get_if<std::string>(&replay))
        fuzz::require(false, "a game read does not replay: " + *problem);
    fuzz::require(replayed.moves.size() == game.moves.size(), "a second replay adds passes");
    const std::string text = records::ggfText(game);
    const auto again = records::readGgf(text);
    fuzz::require(again.size() == 1 && again[0].game.has_value(),
                  "a game written does not read back: " + text);
    fuzz::require(sameGame(game, *again[0].game), "a game written reads back changed: " + text);
}

} // namespace

// The input is the text of a GGF file.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto read = records::readGgf(text);
    for (size_t i = 0; i < read.size(); ++i) {
        const records::ReadRecord& record = read[i];
        if (!record.game) {
            const std::string number = "record " + std::to_string(i + 1) + ": ";
            fuzz::require(record.problem.rfind(number, 0) == 0,
                          "a problem that does not name its record: " + record.problem);
            fuzz::require(record.problem.find('\n') == std::string::npos,
                          "a problem of more than one line");
            continue;
        }
        checkGame(*record.game);
    }
    return 0;
}
