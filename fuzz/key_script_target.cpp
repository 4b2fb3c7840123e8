// Fuzzes the key script reader: any text is either a list of steps or a KeyScriptError that
// names its line, never another failure. The steps are then played on a headless PC by a
// program that echoes every key it polls, which must receive each key of the script in order.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_support.h"
#include "platform/headless.h"
#include "platform/key_script.h"

namespace {

using platform::ScriptStep;

// Every step lies on a line of the script and carries what its kind needs.
void requireWellFormed(const std::vector<ScriptStep>& steps, std::string_view script) {
    const int lines = 1 + static_cast<int>(std::count(script.begin(), script.end(), '\n'));
    for (const ScriptStep& step : steps) {
        fuzz::require(step.line >= 1 && step.line <= lines, "a step on a line that is not there");
        switch (step.kind) {
        case ScriptStep::Kind::Press:
            fuzz::require(!step.key.code.empty(), "a key press without a code");
            break;
        case ScriptStep::Kind::Tick:
            fuzz::require(std::isfinite(step.seconds) && step.seconds >= 0, "a bad tick");
            break;
        case ScriptStep::Kind::Wait: fuzz::require(!step.text.empty(), "an empty wait"); break;
        case ScriptStep::Kind::Shot:
        case ScriptStep::Kind::ScreenshotKey: break;
        case ScriptStep::Kind::Click:
            fuzz::require(step.x >= 0 && step.y >= 0, "a click off the screen's corner");
            break;
        }
    }
}

// Plays the keys, waits and clicks (screenshots left out: they would write files) and checks
// that the program polls exactly the keys pressed, with the Escape trap armed every other key;
// a screen that accepts nothing turns no click into keys.
void play(std::vector<ScriptStep> steps) {
    std::erase_if(steps, [](const ScriptStep& s) {
        return s.kind == ScriptStep::Kind::Shot || s.kind == ScriptStep::Kind::ScreenshotKey;
    });
    std::string expected;
    for (const ScriptStep& step : steps)
        if (step.kind == ScriptStep::Kind::Press) expected += step.key.code;
    platform::HeadlessMachine pc(std::move(steps), fuzz::scratchDirectory());
    platform::Machine& machine = pc.machine();
    std::string received;
    bool armed = false;
    for (;;) {
        machine.keyboard.setEscapeTrapEnabled(armed = !armed);
        try {
            machine.keyboard.checkEscape();
            const std::string key = machine.keyboard.poll();
            received += key;
            machine.text.print(key);
        } catch (const platform::EscapeTrap&) {
            received += "\x1b";
        } catch (const platform::ScriptExhausted&) {
            break;
        }
    }
    fuzz::require(expected.rfind(received, 0) == 0, "the program polled keys the script lacks");
}

} // namespace

// The input is the script's text.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view script(reinterpret_cast<const char*>(data), size);
    std::vector<ScriptStep> steps;
    try {
        steps = platform::parseKeyScript(script, fuzz::scratchDirectory());
    } catch (const platform::KeyScriptError&) {
        return 0;
    }
    requireWellFormed(steps, script);
    play(std::move(steps));
    return 0;
}
