// Fuzzes the key script reader: any text is either a list of steps or a KeyScriptError that
// names its line, never another failure. The steps are then played on a headless PC by a
// program that echoes every key it polls, which must receive each key of the script in order.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "platform/headless/headless.h"
#include "platform/headless/key_script.h"

namespace {

using platform::KeyScript;
using platform::ScriptStep;

// Every step lies on a line of the script and carries what its kind needs.
void requireWellFormed(const KeyScript& steps, std::string_view script) {
    const int lines = 1 + static_cast<int>(std::count(script.begin(), script.end(), '\n'));
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const ScriptStep step = steps[i];
        fuzz::require(!step.token.empty() && script.find(step.token) != std::string_view::npos,
                      "a step whose token is not in the script");
        fuzz::require(step.line >= 1 && step.line <= lines, "a step on a line that is not there");
        switch (step.kind) {
        case ScriptStep::Kind::Press: break; // a key always has its code
        case ScriptStep::Kind::Tick:
        case ScriptStep::Kind::Work:
            fuzz::require(std::isfinite(step.seconds) && step.seconds >= 0 && step.seconds <= 86400,
                          "a bad number of seconds");
            break;
        case ScriptStep::Kind::Wait: fuzz::require(!step.text.empty(), "an empty wait"); break;
        case ScriptStep::Kind::Shot:
        case ScriptStep::Kind::ScreenshotKey:
        case ScriptStep::Kind::Close: break;
        case ScriptStep::Kind::Click:
            fuzz::require(step.x >= 0 && step.y >= 0, "a click off the screen's corner");
            break;
        }
    }
}

// Plays the keys, waits and clicks (screenshots left out: they would write files) and checks
// that the program polls exactly the keys pressed (up to a <close>), with the Escape trap armed
// every other key; a screen that accepts nothing turns no click into keys.
void play(KeyScript steps) {
    steps.removeSteps(ScriptStep::Kind::Shot);
    steps.removeSteps(ScriptStep::Kind::ScreenshotKey);
    std::string expected;
    for (std::size_t i = 0; i < steps.size(); ++i)
        if (steps.kind(i) == ScriptStep::Kind::Press) expected += steps.key(i).code.bytes();
    platform::HeadlessMachine pc(std::move(steps), fuzz::scratchDirectory());
    platform::Machine& machine = pc.machine();
    std::string received;
    bool armed = false;
    for (;;) {
        machine.keyboard.setEscapeTrapEnabled(armed = !armed);
        try {
            machine.keyboard.checkEscape();
            const std::optional<platform::KeyCode> key = machine.keyboard.poll();
            const std::string bytes = key ? key->bytes() : "";
            received += bytes;
            machine.text.print(bytes);
        } catch (const platform::EscapeTrap&) {
            received += "\x1b";
        } catch (const platform::ScriptExhausted&) {
            break;
        } catch (const platform::MachineClosed&) {
            break;
        }
    }
    fuzz::require(expected.rfind(received, 0) == 0, "the program polled keys the script lacks");
}

} // namespace

// The input is the script's text.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view script(reinterpret_cast<const char*>(data), size);
    KeyScript steps;
    try {
        steps = KeyScript(std::string(script), fuzz::scratchDirectory());
    } catch (const platform::KeyScriptError&) {
        return 0;
    }
    requireWellFormed(steps, script);
    play(std::move(steps));
    return 0;
}
