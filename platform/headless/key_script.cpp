// The key script reader: a lexer that finds each token's extent, and a reader that turns the
// tokens into packed steps. A token's text is not stored with its steps: the lexer finds it
// again from where it starts.

#include "platform/headless/key_script.h"

#include <algorithm>
#include <cassert>
#include <cctype>
#include <charconv>
#include <optional>
#include <utility>

#include "platform/cp437.h"
#include "platform/scan_codes.h"

namespace platform {

namespace {

constexpr double SecondsPerDay = 86400;

// Small text helpers: a decimal digit, a blank of the script, a name in lower case.
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isBlank(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

std::string lowered(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Digits, then optionally a point and more digits.
bool isPlainNumber(std::string_view text) {
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view("0") : text.substr(point + 1);
    return !whole.empty() && !fraction.empty() &&
           std::all_of(whole.begin(), whole.end(), isDigit) &&
           std::all_of(fraction.begin(), fraction.end(), isDigit);
}

// A token found by the lexer: its extent in the text and, for the forms that have them, its
// parts.
struct Token {
    enum class Form { Angle, Quoted, Word };
    Form form = Form::Word;
    std::size_t start = 0, end = 0;
    std::string_view name;    // Angle: the name as written
    bool hasArgument = false; // Angle: whether a ':' follows the name
    std::string argument;     // Angle: the argument; Quoted: the text, escapes resolved
};

// A token the lexer cannot finish: where it stopped and why.
struct LexError {
    std::size_t at;
    const char* reason;
};

bool endsWord(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '<' || c == '"' || c == '#';
}

// A quoted text from the '"' at `at`; \" and \\ are the only escapes. Returns one past the
// closing '"'.
std::size_t lexQuoted(std::string_view text, std::size_t at, std::string& into) {
    for (++at; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '"') return at + 1;
        if (c == '\n') break;
        if (c == '\\') {
            if (at + 1 >= text.size() || (text[at + 1] != '"' && text[at + 1] != '\\'))
                throw LexError{at + 1, "unknown escape (only \\\" and \\\\ are known)"};
            ++at;
        }
        into += text[at];
    }
    throw LexError{at, "the quoted text is not closed on its line"};
}

// <name> or <name:argument>, the argument a run without blanks or a quoted text.
void lexAngle(std::string_view text, Token& token) {
    std::size_t at = token.start + 1;
    const std::size_t nameStart = at;
    while (at < text.size() && text[at] != '>' && text[at] != ':' && !isBlank(text[at])) ++at;
    token.name = text.substr(nameStart, at - nameStart);
    if (at < text.size() && text[at] == ':') {
        token.hasArgument = true;
        ++at;
        if (at < text.size() && text[at] == '"') {
            at = lexQuoted(text, at, token.argument);
        } else {
            const std::size_t start = at;
            while (at < text.size() && text[at] != '>' && !isBlank(text[at])) ++at;
            token.argument = std::string(text.substr(start, at - start));
        }
    }
    if (at >= text.size() || text[at] != '>') throw LexError{at, "no closing '>'"};
    token.end = at + 1;
}

// The token that starts at `start`, which is not a blank nor a comment.
Token lexToken(std::string_view text, std::size_t start) {
    Token token;
    token.start = start;
    if (text[start] == '<') {
        token.form = Token::Form::Angle;
        lexAngle(text, token);
    } else if (text[start] == '"') {
        token.form = Token::Form::Quoted;
        token.end = lexQuoted(text, start, token.argument);
    } else {
        std::size_t at = start;
        while (at < text.size() && !endsWord(text[at])) ++at;
        token.end = at;
    }
    return token;
}

// The key of a name without argument.
std::optional<Key> namedKey(const std::string& name) {
    static const std::pair<const char*, Key> keys[] = {
        {"up", Key::ofScan(ScanCode::Up)},         {"down", Key::ofScan(ScanCode::Down)},
        {"left", Key::ofScan(ScanCode::Left)},     {"right", Key::ofScan(ScanCode::Right)},
        {"enter", Key::ofCharacter('\r')},         {"esc", Key::escapeKey()},
        {"space", Key::ofCharacter(' ')},          {"backspace", Key::ofCharacter('\b')},
        {"tab", Key::ofCharacter('\t')},           {"home", Key::ofScan(ScanCode::Home)},
        {"end", Key::ofScan(ScanCode::End)},       {"pgup", Key::ofScan(ScanCode::PageUp)},
        {"pgdn", Key::ofScan(ScanCode::PageDown)}, {"ins", Key::ofScan(ScanCode::Insert)},
        {"del", Key::ofScan(ScanCode::Delete)}};
    for (const auto& [keyName, key] : keys)
        if (name == keyName) return key;
    if (name.size() >= 2 && name.size() <= 3 && name[0] == 'f' &&
        std::all_of(name.begin() + 1, name.end(), isDigit)) {
        const int n = std::stoi(name.substr(1));
        if (n >= 1 && n <= 10) return Key::ofScan(scanAfter(ScanCode::F1, n - 1));
    }
    return std::nullopt;
}

// A long token is shown by its start and its length.
std::string shownToken(std::string_view token) {
    constexpr std::size_t Shown = 40;
    if (token.size() <= Shown + 20) return std::string(token);
    std::size_t cut = Shown;
    while (cut > 0 && (static_cast<unsigned char>(token[cut]) & 0xC0) == 0x80) --cut;
    return std::string(token.substr(0, cut)) + "... (" + std::to_string(token.size()) + " bytes)";
}

} // namespace

KeyScriptError::KeyScriptError(int line, std::string_view token, const std::string& reason)
    : std::runtime_error(line == 0 ? "key script: " + reason
                                   : "key script line " + std::to_string(line) + ": " +
                                         shownToken(token) + ": " + reason) {}

// Reads a script token by token into its packed steps, tracking lines so that every error can
// name its line.
class ScriptReader {
  public:
    ScriptReader(KeyScript& script, const std::filesystem::path& base)
        : script_(script), text_(script.text_), base_(base) {}

    void read() {
        if (text_.size() > KeyScript::MaxBytes)
            throw KeyScriptError(0, "",
                                 "longer than " + std::to_string(KeyScript::MaxBytes) + " bytes");
        if (text_.substr(0, 3) == "\xEF\xBB\xBF") at_ = 3; // a UTF-8 byte order mark
        while (skipBlanksAndComments()) {
            token_ = Token{};
            token_.start = at_;
            try {
                token_ = lexToken(text_, at_);
            } catch (const LexError& error) {
                failAt(error.at, error.reason);
            }
            at_ = token_.end;
            switch (token_.form) {
            case Token::Form::Angle: readAngle(); break;
            case Token::Form::Quoted: typeText(token_.argument); break;
            case Token::Form::Word:
                typeText(text_.substr(token_.start, token_.end - token_.start));
                break;
            }
        }
    }

  private:
    using ArgumentReader = void (ScriptReader::*)();

    bool skipBlanksAndComments() {
        while (at_ < text_.size()) {
            const char c = text_[at_];
            if (c == '\n') {
                ++at_;
                script_.lineStarts_.push_back(static_cast<uint32_t>(at_));
            } else if (c == ' ' || c == '\t' || c == '\r') {
                ++at_;
            } else if (c == '#') {
                while (at_ < text_.size() && text_[at_] != '\n') ++at_;
            } else {
                return true;
            }
        }
        return false;
    }

    int line() const { return 1 + static_cast<int>(script_.lineStarts_.size()); }

    [[noreturn]] void failAt(std::size_t at, const std::string& reason) const {
        const std::size_t start = token_.start;
        throw KeyScriptError(line(), text_.substr(start, std::max(at, start + 1) - start), reason);
    }

    [[noreturn]] void fail(const std::string& reason) const { failAt(token_.end, reason); }

    std::string toCp437(std::string_view utf8) const {
        std::optional<std::string> converted = utf8ToCp437(utf8);
        if (!converted) fail("a character that code page 437 lacks");
        return std::move(*converted);
    }

    void press(const Key& key) {
        uint32_t detail = key.code.extended()
                              ? static_cast<uint8_t>(key.code.scan()) | KeyScript::ExtendedBit
                              : static_cast<uint8_t>(key.code.character());
        if (key.escape) detail |= KeyScript::TrapKeyBit;
        script_.add(ScriptStep::Kind::Press, token_.start, detail);
    }

    void typeText(std::string_view utf8) {
        for (char c : toCp437(utf8))
            script_.add(ScriptStep::Kind::Press, token_.start, static_cast<uint8_t>(c));
    }

    void readAngle() {
        const std::string name = lowered(token_.name);
        static const std::pair<const char*, ArgumentReader> readers[] = {
            {"char", &ScriptReader::readChar},  {"scan", &ScriptReader::readScan},
            {"tick", &ScriptReader::readTick},  {"work", &ScriptReader::readWork},
            {"wait", &ScriptReader::readWait},  {"shot", &ScriptReader::readShot},
            {"click", &ScriptReader::readClick}};
        for (const auto& [readerName, reader] : readers) {
            if (name != readerName) continue;
            if (!token_.hasArgument) fail("needs an argument after ':'");
            (this->*reader)();
            return;
        }
        // F12 is the window's screenshot key, not a key of the game; <close> is its close
        // button.
        if (name == "f12" || name == "close") {
            if (token_.hasArgument) fail("takes no argument");
            script_.add(name == "f12" ? ScriptStep::Kind::ScreenshotKey : ScriptStep::Kind::Close,
                        token_.start, 0);
            return;
        }
        const std::optional<Key> key = namedKey(name);
        if (!key) fail("unknown key name");
        if (token_.hasArgument) fail("takes no argument");
        press(*key);
    }

    void readChar() { press(Key::ofCharacter(static_cast<char>(byteNumber()))); }
    void readScan() { press(Key::ofScan(static_cast<ScanCode>(byteNumber()))); }

    void readTick() { addSeconds(ScriptStep::Kind::Tick); }
    void readWork() { addSeconds(ScriptStep::Kind::Work); }

    void readWait() {
        if (token_.argument.empty()) fail("waits for an empty text");
        script_.add(ScriptStep::Kind::Wait, token_.start, script_.texts_.size());
        script_.texts_.push_back(toCp437(token_.argument));
    }

    void readShot() {
        if (token_.argument.empty()) fail("names no file");
        script_.add(ScriptStep::Kind::Shot, token_.start, script_.files_.size());
        script_.files_.push_back(base_ / token_.argument);
    }

    // "X,Y": two pixel coordinates of at most four digits each.
    void readClick() {
        const std::string_view text = token_.argument;
        const std::size_t comma = text.find(',');
        auto coordinate = [](std::string_view digits) {
            return !digits.empty() && digits.size() <= 4 &&
                   std::all_of(digits.begin(), digits.end(), isDigit);
        };
        if (comma == std::string_view::npos || !coordinate(text.substr(0, comma)) ||
            !coordinate(text.substr(comma + 1)))
            fail("needs the pixel X,Y (numbers 0-9999)");
        int x = 0, y = 0;
        std::from_chars(text.data(), text.data() + comma, x);
        std::from_chars(text.data() + comma + 1, text.data() + text.size(), y);
        script_.add(ScriptStep::Kind::Click, token_.start, script_.clicks_.size());
        script_.clicks_.push_back({x, y});
    }

    int byteNumber() const {
        const std::string& text = token_.argument;
        if (text.empty() || text.size() > 3 || !std::all_of(text.begin(), text.end(), isDigit))
            fail("needs a number 0-255");
        const int n = std::stoi(text);
        if (n > 255) fail("needs a number 0-255");
        return n;
    }

    // Digits, optionally a fraction, and no more than a day: anything else (an exponent, a
    // sign, "inf") is a mistake in the script rather than a time.
    void addSeconds(ScriptStep::Kind kind) {
        const std::string& text = token_.argument;
        if (!isPlainNumber(text))
            fail("needs a number of seconds, digits with an optional fraction");
        // More than five digits before the point, leading zeros aside, is more than a day
        // however long the number; a fraction too small for a double stays 0.
        const std::string_view whole = std::string_view(text).substr(0, text.find('.'));
        const std::size_t zeros = std::min(whole.find_first_not_of('0'), whole.size());
        double seconds = 0;
        if (whole.size() - zeros <= 5)
            std::from_chars(text.data(), text.data() + text.size(), seconds);
        if (whole.size() - zeros > 5 || seconds > SecondsPerDay)
            fail("is more than a day (86400 seconds)");
        script_.add(kind, token_.start, script_.seconds_.size());
        script_.seconds_.push_back(seconds);
    }

    KeyScript& script_;
    std::string_view text_;
    const std::filesystem::path& base_;
    std::size_t at_ = 0;
    Token token_;
};

KeyScript::KeyScript(std::string text, const std::filesystem::path& base) : text_(std::move(text)) {
    // Every step takes at least one byte of the text: room for that many steps is only address
    // space until they fill it, and they are never copied as they grow.
    if (text_.size() <= MaxBytes) steps_.reserve(text_.size());
    ScriptReader(*this, base).read();
}

void KeyScript::add(ScriptStep::Kind kind, std::size_t token, std::size_t detail) {
    constexpr uint32_t KindMask = (1u << 3) - 1, DetailMask = (1u << 29) - 1;
    assert(token < MaxBytes && detail <= DetailMask && static_cast<uint32_t>(kind) <= KindMask);
    // The masks say to the compiler what the assert says: both fit their bit fields.
    steps_.push_back(PackedStep{static_cast<uint32_t>(token),
                                static_cast<uint32_t>(kind) & KindMask,
                                static_cast<uint32_t>(detail) & DetailMask});
}

ScriptStep::Kind KeyScript::kind(std::size_t i) const {
    assert(i < steps_.size());
    return static_cast<ScriptStep::Kind>(steps_[i].kind);
}

Key KeyScript::key(std::size_t i) const {
    assert(kind(i) == ScriptStep::Kind::Press);
    const uint32_t detail = steps_[i].detail;
    const auto code = static_cast<uint8_t>(detail & 0xFF);
    return {(detail & ExtendedBit) != 0 ? KeyCode::ofScan(static_cast<ScanCode>(code))
                                        : KeyCode::ofCharacter(static_cast<char>(code)),
            (detail & TrapKeyBit) != 0};
}

double KeyScript::seconds(std::size_t i) const {
    assert(kind(i) == ScriptStep::Kind::Tick || kind(i) == ScriptStep::Kind::Work);
    return seconds_[steps_[i].detail];
}

ScriptStep KeyScript::operator[](std::size_t i) const {
    ScriptStep step;
    step.kind = kind(i);
    switch (step.kind) {
    case ScriptStep::Kind::Press: step.key = key(i); break;
    case ScriptStep::Kind::Tick:
    case ScriptStep::Kind::Work: step.seconds = seconds(i); break;
    case ScriptStep::Kind::Wait: step.text = texts_[steps_[i].detail]; break;
    case ScriptStep::Kind::Shot: step.file = files_[steps_[i].detail]; break;
    case ScriptStep::Kind::Click:
        step.x = clicks_[steps_[i].detail].x;
        step.y = clicks_[steps_[i].detail].y;
        break;
    case ScriptStep::Kind::ScreenshotKey:
    case ScriptStep::Kind::Close: break;
    }
    step.line = lineAt(steps_[i].token);
    step.token = std::string(tokenAt(steps_[i].token));
    return step;
}

void KeyScript::removeSteps(ScriptStep::Kind kind) {
    std::erase_if(steps_, [kind](const PackedStep& step) {
        return static_cast<ScriptStep::Kind>(step.kind) == kind;
    });
}

// The text of the token that starts there, found again by the lexer; every token of a step
// was read once, so it lexes without fault.
std::string_view KeyScript::tokenAt(uint32_t start) const {
    const Token token = lexToken(text_, start);
    return std::string_view(text_).substr(start, token.end - start);
}

int KeyScript::lineAt(uint32_t offset) const {
    return 1 + static_cast<int>(std::upper_bound(lineStarts_.begin(), lineStarts_.end(), offset) -
                                lineStarts_.begin());
}

} // namespace platform
