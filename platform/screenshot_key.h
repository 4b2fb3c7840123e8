#pragma once
// The screenshot key (F12 in the window, <F12> in a key script): the shown screen saved as two
// PNG files in the folder `screenshots` of the game directory, named by the local date and
// time: the emulated screen's own pixels (640x350 or 640x200), and the 4:3 picture as the
// player sees it, sharp-scaled to 1280x960. Files already there are never overwritten.

#include <ctime>
#include <filesystem>
#include <string>

namespace platform {

class Video;

struct SavedScreenshots {
    std::filesystem::path exact;  // empty when nothing was saved
    std::filesystem::path scaled; // the 4:3 copy
    std::string error;            // why nothing was saved, naming the file or folder
};

// The size of the 4:3 copy.
constexpr int ScaledShotWidth = 1280;
constexpr int ScaledShotHeight = 960;

SavedScreenshots saveScreenshotPair(const Video& video, const std::filesystem::path& gameDirectory,
                                    const std::tm& localTime);

// The host's local date and time, which names the files.
std::tm localTimeNow();

} // namespace platform
