// The browser's PC: the page's canvas, key events, clock, sound and store.

#include "platform/web/web_machine.h"

#include <emscripten.h>

#include <algorithm>
#include <cassert>
#include <optional>
#include <variant>

#include "platform/failure.h"
#include "platform/screen_input.h"
#include "platform/screen_text.h"
#include "platform/web/shipped_files.h"
#include "platform/web/web_keys.h"

// The page's side, in web_pc_library.js. The two sleeping calls return to the browser and
// come back through Asyncify.
extern "C" {
void web_pc_wait(int milliseconds);
void web_pc_yield();
void web_pc_present(const uint8_t* rgba, int width, int height, const char* text);
int web_pc_next_input(char* name, int size, int* point);
void web_pc_accepts(const char* labels);
int web_pc_closed();
void web_pc_beep();
double web_pc_seconds_since_midnight();
int web_pc_open_store(const char* directory);
void web_pc_keep_store();
void web_pc_ended(int status, const char* message);
}

namespace platform {

namespace {

constexpr double EscapeCheckTurnMs = 15;
// A key wait sleeps 50 ms while the picture changes, so that the clocks on the screen tick on
// time; once the screen has stood still for a second, a quarter second, to let the browser idle.
constexpr int KeyWaitMs = 50;
constexpr int IdleKeyWaitMs = 250;
constexpr double StillScreenMs = 1000;
const std::filesystem::path GameDirectory = "/flipdom";
const std::filesystem::path ShippedDirectory = "/shipped";

// What the page queues, in the order it came: a key press, named as the browser names it; a
// left click on a pixel of the emulated screen; a button of the page's key bar, by its place
// among the keys the screen took when the bar was drawn and its label; the page closing.
struct PageKey {
    std::string name;
    KeyModifiers modifiers;
};
struct PageClick {
    int x, y;
};
struct PageChoice {
    std::size_t index;
    std::string label;
};
struct PageClosed {};
using PageInput = std::variant<PageKey, PageClick, PageChoice, PageClosed>;

// The page's next input; none when nothing is queued. The page's call returns -1 for none,
// -2 for a click (its pixel written into `point`), -3 for a key bar button (its place in
// point[0], its label in `name`), -4 for the page closing, and the modifier bits of a key
// press (its name written into `name`).
std::optional<PageInput> nextPageInput() {
    char name[64];
    int point[2] = {0, 0};
    const int answer = web_pc_next_input(name, sizeof name, point);
    switch (answer) {
    case -1: return std::nullopt;
    case -2: return PageClick{point[0], point[1]};
    case -3: return PageChoice{static_cast<std::size_t>(point[0]), name};
    case -4: return PageClosed{};
    default: break;
    }
    assert(answer >= 0);
    return PageKey{name, KeyModifiers::fromBits(answer)};
}

// The labels of the keys a screen takes, a line each, as the page's key bar shows them.
std::string labelLines(const std::vector<KeyChoice>& keys) {
    std::string lines;
    for (const KeyChoice& key : keys) lines += key.label + '\n';
    return lines;
}

Adapter adapterOf(const std::vector<std::string>& arguments) {
    for (std::size_t i = 0; i + 1 < arguments.size(); ++i)
        if (arguments[i] == "--adapter" && arguments[i + 1] == "cga") return Adapter::Cga;
    return Adapter::Ega;
}

} // namespace

WebMachine::WebMachine(Adapter adapter, const std::filesystem::path& gameDirectory)
    : pc_(*this, *this, *this, adapter, gameDirectory) {}

void WebMachine::finish() {
    present();
    web_pc_keep_store();
}

void WebMachine::takeInput(Keyboard& keyboard) {
    while (const std::optional<PageInput> input = nextPageInput()) {
        if (std::holds_alternative<PageClosed>(*input)) throw MachineClosed{};
        if (const auto* at = std::get_if<PageClick>(&*input)) {
            click(at->x, at->y, keyboard);
        } else if (const auto* choice = std::get_if<PageChoice>(&*input)) {
            choose(choice->index, choice->label, keyboard);
        } else {
            const PageKey& press = std::get<PageKey>(*input);
            if (const std::optional<Key> key = webKey(press.name, press.modifiers))
                keyboard.press(*key);
        }
    }
}

// A key bar button types its keys if the screen still takes them. A button of several keys (a
// typed answer) waits, as a click does, until no key waits, so that they all fit the buffer.
void WebMachine::choose(std::size_t index, const std::string& label, Keyboard& keyboard) {
    const std::vector<KeyChoice> keys = acceptedKeys(pc_.screenInput.accepts());
    if (index >= keys.size() || keys[index].label != label) return;
    const KeyChoice& chosen = keys[index];
    if (chosen.keys.size() > 1 && keyboard.keyWaiting()) return;
    for (const Key& key : chosen.keys) keyboard.press(key);
}

// The page's key bar shows the keys the screen takes when they change.
void WebMachine::offerKeys() {
    std::string labels = labelLines(acceptedKeys(pc_.screenInput.accepts()));
    if (offered_ && labels == offeredLabels_) return;
    web_pc_accepts(labels.c_str());
    offeredLabels_ = std::move(labels);
    offered_ = true;
}

// Keys still waiting were worked out for a moment that may have passed by the time the game
// reads them: a click meanwhile does nothing, as it would on a screen that is busy.
void WebMachine::click(int x, int y, Keyboard& keyboard) {
    if (keyboard.keyWaiting()) return;
    for (const Key& key : clickKeys(pc_.screenInput.accepts(), x, y)) keyboard.press(key);
}

void WebMachine::present() {
    const Video& video = pc_.video;
    if (presented_ && video.generation() == presentedGeneration_) return;
    const std::vector<uint32_t> picture = video.shownPicture();
    rgba_.resize(picture.size() * 4);
    for (std::size_t i = 0; i < picture.size(); ++i) {
        rgba_[4 * i] = static_cast<uint8_t>(picture[i] >> 16);
        rgba_[4 * i + 1] = static_cast<uint8_t>(picture[i] >> 8);
        rgba_[4 * i + 2] = static_cast<uint8_t>(picture[i]);
        rgba_[4 * i + 3] = 255;
    }
    web_pc_present(rgba_.data(), video.width(), video.height(), screenText(pc_.text).c_str());
    presentedGeneration_ = video.generation();
    presented_ = true;
    lastChange_ = emscripten_get_now();
}

// A poll draws, stores and sleeps until a key or a click comes; an escape check draws and gives
// the browser a turn at most every 15 ms.
void WebMachine::deliver(Keyboard& keyboard, bool programWaits) {
    if (!programWaits) {
        if (emscripten_get_now() - lastTurn_ < EscapeCheckTurnMs) return;
        // A page closing while the computer thinks gives it no further turn.
        if (web_pc_closed()) throw MachineClosed{};
        present();
        web_pc_yield();
        takeInput(keyboard);
        lastTurn_ = emscripten_get_now();
        return;
    }
    takeInput(keyboard);
    if (keyboard.keyWaiting()) return;
    present();
    offerKeys();
    web_pc_keep_store();
    web_pc_wait(emscripten_get_now() - lastChange_ < StillScreenMs ? KeyWaitMs : IdleKeyWaitMs);
    takeInput(keyboard);
    lastTurn_ = emscripten_get_now();
}

double WebMachine::secondsSinceMidnight() const {
    return web_pc_seconds_since_midnight();
}

void WebMachine::beep() {
    web_pc_beep();
}

int runWebMachine(const std::vector<std::string>& arguments, const Program& program) {
    web_pc_open_store(GameDirectory.c_str());
    RunEnd end{1, ""};
    try {
        addShippedFiles(ShippedDirectory, GameDirectory);
        WebMachine pc(adapterOf(arguments), GameDirectory);
        end = runProgram(pc.machine(), program);
        pc.finish();
    } catch (const PlatformFailure& failure) {
        end.message = failure.what();
    }
    web_pc_ended(end.status, end.message.c_str());
    return end.status;
}

} // namespace platform
