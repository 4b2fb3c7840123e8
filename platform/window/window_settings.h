#pragma once
// The window's own settings, remembered from one run to the next in a small text file,
// $XDG_CONFIG_HOME/flipdom/flipdom.conf (by default ~/.config/flipdom/flipdom.conf):
//
//   # Flipdom's window, as it was when it closed.
//   x = 320
//   y = 60
//   width = 1280
//   height = 960
//   fullscreen = no
//   scaling = sharp
//   mute = no
//
// Blank lines and lines starting with '#' are passed over; the place and size are optional, but
// all four or none. The file is written whole when the window closes. A file that is not such
// a file (damaged, a link, or something else under that name) is passed over with one line on
// stderr, and the next close writes it anew, unless a directory, FIFO or device holds the name:
// that is left as it is, and the close says so.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/letterbox.h"
#include "platform/options.h"

namespace platform {

struct WindowSettings {
    std::optional<ScreenRect> geometry; // the window's inside, in desktop coordinates
    bool fullscreen = false;
    Scaling scaling = Scaling::Sharp;
    bool mute = false;

    bool operator==(const WindowSettings&) const = default;
};

// Settings read from a file, or the defaults with the reason why the file was passed over.
struct WindowSettingsRead {
    WindowSettings settings;
    std::string problem; // empty: read as it is (or no file at all)
};

WindowSettingsRead parseWindowSettings(std::string_view text);
std::string windowSettingsText(const WindowSettings& settings);

// Where the settings live: under XDG_CONFIG_HOME when that is an absolute path, else under
// HOME/.config when HOME is one; empty when neither is, and then nothing is remembered.
std::filesystem::path windowSettingsFile();

// A missing file gives the defaults and no problem; a problem names the file.
WindowSettingsRead readWindowSettings(const std::filesystem::path& file);

// Writes the file (and its folders when missing, made 0700; a file that is there keeps its mode),
// under the lock on the folder that sweeps what killed saves left; one that finds the lock held
// for WriteLockWaitSeconds writes nothing. Empty on success, else the message.
constexpr int WriteLockWaitSeconds = 3;
std::string writeWindowSettings(const std::filesystem::path& file, const WindowSettings& settings);

// What a run starts with: the remembered settings, each overridden by its option. A scale on
// the command line sets the size, so the remembered place and size give way to it.
WindowSettings startingSettings(const WindowSettings& remembered, const Options& options);

// What is written at the close: the remembered settings with what changed in the window during
// the run, so that an option stays an option of its own run.
WindowSettings settingsToRemember(const WindowSettings& remembered, const WindowSettings& atStart,
                                  const WindowSettings& atClose);

} // namespace platform
