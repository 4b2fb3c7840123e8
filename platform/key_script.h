#pragma once
// Key scripts: the keys, clock ticks, screen waits and screenshots that drive a headless run.
//
//   <Up> <Down> <Left> <Right> <Enter> <Esc> <Space> <Backspace> <Tab> <Home> <End> <PgUp>
//   <PgDn> <Ins> <Del> <F1>..<F10>   named keys (names in any case)
//   <char:N>        the character N (0-255); <char:27> is Escape as Shift+Esc gives it, which
//                   the Escape trap ignores
//   <scan:N>        the extended key 0, N
//   "text"          types its characters (\" and \\ escape); any other word types its own
//   <tick:S>        the virtual clock moves S seconds on (fractions allowed)
//   <wait:TEXT>     the keys after it wait until TEXT shows on the text grid;
//                   <wait:"...">  for a text with blanks
//   <shot:FILE>     saves the shown screen as a PNG when reached
//   <click:X,Y>     a left click at pixel (X, Y) of the emulated screen, as a mouse gives it
//   <F12>           the screenshot key: two PNGs in the game directory's screenshots folder
//   # comment       to the end of the line
//
// Texts are UTF-8 in the script and code page 437 on the PC.

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/keyboard.h"

namespace platform {

struct ScriptStep {
    enum class Kind { Press, Tick, Wait, Shot, Click, ScreenshotKey };
    Kind kind = Kind::Press;
    Key key;                    // Press
    double seconds = 0;         // Tick
    std::string text;           // Wait: code page 437
    std::filesystem::path file; // Shot: absolute
    int x = 0, y = 0;           // Click
    int line = 0;
    std::string token;
};

// A script that cannot be read; the message names the line and the token.
class KeyScriptError : public std::runtime_error {
  public:
    KeyScriptError(int line, const std::string& token, const std::string& reason)
        : std::runtime_error("key script line " + std::to_string(line) + ": " + token + ": " +
                             reason) {}
};

// Paths of <shot:FILE> are taken relative to `base`.
std::vector<ScriptStep> parseKeyScript(std::string_view script, const std::filesystem::path& base);

} // namespace platform
