#pragma once
// The palette of the EGA game screen: which EGA colour each attribute shows.

#include <array>

#include "display/level_styles.h"
#include "platform/video.h"

namespace flipdom {

using platform::PaletteEntry;

// Attributes 2 and 3 as the discs need them: 2 white, 3 black (outlines and Black discs).
constexpr PaletteEntry WhiteDiscColour{2, 63};
constexpr PaletteEntry BlackDiscColour{3, 0};

// Set in this order once the board is drawn. 1 the cursor's dots, 2 White discs, 4 the cursor
// ring and the side panel, 5 ordinary text, 8/9/13 the level words, 10 the felt, 15 the clocks.
constexpr std::array<PaletteEntry, 10> GamePalette{{
    WhiteDiscColour,
    {4, 27},
    {5, 7},
    levelStyle(Level::Master).colour,
    levelStyle(Level::Intermediate).colour,
    levelStyle(Level::Novice).colour,
    {14, 11},
    {15, 39},
    {1, 56},
    {10, 42},
}};

} // namespace flipdom
