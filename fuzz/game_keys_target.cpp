// Fuzzes the whole game with the keys of a key script: any keys, on either adapter, with the
// shipped data files, end in the program waiting for a key that does not come or in its normal
// end, never in a failure, a stray trap or a file of the game directory changed but the
// settings file; the records of games.ggf, when the game made it, all read back.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "game/run_game.h"
#include "platform/headless/headless.h"
#include "platform/headless/key_script.h"
#include "records/ggf_reader.h"

namespace {

// The shipped data files, by name.
const std::map<std::string, std::string>& shippedFiles() {
    static const std::map<std::string, std::string> files = [] {
        std::map<std::string, std::string> read;
        for (const auto& file : std::filesystem::directory_iterator(DATA_DIR)) {
            std::ifstream in(file.path(), std::ios::binary);
            read[file.path().filename().string()] = {std::istreambuf_iterator<char>(in), {}};
        }
        return read;
    }();
    return files;
}

constexpr const char* Records = "games.ggf";

// Every input starts from the shipped files, without records.
void restoreGameDirectory() {
    std::filesystem::remove(fuzz::scratchDirectory() / Records);
    for (const auto& [name, bytes] : shippedFiles())
        fuzz::writeScratchFile(name, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

// Every record the game kept reads back as a game by the rules.
void requireRecordsRead() {
    const auto records = flipdom::records::readGgf(fuzz::readScratchFile(Records));
    fuzz::require(!records.empty(), "games.ggf holds no record");
    for (const auto& record : records)
        fuzz::require(record.game.has_value(),
                      "the game kept a record that does not read back: " + record.problem);
}

// The book and the pictures are only read; the settings file may change; games.ggf may be
// made; nothing else is added.
void requireFilesKept() {
    std::size_t count = 0;
    for (const auto& file : std::filesystem::directory_iterator(fuzz::scratchDirectory())) {
        const std::string name = file.path().filename().string();
        if (name == Records) {
            requireRecordsRead();
            continue;
        }
        const auto shipped = shippedFiles().find(name);
        fuzz::require(shipped != shippedFiles().end(), "the game made a new file " + name);
        if (name != "fdm.par")
            fuzz::require(fuzz::readScratchFile(name) == shipped->second,
                          "the game changed " + name);
        ++count;
    }
    fuzz::require(count == shippedFiles().size(), "a file of the game directory is gone");
}

} // namespace

// The first byte chooses the adapter; the rest is the key script (screenshots left out).
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string_view script(reinterpret_cast<const char*>(data) + 1, size - 1);
    platform::KeyScript steps;
    try {
        steps = platform::KeyScript(std::string(script), fuzz::scratchDirectory());
    } catch (const platform::KeyScriptError&) {
        return 0;
    }
    steps.removeSteps(platform::ScriptStep::Kind::Shot);
    steps.removeSteps(platform::ScriptStep::Kind::ScreenshotKey);
    restoreGameDirectory();
    platform::HeadlessMachine pc(std::move(steps), fuzz::scratchDirectory(),
                                 data[0] % 2 ? platform::Adapter::Cga : platform::Adapter::Ega);
    try {
        flipdom::runGame(pc.machine());
    } catch (const platform::ScriptExhausted&) {
    } catch (const std::exception& failure) {
        fuzz::require(false, std::string("the game fails: ") + failure.what());
    }
    requireFilesKept();
    return 0;
}
