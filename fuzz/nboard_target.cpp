// Fuzzes the NBoard mode: lines from a GUI, each read by the line reader and answered by a
// session at depth 2. Nothing throws, and every answer is one line the protocol knows.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/tool/nboard_line.h"
#include "engine/tool/nboard_session.h"
#include "fuzz_support.h"

namespace {

using flipdom::tool::NboardCommand;

constexpr size_t MostLines = 64;

// An answer begins with one of the protocol's words from the engine.
bool knownAnswer(const std::string& line) {
    for (const char* word :
         {"set myname ", "status ", "pong ", "learn", "search ", "book ", "nodestats ", "=== "})
        if (line.rfind(word, 0) == 0) return true;
    return false;
}

} // namespace

// The input is the GUI's lines. "set depth" is read but not answered, so that every search
// stays at depth 2 and small.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> answers;
    flipdom::tool::NboardSession session([&](const std::string& line) { answers.push_back(line); },
                                         [] { return 0.0; }, nullptr, {});
    session.answer("set depth 2");
    size_t start = 0;
    for (size_t lines = 0; start <= input.size() && lines < MostLines; ++lines) {
        const size_t end = std::min(input.find('\n', start), input.size());
        const std::string_view line = input.substr(start, end - start);
        start = end + 1;
        const NboardCommand command = flipdom::tool::parseNboardLine(line);
        if (command.kind == NboardCommand::Kind::Bad)
            fuzz::require(!command.text.empty() && command.text.find('\n') == std::string::npos,
                          "a bad line without a one-line reason");
        if (command.kind == NboardCommand::Kind::Depth) continue;
        if (!session.answer(line)) break;
    }
    for (const std::string& answer : answers) {
        fuzz::require(answer.find('\n') == std::string::npos, "an answer of two lines: " + answer);
        fuzz::require(knownAnswer(answer), "an answer the protocol does not know: " + answer);
    }
    return 0;
}
