// The `flipdom` command line, read by CLI11 against one table of the options, which also makes
// their lines of --help. CLI11 splits the words (a value after its option or after "=", flags,
// words it does not know); the values, the words it does not know and the combinations that
// make no sense are judged here, so that every message names the word at fault in our terms.

#include "platform/main/command_line.h"

#include <CLI/CLI.hpp>

#include "platform/printable.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

namespace platform {

namespace {

// "HH:MM:SS" as seconds since midnight.
std::optional<double> clockTime(const std::string& text) {
    if (text.size() != 8 || text[2] != ':' || text[5] != ':') return std::nullopt;
    int fields[3];
    for (int i = 0; i < 3; ++i) {
        const char tens = text[3 * std::size_t(i)], units = text[3 * std::size_t(i) + 1];
        if (tens < '0' || tens > '9' || units < '0' || units > '9') return std::nullopt;
        fields[i] = (tens - '0') * 10 + (units - '0');
    }
    if (fields[0] > 23 || fields[1] > 59 || fields[2] > 59) return std::nullopt;
    return fields[0] * 3600.0 + fields[1] * 60.0 + fields[2];
}

// The value a word names, from a table of names; any other word is a UsageError saying what
// the option takes.
template <class Value, std::size_t N>
Value named(const std::pair<std::string_view, Value> (&names)[N], const std::string& word,
            const std::string& problem) {
    for (const auto& [name, value] : names)
        if (word == name) return value;
    throw UsageError(problem);
}

void setScaling(Options& options, const std::string& name) {
    constexpr std::pair<std::string_view, Scaling> Names[] = {
        {"sharp", Scaling::Sharp}, {"pixel", Scaling::Pixel}, {"nearest", Scaling::Nearest}};
    options.scaling = named(
        Names, name, "--scaling " + printable(name) + ": the scaling is sharp, pixel or nearest");
}

void setAdapter(Options& options, const std::string& adapter) {
    constexpr std::pair<std::string_view, Adapter> Names[] = {{"ega", Adapter::Ega},
                                                              {"cga", Adapter::Cga}};
    options.adapter =
        named(Names, adapter, "--adapter " + printable(adapter) + ": the adapter is ega or cga");
}

void setScale(Options& options, const std::string& scale) {
    if (scale.size() != 1 || scale[0] < '1' || scale[0] > '8')
        throw UsageError("--scale " + printable(scale) + ": the scale is a number 1-8");
    options.scale = scale[0] - '0';
}

void setClock(Options& options, const std::string& time) {
    const std::optional<double> seconds = clockTime(time);
    if (!seconds) throw UsageError("--clock " + printable(time) + ": the time is HH:MM:SS");
    options.clockSeconds = *seconds;
}

// A directory or file that must be named: an empty value is refused with `needs`.
template <auto Member>
void setPath(Options& options, const std::string& value, const char* option, const char* needs) {
    if (value.empty()) throw UsageError(std::string(option) + " needs " + needs);
    options.*Member = value;
}

// One option: its name, the name of its value (none for a flag), its lines of --help (a line
// end starts the next one) and what it sets.
struct OptionSpec {
    std::string_view name;
    std::string_view value;
    std::string_view help;
    void (*apply)(Options& options, const std::string& value);
};

constexpr OptionSpec OptionRows[] = {
    {"--dir", "DIR",
     "the game directory with its data files, used as it is\n"
     "(default: $XDG_DATA_HOME/flipdom, made and filled when needed)",
     [](Options& o, const std::string& v) {
         setPath<&Options::directory>(o, v, "--dir", "a directory");
     }},
    {"--data", "DIR",
     "where the default game directory's files come from\n"
     "(default: the data directory installed with flipdom)",
     [](Options& o, const std::string& v) {
         setPath<&Options::data>(o, v, "--data", "a directory");
     }},
    {"--adapter", "ega|cga", "the display adapter; cga has no 640x350 mode (default: ega)",
     setAdapter},
    {"--scale", "N", "initial window size, N times 640x480 (at most what fits)", setScale},
    {"--fullscreen", "", "start in full screen (Alt+Enter toggles it)",
     [](Options& o, const std::string&) { o.fullscreen = true; }},
    {"--windowed", "", "start in a window, even when full screen was remembered",
     [](Options& o, const std::string&) { o.windowed = true; }},
    {"--scaling", "MODE",
     "sharp: even pixels, smoothed edges (default); pixel: whole\n"
     "multiples only, black borders; nearest: nearest pixel",
     setScaling},
    {"--mute", "", "no beep (Ctrl+M toggles it)",
     [](Options& o, const std::string&) { o.mute = true; }},
    {"--no-mouse", "", "clicks do nothing",
     [](Options& o, const std::string&) { o.mouse = false; }},
    {"--no-record", "", "keep no record of the games in DIR/games.ggf",
     [](Options& o, const std::string&) { o.record = false; }},
    {"--resume", "", "continue the game left open when the window last closed",
     [](Options& o, const std::string&) { o.resume = true; }},
    {"--headless", "", "no window and no sound; keys come from a key script",
     [](Options& o, const std::string&) { o.headless = true; }},
    {"--keys", "FILE|-", "the key script (- reads standard input; see below)",
     [](Options& o, const std::string& v) {
         if (v.empty()) throw UsageError("--keys needs a file name or -");
         o.keys = v;
     }},
    {"--clock", "HH:MM:SS", "the virtual clock's start (default: 12:00:00)", setClock},
    {"--screenshot", "FILE", "save the shown screen as a PNG at the end",
     [](Options& o, const std::string& v) { o.screenshot = v; }},
    {"--screen-text", "FILE", "write the 80x25 text grid as UTF-8 at the end",
     [](Options& o, const std::string& v) { o.screenText = v; }},
    {"--help", "", "this text", [](Options& o, const std::string&) { o.help = true; }},
    {"--version", "", "the version of flipdom",
     [](Options& o, const std::string&) { o.version = true; }},
};

// The options of a window, and those of a headless run.
constexpr std::array<std::string_view, 6> WindowOnly{"--scale",   "--fullscreen", "--windowed",
                                                     "--scaling", "--mute",       "--no-mouse"};
constexpr std::array<std::string_view, 4> HeadlessOnly{"--keys", "--clock", "--screenshot",
                                                       "--screen-text"};

constexpr std::string_view UsageForms =
    "Usage:\n"
    "  flipdom [--dir DIR | --data DIR] [--adapter ega|cga] [--scale N]\n"
    "          [--fullscreen | --windowed] [--scaling sharp|pixel|nearest] [--mute]\n"
    "          [--no-mouse] [--no-record] [--resume]\n"
    "  flipdom --headless --keys FILE|- [--dir DIR | --data DIR] [--adapter ega|cga]\n"
    "          [--clock HH:MM:SS] [--screenshot FILE.png] [--screen-text FILE]\n"
    "          [--no-record] [--resume]\n"
    "  flipdom --help | --version\n"
    "\n"
    "Flipdom, Othello on an emulated PC of the 1980s.\n";

constexpr std::string_view UsageNotes =
    "\n"
    "In the window F12 saves a screenshot into screenshots/ in the game directory; the\n"
    "window's size, place, full screen, scaling and mute are remembered in\n"
    "$XDG_CONFIG_HOME/flipdom/flipdom.conf (the options override them for one run).\n"
    "\n"
    "A key script (--keys) is words and tokens between blanks and line ends:\n"
    "  <Up> <Down> <Left> <Right> <Enter> <Esc> <Space> <Backspace> <Tab> <Home>\n"
    "  <End> <PgUp> <PgDn> <Ins> <Del> <F1>..<F10>\n"
    "                     named keys, in any case\n"
    "  <char:N>           the character N (0-255); <char:27> is Escape as Shift+Esc\n"
    "                     gives it, which the Escape trap passes by\n"
    "  <scan:N>           the extended key 0, N\n"
    "  \"text\"             types its characters (\\\" and \\\\ escape)\n"
    "  word               any other word types its own characters\n"
    "  <tick:S>           the virtual clock moves S seconds on while the game waits\n"
    "  <work:S>           from here on every escape check (between the game's steps\n"
    "                     and in the computer's search) moves the clock S seconds on\n"
    "  <wait:TEXT>        the keys after it wait until TEXT shows on the text grid;\n"
    "                     <wait:\"...\"> for a text with blanks\n"
    "  <shot:FILE>        saves the shown screen as a PNG when reached\n"
    "  <click:X,Y>        a left click at pixel (X, Y) of the emulated screen\n"
    "  <F12>              the screenshot key: two PNGs in DIR/screenshots\n"
    "  <close>            the window's close button\n"
    "  # comment          to the end of the line\n"
    "Seconds are digits with an optional fraction (\"2\", \"0.25\"), at most 86400; texts\n"
    "are UTF-8.\n"
    "\n"
    "Headless exit status: 0 the game ended, 1 a failure, 2 bad usage or key script,\n"
    "3 the key script ran out while the game waited for a key.\n";

// An option's lines of --help: the name and its value, then the help in a column of its own.
std::string optionLines(const OptionSpec& entry) {
    constexpr std::size_t Column = 21;
    std::string head = "  " + std::string(entry.name);
    if (!entry.value.empty()) head += " " + std::string(entry.value);
    head += head.size() < Column - 1 ? std::string(Column - head.size(), ' ') : " ";
    std::string text;
    std::string_view help = entry.help;
    while (!help.empty()) {
        const std::size_t end = help.find('\n');
        text += (text.empty() ? head : std::string(Column, ' ')) +
                std::string(help.substr(0, end)) + "\n";
        help = end == std::string_view::npos ? std::string_view() : help.substr(end + 1);
    }
    return text;
}

// The word as the user wrote its option, without an attached "=value".
std::string optionWord(const std::string& word) {
    return word.substr(0, word.find('='));
}

// The options CLI11 found, in the order given, each applied to `options`.
void applyInOrder(const CLI::App& app, Options& options) {
    std::vector<const CLI::Option*> done;
    for (const CLI::Option* option : app.parse_order()) {
        if (std::find(done.begin(), done.end(), option) != done.end()) continue;
        done.push_back(option);
        const std::string name = option->get_name();
        if (option->count() > 1) throw UsageError(name + " is given twice");
        const OptionSpec* entry =
            std::find_if(std::begin(OptionRows), std::end(OptionRows),
                         [&name](const OptionSpec& s) { return s.name == name; });
        const std::vector<std::string>& results = option->results();
        entry->apply(options, entry->value.empty() || results.empty() ? "" : results.front());
    }
}

// The combinations of options that make no sense.
void checkCombinations(const CLI::App& app, const Options& options) {
    auto has = [&app](std::string_view name) {
        return app.get_option(std::string(name))->count() > 0;
    };
    if (has("--dir") && has("--data"))
        throw UsageError("--data works only without --dir: nothing is copied into a --dir game "
                         "directory");
    if (options.headless) {
        if (options.keys.empty()) throw UsageError("--headless needs --keys FILE|-");
        for (std::string_view windowOnly : WindowOnly)
            if (has(windowOnly))
                throw UsageError(std::string(windowOnly) + " needs a window, not --headless");
    } else {
        if (options.fullscreen && options.windowed)
            throw UsageError("--fullscreen and --windowed exclude each other");
        for (std::string_view headlessOnly : HeadlessOnly)
            if (has(headlessOnly))
                throw UsageError(std::string(headlessOnly) + " works only with --headless");
    }
}

} // namespace

std::string usageText() {
    std::string text(UsageForms);
    for (const OptionSpec& entry : OptionRows)
        if (entry.name != "--help" && entry.name != "--version") text += optionLines(entry);
    return text + std::string(UsageNotes);
}

Options parseCommandLine(const std::vector<std::string>& arguments) {
    CLI::App app("flipdom");
    app.set_help_flag(); // --help is an option of ours, with our text
    app.allow_extras();  // the words it does not know are judged below
    for (const OptionSpec& entry : OptionRows) {
        CLI::Option* option = entry.value.empty() ? app.add_flag(std::string(entry.name))
                                                  : app.add_option(std::string(entry.name));
        option->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    }
    // CLI11 takes the words last first.
    std::vector<std::string> words(arguments.rbegin(), arguments.rend());
    try {
        app.parse(words);
    } catch (const CLI::ArgumentMismatch&) {
        // Only an option whose value is missing at the end of the line gets here.
        throw UsageError(printable(optionWord(arguments.back())) + " needs a value");
    } catch (const CLI::ParseError& error) {
        throw UsageError(printable(error.what(), 200));
    }
    if (const std::vector<std::string> extras = app.remaining(); !extras.empty()) {
        const std::string& word = extras.front();
        throw UsageError(word.rfind('-', 0) == 0 ? "unknown option " + printable(optionWord(word))
                                                 : "unexpected argument " + printable(word));
    }
    Options options;
    applyInOrder(app, options);
    if (options.help || options.version) return options;
    checkCombinations(app, options);
    return options;
}

} // namespace platform
