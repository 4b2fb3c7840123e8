#pragma once
// How each level shows on the EGA path, in one table: the word of the level line under the
// title, and the text attribute of that line with the EGA colour the game's palette gives it.
// The same colour goes to White's discs (attribute 2) at the end of a game the human won or
// tied at that level.

#include <array>
#include <cstddef>
#include <string_view>

#include "engine/types.h"
#include "platform/video.h"

namespace flipdom {

struct LevelStyle {
    std::string_view word;
    platform::PaletteEntry colour;
};

// By level, in the order of Level.
constexpr std::array<LevelStyle, 3> LevelStyles{{
    {"NOVICE", {13, 47}},
    {"ADVANCED", {8, 53}},
    {"MASTER", {9, 36}},
}};

constexpr const LevelStyle& levelStyle(Level level) {
    return LevelStyles[static_cast<std::size_t>(level)];
}

} // namespace flipdom
