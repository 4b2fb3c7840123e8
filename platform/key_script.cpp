// The key script reader.

#include "platform/key_script.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "platform/cp437.h"

namespace platform {

namespace {

// Small text helpers: a decimal digit, an extended key's two characters, a name in lower case.
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string extended(int scan) {
    // Built from a count and a character because the literal "\0" would convert to an empty
    // string. extended(72) is the two characters 0 and 72.
    return std::string(1, '\0') + static_cast<char>(scan);
}

std::string lowered(std::string_view s) {
    std::string out(s);
    // The cast matters for UTF-8 bytes: where char is signed they are negative, which std::tolower
    // does not accept.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The key of a name without argument, as the PC's keyboard delivers it.
std::optional<Key> namedKey(const std::string& name) {
    // Only esc sets the escape flag. <char:27> yields the same code without it, so
    // Keyboard::press() buffers that one even while the trap is enabled.
    static const std::pair<const char*, Key> keys[] = {
        {"up", {extended(72)}},    {"down", {extended(80)}}, {"left", {extended(75)}},
        {"right", {extended(77)}}, {"enter", {"\r"}},        {"esc", {"\x1b", true}},
        {"space", {" "}},          {"backspace", {"\b"}},    {"tab", {"\t"}},
        {"home", {extended(71)}},  {"end", {extended(79)}},  {"pgup", {extended(73)}},
        {"pgdn", {extended(81)}},  {"ins", {extended(82)}},  {"del", {extended(83)}}};
    for (const auto& [keyName, key] : keys)
        if (name == keyName) return key;
    if (name.size() >= 2 && name[0] == 'f') {
        const std::string digits = name.substr(1);
        // At most two digits, so std::stoi cannot overflow; a bare "f" never gets here.
        if (std::all_of(digits.begin(), digits.end(), isDigit) && digits.size() <= 2) {
            const int n = std::stoi(digits);
            // F1 gives 59 and F10 gives 68. Any other number falls through to nullopt, f12 among
            // them, which readAngle() handles before it asks here.
            if (n >= 1 && n <= 10) return Key{extended(58 + n)};
        }
    }
    return std::nullopt;
}

// Reads a script token by token, tracking lines so that every error can name its line.
class ScriptReader {
  public:
    ScriptReader(std::string_view script, const std::filesystem::path& base)
        : script_(script), base_(base) {}

    // The whole script becomes steps before any of them is returned, so an error on the last line
    // yields no steps at all. The steps are moved out at the end, so a reader serves for one call.
    std::vector<ScriptStep> read() {
        if (script_.substr(0, 3) == "\xEF\xBB\xBF") at_ = 3; // a UTF-8 byte order mark
        while (skipBlanksAndComments()) {
            // Fixed before the token is read: add() and fail() take the token's text and line from
            // these two, however far at_ has moved since.
            tokenStart_ = at_;
            tokenLine_ = line_;
            const char c = script_[at_];
            if (c == '<')
                readAngle();
            else if (c == '"')
                typeText(readQuoted());
            else
                readWord();
        }
        return std::move(steps_);
    }

  private:
    // Leaves at_ on the first character of a token, or returns false at the end of the script. A
    // comment stops at its line end, not past it, so that the next round counts the line.
    bool skipBlanksAndComments() {
        while (at_ < script_.size()) {
            const char c = script_[at_];
            if (c == '\n') {
                ++line_, ++at_;
            } else if (c == ' ' || c == '\t' || c == '\r') {
                ++at_;
            } else if (c == '#') {
                while (at_ < script_.size() && script_[at_] != '\n') ++at_;
            } else {
                return true;
            }
        }
        return false;
    }

    // A word also ends without a blank before it: ab<Enter> is the keys a, b and Enter, and ab#c
    // types only ab.
    static bool endsWord(char c) {
        return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '<' || c == '"' || c == '#';
    }

    // The script's text from the token's start up to at_, at least one character long. What it
    // returns therefore depends on how far the reader has come.
    std::string token() const {
        return std::string(
            script_.substr(tokenStart_, std::max(at_, tokenStart_ + 1) - tokenStart_));
    }

    [[noreturn]] void fail(const std::string& reason) const {
        throw KeyScriptError(tokenLine_, token(), reason);
    }

    // Fails on the whole token, so a text with one unknown character adds no key presses.
    std::string toCp437(const std::string& utf8) const {
        const std::optional<std::string> converted = utf8ToCp437(utf8);
        if (!converted) fail("a character that code page 437 lacks");
        return *converted;
    }

    void press(Key key) {
        ScriptStep step;
        step.key = std::move(key);
        add(std::move(step));
    }

    // Call it once at_ is past the token, or the recorded text is cut short.
    void add(ScriptStep step) {
        step.line = tokenLine_;
        step.token = token();
        steps_.push_back(std::move(step));
    }

    void typeText(const std::string& utf8) {
        // One step per code page 437 byte: "hi" becomes two presses, both carrying the whole
        // quoted text as their token.
        for (char c : toCp437(utf8)) press(Key{std::string(1, c)});
    }

    // The character at at_ is no blank, '<', '"' or '#' here, so at least one is consumed and
    // read() always advances.
    void readWord() {
        while (at_ < script_.size() && !endsWord(script_[at_])) ++at_;
        typeText(std::string(script_.substr(tokenStart_, at_ - tokenStart_)));
    }

    // A quoted text starting at the current '"'; \" and \\ are the only escapes.
    std::string readQuoted() {
        std::string text;
        for (++at_; at_ < script_.size(); ++at_) {
            const char c = script_[at_];
            if (c == '"') {
                ++at_;
                return text;
            }
            // A token never spans lines, so line_ needs counting only between tokens.
            if (c == '\n') break;
            if (c == '\\') {
                if (at_ + 1 >= script_.size() ||
                    (script_[at_ + 1] != '"' && script_[at_ + 1] != '\\')) {
                    // Takes the backslash into the token that the error shows.
                    ++at_;
                    fail("unknown escape (only \\\" and \\\\ are known)");
                }
                // Skips the backslash, so the character after it is added as it is and a \" does
                // not close the text.
                ++at_;
            }
            text += script_[at_];
        }
        fail("the quoted text is not closed on its line");
    }

    // Splits <name:argument>, then adds the step or fails. <Tick:0.5> gives the name "tick" and
    // the argument "0.5".
    void readAngle() {
        ++at_;
        std::size_t nameStart = at_;
        while (at_ < script_.size() && script_[at_] != '>' && script_[at_] != ':' &&
               !std::isspace(static_cast<unsigned char>(script_[at_])))
            ++at_;
        const std::string name = lowered(script_.substr(nameStart, at_ - nameStart));
        // Unset and empty differ: <wait> has no argument, <wait:> has an empty one, and each gets
        // its own message.
        std::optional<std::string> argument;
        if (at_ < script_.size() && script_[at_] == ':') {
            ++at_;
            if (at_ < script_.size() && script_[at_] == '"') {
                argument = readQuoted();
            } else {
                const std::size_t start = at_;
                // A blank ends an unquoted argument, so <wait:a b> fails for want of its '>';
                // quotes allow both blanks and '>' inside.
                while (at_ < script_.size() && script_[at_] != '>' &&
                       !std::isspace(static_cast<unsigned char>(script_[at_])))
                    ++at_;
                argument = std::string(script_.substr(start, at_ - start));
            }
        }
        if (at_ >= script_.size() || script_[at_] != '>') fail("no closing '>'");
        // Past the '>' before any step is added, so that recorded tokens and later errors show it.
        ++at_;
        if (!argument) {
            if (name == "f12") {
                add(step(ScriptStep::Kind::ScreenshotKey));
                return;
            }
            const std::optional<Key> key = namedKey(name);
            if (!key) {
                if (name == "char" || name == "scan" || name == "tick" || name == "wait" ||
                    name == "shot" || name == "click")
                    fail("needs an argument after ':'");
                fail("unknown key name");
            }
            press(*key);
            return;
        }
        if (name == "char" || name == "scan") {
            const int n = byteNumber(*argument);
            // Both leave the escape flag false. <scan:72> equals <Up>, while <char:0> is a single
            // zero character.
            press(Key{name == "char" ? std::string(1, static_cast<char>(n)) : extended(n)});
        } else if (name == "tick") {
            ScriptStep step;
            step.kind = ScriptStep::Kind::Tick;
            step.seconds = secondsNumber(*argument);
            add(step);
        } else if (name == "wait") {
            if (argument->empty()) fail("waits for an empty text");
            ScriptStep step;
            step.kind = ScriptStep::Kind::Wait;
            step.text = toCp437(*argument);
            add(step);
        } else if (name == "shot") {
            if (argument->empty()) fail("names no file");
            ScriptStep step;
            step.kind = ScriptStep::Kind::Shot;
            // An absolute argument replaces base_ altogether, as the path operator / does.
            step.file = base_ / *argument;
            add(step);
        } else if (name == "click") {
            add(click(*argument));
        } else if (namedKey(name) || name == "f12") {
            fail("takes no argument");
        } else {
            fail("unknown key name");
        }
    }

    static ScriptStep step(ScriptStep::Kind kind) {
        ScriptStep step;
        step.kind = kind;
        return step;
    }

    // "X,Y": two pixel coordinates of at most four digits each.
    ScriptStep click(const std::string& text) const {
        const std::size_t comma = text.find(',');
        // Four digits at most keep std::stoi in range. A second comma, as in "1,2,3", fails here
        // because "2,3" is not all digits.
        auto coordinate = [](std::string_view digits) {
            return !digits.empty() && digits.size() <= 4 &&
                   std::all_of(digits.begin(), digits.end(), isDigit);
        };
        if (comma == std::string::npos || !coordinate(std::string_view(text).substr(0, comma)) ||
            !coordinate(std::string_view(text).substr(comma + 1)))
            fail("needs the pixel X,Y (numbers 0-9999)");
        ScriptStep result = step(ScriptStep::Kind::Click);
        result.x = std::stoi(text.substr(0, comma));
        result.y = std::stoi(text.substr(comma + 1));
        return result;
    }

    int byteNumber(const std::string& text) const {
        // Three digits at most, so std::stoi cannot overflow: "007" is 7, and "256" is refused
        // below.
        if (text.empty() || text.size() > 3 || !std::all_of(text.begin(), text.end(), isDigit))
            fail("needs a number 0-255");
        const int n = std::stoi(text);
        if (n > 255) fail("needs a number 0-255");
        return n;
    }

    double secondsNumber(const std::string& text) const {
        char* end = nullptr;
        const double seconds = std::strtod(text.c_str(), &end);
        // std::strtod alone would take leading blanks, signs and "inf", hence the digit test. "2s"
        // fails at *end, "1e999" as infinite, and ".5" must be written "0.5".
        if (text.empty() || *end != '\0' || !std::isfinite(seconds) || seconds < 0 ||
            !isDigit(text[0]))
            fail("needs a number of seconds, 0 or more");
        return seconds;
    }

    std::string_view script_;
    // A reference suffices because parseKeyScript() uses the reader within a single expression,
    // during which its argument lives.
    const std::filesystem::path& base_;
    std::size_t at_ = 0;
    int line_ = 1;
    std::size_t tokenStart_ = 0;
    int tokenLine_ = 1;
    std::vector<ScriptStep> steps_;
};

} // namespace

std::vector<ScriptStep> parseKeyScript(std::string_view script, const std::filesystem::path& base) {
    return ScriptReader(script, base).read();
}

} // namespace platform
