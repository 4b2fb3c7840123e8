#pragma once
// Key scripts: the keys, clock ticks, screen waits and screenshots that drive a headless run.
//
//   <Up> <Down> <Left> <Right> <Enter> <Esc> <Space> <Backspace> <Tab> <Home> <End> <PgUp>
//   <PgDn> <Ins> <Del> <F1>..<F10>   named keys (names in any case)
//   <char:N>        the character N (0-255); <char:27> is Escape as Shift+Esc gives it, which
//                   the Escape trap ignores
//   <scan:N>        the extended key 0, N
//   "text"          types its characters (\" and \\ escape); any other word types its own
//   <tick:S>        the virtual clock moves S seconds on while the program waits for a key
//   <work:S>        from here on, every escape check (the program tests for Escape between its
//                   steps and inside the computer's search) moves the virtual clock S seconds
//                   on: the program's work, the computer's thinking above all, takes time
//   <wait:TEXT>     the keys after it wait until TEXT shows on the text grid;
//                   <wait:"...">  for a text with blanks
//   <shot:FILE>     saves the shown screen as a PNG when reached
//   <click:X,Y>     a left click at pixel (X, Y) of the emulated screen, as a mouse gives it
//   <F12>           the screenshot key: two PNGs in the game directory's screenshots folder
//   <close>         the window's close button: the machine is switched off (MachineClosed)
//                   at the program's next poll or escape check
//   # comment       to the end of the line
//
// Seconds are plain numbers, digits with an optional fraction ("2", "0.25"), of at most a day
// (86400). Texts are UTF-8 in the script and code page 437 on the PC.
//
// A script is kept as its text and a few bytes a step, so that a script of millions of keys
// fits in little more memory than its own text; reading it takes time in proportion to its
// length.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/keyboard.h"

namespace platform {

// One step of a script, in full.
struct ScriptStep {
    enum class Kind : uint8_t { Press, Tick, Work, Wait, Shot, Click, ScreenshotKey, Close };
    Kind kind = Kind::Press;
    Key key;                    // Press
    double seconds = 0;         // Tick, Work
    std::string text;           // Wait: code page 437
    std::filesystem::path file; // Shot: absolute
    int x = 0, y = 0;           // Click
    int line = 0;
    std::string token; // as written: a word's every key carries the whole word
};

// A script that cannot be read; the message names the line and the token (a long token
// shortened).
class KeyScriptError : public std::runtime_error {
  public:
    KeyScriptError(int line, std::string_view token, const std::string& reason);
};

class KeyScript {
  public:
    // The longest script read (256 MiB): its text and steps then take at most a few gigabytes.
    static constexpr std::size_t MaxBytes = std::size_t{1} << 28;

    KeyScript() = default; // no steps
    // Reads the script, throwing KeyScriptError; paths of <shot:FILE> are taken relative to
    // `base`.
    KeyScript(std::string text, const std::filesystem::path& base);

    std::size_t size() const { return steps_.size(); }
    ScriptStep::Kind kind(std::size_t i) const;
    Key key(std::size_t i) const;        // a Press
    double seconds(std::size_t i) const; // a Tick or a Work
    ScriptStep operator[](std::size_t i) const;

    // Leaves out every step of the kind (a fuzzer's script must not write screenshots).
    void removeSteps(ScriptStep::Kind kind);

  private:
    friend class ScriptReader;

    // One step in eight bytes: where its token starts in the text, its kind, and a detail: for
    // a key press the key itself (the character or scan code in bits 0-7, bit 8 set for an
    // extended key, bit 9 for the Escape trap's key), else the index of its value in the
    // table of its kind.
    struct PackedStep {
        uint32_t token;
        uint32_t kind : 3;
        uint32_t detail : 29;
    };
    static_assert(sizeof(PackedStep) == 8);
    static constexpr uint32_t ExtendedBit = 1u << 8, TrapKeyBit = 1u << 9;

    void add(ScriptStep::Kind kind, std::size_t token, std::size_t detail);
    std::string_view tokenAt(uint32_t start) const;
    int lineAt(uint32_t offset) const;

    std::string text_;
    std::vector<uint32_t> lineStarts_; // the offset of every line after the first
    std::vector<PackedStep> steps_;
    std::vector<double> seconds_;
    std::vector<std::string> texts_;
    std::vector<std::filesystem::path> files_;
    struct Pixel {
        int x, y;
    };
    std::vector<Pixel> clicks_;
};

} // namespace platform
