// The window settings file: its text, its place, and reading and writing it.

#include "platform/window/window_settings.h"

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <set>
#include <sys/stat.h>

#include "platform/failure.h"
#include "platform/file_io.h"
#include "platform/files.h"
#include "platform/printable.h"

namespace platform {

namespace {

// A longer file is no settings file of ours (and is not read to its end).
constexpr std::size_t MostBytes = std::size_t{64} * 1024;

constexpr std::array<std::pair<Scaling, const char*>, 3> ScalingNames{
    {{Scaling::Sharp, "sharp"}, {Scaling::Pixel, "pixel"}, {Scaling::Nearest, "nearest"}}};

std::string_view trimmed(std::string_view s) {
    const std::size_t first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

// Why a text is not a settings file, as the exception that ends its reading.
struct BadLine {
    std::string reason;
};

std::optional<int> number(std::string_view text) {
    const bool negative = !text.empty() && text[0] == '-';
    const std::string_view digits = negative ? text.substr(1) : text;
    if (digits.empty() || digits.size() > 6) return std::nullopt;
    int value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return negative ? -value : value;
}

// The lines of the file, each key at most once, into the settings.
class SettingsParser {
  public:
    WindowSettings parse(std::string_view text) {
        int line = 0;
        while (!text.empty()) {
            ++line;
            const std::size_t end = text.find('\n');
            const std::string_view content = trimmed(text.substr(0, end));
            text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
            if (content.empty() || content[0] == '#') continue;
            try {
                take(content);
            } catch (const BadLine& bad) {
                throw BadLine{"line " + std::to_string(line) + ": " + bad.reason};
            }
        }
        const int given = !!x_ + !!y_ + !!width_ + !!height_;
        if (given != 0 && given != 4)
            throw BadLine{"the place and size need all of x, y, width and height"};
        if (given == 4) settings_.geometry = ScreenRect{*x_, *y_, *width_, *height_};
        return settings_;
    }

  private:
    void take(std::string_view content) {
        const std::size_t equals = content.find('=');
        if (equals == std::string_view::npos) throw BadLine{"not a line \"key = value\""};
        const std::string key(trimmed(content.substr(0, equals)));
        const std::string_view value = trimmed(content.substr(equals + 1));
        if (!seen_.insert(key).second) throw BadLine{"\"" + printable(key) + "\" is given twice"};
        if (key == "x")
            x_ = coordinate(value);
        else if (key == "y")
            y_ = coordinate(value);
        else if (key == "width")
            width_ = size(value);
        else if (key == "height")
            height_ = size(value);
        else if (key == "fullscreen")
            settings_.fullscreen = yesNo(key, value);
        else if (key == "mute")
            settings_.mute = yesNo(key, value);
        else if (key == "scaling")
            settings_.scaling = scaling(value);
        else
            throw BadLine{"unknown setting \"" + printable(key) + "\""};
    }

    static int coordinate(std::string_view value) {
        const std::optional<int> n = number(value);
        if (!n || *n < -100000 || *n > 100000)
            throw BadLine{"\"" + printable(value) + "\" is not a place on the desktop"};
        return *n;
    }

    static int size(std::string_view value) {
        const std::optional<int> n = number(value);
        if (!n || *n < 1 || *n > 100000)
            throw BadLine{"\"" + printable(value) + "\" is not a window size"};
        return *n;
    }

    static bool yesNo(const std::string& key, std::string_view value) {
        if (value == "yes") return true;
        if (value == "no") return false;
        throw BadLine{key + " is yes or no, not \"" + printable(value) + "\""};
    }

    static Scaling scaling(std::string_view value) {
        for (const auto& [mode, name] : ScalingNames)
            if (value == name) return mode;
        throw BadLine{"scaling is sharp, pixel or nearest, not \"" + printable(value) + "\""};
    }

    WindowSettings settings_;
    std::optional<int> x_, y_, width_, height_;
    std::set<std::string> seen_;
};

// The file's bytes, read without following a link, waiting on a pipe or opening a device;
// nothing when missing.
std::optional<std::string> fileText(const std::filesystem::path& file) {
    struct stat info {};
    if (::lstat(file.c_str(), &info) != 0 && errno == ENOENT) return std::nullopt;
    std::string text;
    try {
        const FileDescriptor open = openRegularFile(AT_FDCWD, file.string(), Links::Refused);
        text = readTextAtMost(open.get(), file.string(), MostBytes + 1, Excess::Ignored);
    } catch (const PlatformFailure& failure) {
        throw BadLine{failure.reason()};
    }
    if (text.size() > MostBytes) throw BadLine{"too long for window settings"};
    return text;
}

} // namespace

WindowSettingsRead parseWindowSettings(std::string_view text) {
    try {
        return {SettingsParser().parse(text), ""};
    } catch (const BadLine& bad) {
        return {WindowSettings{}, bad.reason};
    }
}

std::string windowSettingsText(const WindowSettings& settings) {
    std::string text = "# Flipdom's window, as it was when it closed.\n";
    if (const std::optional<ScreenRect>& g = settings.geometry) {
        text += "x = " + std::to_string(g->x) + "\ny = " + std::to_string(g->y) + "\n";
        text += "width = " + std::to_string(g->width) + "\nheight = " + std::to_string(g->height) +
                "\n";
    }
    text += std::string("fullscreen = ") + (settings.fullscreen ? "yes" : "no") + "\n";
    for (const auto& [mode, name] : ScalingNames)
        if (mode == settings.scaling) text += std::string("scaling = ") + name + "\n";
    text += std::string("mute = ") + (settings.mute ? "yes" : "no") + "\n";
    return text;
}

std::filesystem::path windowSettingsFile() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    std::filesystem::path folder;
    const char* home = std::getenv("HOME");
    // A relative path in either is ignored, as the XDG rules have it: it would name a folder
    // wherever the game happens to be started.
    if (config && config[0] == '/') {
        folder = config;
    } else if (home && home[0] == '/') {
        folder = std::filesystem::path(home) / ".config";
    } else {
        return {};
    }
    return folder / "flipdom" / "flipdom.conf";
}

WindowSettingsRead readWindowSettings(const std::filesystem::path& file) {
    try {
        const std::optional<std::string> text = fileText(file);
        if (!text) return {};
        WindowSettingsRead read = parseWindowSettings(*text);
        if (!read.problem.empty()) read.problem = file.string() + ": " + read.problem;
        return read;
    } catch (const BadLine& bad) {
        return {WindowSettings{}, file.string() + ": " + bad.reason};
    }
}

std::string writeWindowSettings(const std::filesystem::path& file, const WindowSettings& settings) {
    const std::string failed = "cannot save the window settings in " + file.string() + ": ";
    const std::string text = windowSettingsText(settings);
    try {
        makeDirectories(file.parent_path(), 0700); // the user's own, as the XDG rules ask
        // Windows closing at once take turns, and under the lock the new files of a save that
        // was killed before its rename are swept away.
        const FileDescriptor folder = openDirectory(file.parent_path());
        if (!lockDirectory(folder.get(), WriteLockWaitSeconds))
            return failed + "another flipdom has been saving there for " +
                   std::to_string(WriteLockWaitSeconds) + " seconds";
        removeLeftovers(folder.get(), file.filename().string());
        replaceFile(folder.get(), file.filename().string(),
                    std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
    } catch (const PlatformFailure& failure) {
        return failed + failure.reason();
    }
    return "";
}

WindowSettings startingSettings(const WindowSettings& remembered, const Options& options) {
    WindowSettings start = remembered;
    if (options.scale != 0) start.geometry.reset();
    if (options.fullscreen) start.fullscreen = true;
    if (options.windowed) start.fullscreen = false;
    if (options.scaling) start.scaling = *options.scaling;
    if (options.mute) start.mute = true;
    return start;
}

WindowSettings settingsToRemember(const WindowSettings& remembered, const WindowSettings& atStart,
                                  const WindowSettings& atClose) {
    WindowSettings kept = remembered;
    if (atClose.geometry != atStart.geometry) kept.geometry = atClose.geometry;
    if (atClose.fullscreen != atStart.fullscreen) kept.fullscreen = atClose.fullscreen;
    if (atClose.scaling != atStart.scaling) kept.scaling = atClose.scaling;
    if (atClose.mute != atStart.mute) kept.mute = atClose.mute;
    return kept;
}

} // namespace platform
