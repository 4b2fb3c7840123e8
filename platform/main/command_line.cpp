// The `flipdom` command line reader.

#include "platform/main/command_line.h"

#include <algorithm>

namespace platform {

namespace {

// "HH:MM:SS" as seconds since midnight.
std::optional<double> clockTime(const std::string& text) {
    if (text.size() != 8 || text[2] != ':' || text[5] != ':') return std::nullopt;
    int fields[3];
    for (int i = 0; i < 3; ++i) {
        const char tens = text[3 * i], units = text[3 * i + 1];
        if (tens < '0' || tens > '9' || units < '0' || units > '9') return std::nullopt;
        fields[i] = (tens - '0') * 10 + (units - '0');
    }
    if (fields[0] > 23 || fields[1] > 59 || fields[2] > 59) return std::nullopt;
    return fields[0] * 3600.0 + fields[1] * 60.0 + fields[2];
}

Scaling scalingMode(const std::string& name) {
    if (name == "sharp") return Scaling::Sharp;
    if (name == "pixel") return Scaling::Pixel;
    if (name == "nearest") return Scaling::Nearest;
    throw UsageError("--scaling " + name + ": the scaling is sharp, pixel or nearest");
}

} // namespace

std::string usageText() {
    return "Usage:\n"
           "  flipdom [--dir DIR | --data DIR] [--adapter ega|cga] [--scale N]\n"
           "          [--fullscreen | --windowed] [--scaling sharp|pixel|nearest] [--mute]\n"
           "          [--no-mouse] [--no-record]\n"
           "  flipdom --headless --keys FILE|- [--dir DIR | --data DIR] [--adapter ega|cga]\n"
           "          [--clock HH:MM:SS] [--screenshot FILE.png] [--screen-text FILE]\n"
           "          [--no-record]\n"
           "  flipdom --help | --version\n"
           "\n"
           "Flipdom, Othello on an emulated PC of the 1980s.\n"
           "  --dir DIR          the game directory with its data files, used as it is\n"
           "                     (default: $XDG_DATA_HOME/flipdom, made and filled when needed)\n"
           "  --data DIR         where the default game directory's files come from\n"
           "                     (default: the data directory installed with flipdom)\n"
           "  --adapter ega|cga  the display adapter; cga has no 640x350 mode (default: ega)\n"
           "  --scale N          initial window size, N times 640x480 (at most what fits)\n"
           "  --fullscreen       start in full screen (Alt+Enter toggles it)\n"
           "  --windowed         start in a window, even when full screen was remembered\n"
           "  --scaling MODE     sharp: even pixels, smoothed edges (default); pixel: whole\n"
           "                     multiples only, black borders; nearest: nearest pixel\n"
           "  --mute             no beep (Ctrl+M toggles it)\n"
           "  --no-mouse         clicks do nothing\n"
           "  --no-record        keep no record of the games in DIR/games.ggf\n"
           "  --headless         no window and no sound; keys come from a key script\n"
           "  --keys FILE|-      the key script (- reads standard input)\n"
           "  --clock HH:MM:SS   the virtual clock's start (default: 12:00:00)\n"
           "  --screenshot FILE  save the shown screen as a PNG at the end\n"
           "  --screen-text FILE write the 80x25 text grid as UTF-8 at the end\n"
           "\n"
           "In the window F12 saves a screenshot into screenshots/ in the game directory; the\n"
           "window's size, place, full screen, scaling and mute are remembered in\n"
           "$XDG_CONFIG_HOME/flipdom/flipdom.conf (the options override them for one run).\n"
           "\n"
           "Headless exit status: 0 the game ended, 1 a failure, 2 bad usage or key script,\n"
           "3 the key script ran out while the game waited for a key.\n";
}

Options parseCommandLine(const std::vector<std::string>& arguments) {
    Options options;
    std::vector<std::string> seen;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string word = arguments[i];
        std::optional<std::string> attached;
        if (const std::size_t equals = word.find('=');
            word.rfind("--", 0) == 0 && equals != std::string::npos) {
            attached = word.substr(equals + 1);
            word.resize(equals);
        }
        auto value = [&]() -> std::string {
            if (attached) return *attached;
            if (i + 1 >= arguments.size()) throw UsageError(word + " needs a value");
            return arguments[++i];
        };
        if (std::find(seen.begin(), seen.end(), word) != seen.end())
            throw UsageError(word + " is given twice");
        seen.push_back(word);
        if (word == "--help") {
            options.help = true;
        } else if (word == "--version") {
            options.version = true;
        } else if (word == "--headless") {
            options.headless = true;
        } else if (word == "--fullscreen") {
            options.fullscreen = true;
        } else if (word == "--no-record") {
            options.record = false;
        } else if (word == "--windowed") {
            options.windowed = true;
        } else if (word == "--mute") {
            options.mute = true;
        } else if (word == "--no-mouse") {
            options.mouse = false;
        } else if (word == "--scaling") {
            options.scaling = scalingMode(value());
        } else if (word == "--keys") {
            options.keys = value();
            if (options.keys.empty()) throw UsageError("--keys needs a file name or -");
        } else if (word == "--dir") {
            options.directory = value();
            if (options.directory.empty()) throw UsageError("--dir needs a directory");
        } else if (word == "--data") {
            options.data = value();
            if (options.data.empty()) throw UsageError("--data needs a directory");
        } else if (word == "--adapter") {
            const std::string adapter = value();
            if (adapter == "ega")
                options.adapter = Adapter::Ega;
            else if (adapter == "cga")
                options.adapter = Adapter::Cga;
            else
                throw UsageError("--adapter " + adapter + ": the adapter is ega or cga");
        } else if (word == "--scale") {
            const std::string scale = value();
            if (scale.size() != 1 || scale[0] < '1' || scale[0] > '8')
                throw UsageError("--scale " + scale + ": the scale is a number 1-8");
            options.scale = scale[0] - '0';
        } else if (word == "--clock") {
            const std::string time = value();
            const std::optional<double> seconds = clockTime(time);
            if (!seconds) throw UsageError("--clock " + time + ": the time is HH:MM:SS");
            options.clockSeconds = *seconds;
        } else if (word == "--screenshot") {
            options.screenshot = value();
        } else if (word == "--screen-text") {
            options.screenText = value();
        } else {
            throw UsageError(word.rfind("-", 0) == 0 ? "unknown option " + word
                                                     : "unexpected argument " + word);
        }
    }
    if (options.help || options.version) return options;
    auto has = [&seen](const char* word) {
        return std::find(seen.begin(), seen.end(), word) != seen.end();
    };
    if (has("--dir") && has("--data"))
        throw UsageError("--data works only without --dir: nothing is copied into a --dir game "
                         "directory");
    if (options.headless) {
        if (options.keys.empty()) throw UsageError("--headless needs --keys FILE|-");
        for (const char* windowOnly :
             {"--scale", "--fullscreen", "--windowed", "--scaling", "--mute", "--no-mouse"})
            if (has(windowOnly))
                throw UsageError(std::string(windowOnly) + " needs a window, not --headless");
    } else {
        if (options.fullscreen && options.windowed)
            throw UsageError("--fullscreen and --windowed exclude each other");
        for (const char* headlessOnly : {"--keys", "--clock", "--screenshot", "--screen-text"})
            if (has(headlessOnly))
                throw UsageError(std::string(headlessOnly) + " works only with --headless");
    }
    return options;
}

} // namespace platform
