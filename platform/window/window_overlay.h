#pragma once
// What the window draws over its output beside the emulated picture, never into it (so never
// into a screenshot either): the host's messages ("Screenshot saved", "Sound muted", a file
// that could not be saved), each for two seconds in the border at the bottom left when it is
// wide or tall enough and over the picture's bottom right corner otherwise; and the buttons of
// answers the screen takes but does not show (the CGA questions' Y, N and digits), over the places
// it gives them. Drawn in the PC's own 8x14 characters.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/letterbox.h"
#include "platform/screen_input.h"

namespace platform {

// The host's messages: the last one shown for MessageMs after it came.
class HostMessages {
  public:
    static constexpr uint64_t MessageMs = 2000;

    void show(std::string text, uint64_t now);
    // The message to show at `now`, if any.
    std::optional<std::string> current(uint64_t now) const;

  private:
    std::string text_;
    uint64_t until_ = 0;
};

// An image of 0xAARRGGBB pixels.
struct OverlayImage {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;
    bool operator==(const OverlayImage&) const = default;
};

// A message as a box of light text on dark grey, its lines wrapped to at most `columns`
// characters (at least 8) at blanks where they can be; characters outside code page 437 show as
// '?'.
OverlayImage messageImage(std::string_view utf8, int columns);

// A button: the label centred in a dark blue box with a light edge (yellow when highlighted),
// `width` x `height` pixels.
OverlayImage buttonImage(std::string_view label, int width, int height, bool highlighted = false);

// How many output pixels an overlay pixel takes: one per 480 output rows, at least one.
int overlayScale(PictureSize output);

// Where a message image goes, a margin away from the output's edges, enlarged by
// overlayScale(output) or less: at the bottom left in the border below or left of the picture
// when it fits there at some scale, else over the picture's bottom right corner (away from the
// prompts that the game prints at the left).
ScreenRect messagePlace(PictureSize output, const ScreenRect& picture, PictureSize image);

// The place of an emulated screen's rectangle in the output, for a picture of `page` pixels
// shown in `box`.
ScreenRect outputRect(const PixelRect& area, PictureSize page, const ScreenRect& box);

// The answers that the host draws as buttons: those with a place that the screen does not show.
std::vector<KeyChoice> drawnButtons(const ScreenAccepts& accepts);

// A gamepad's way through those buttons on a screen without a cursor or a bar of its own (the
// CGA questions, whose depth has no yes or no for X and Y): the d-pad moves a highlight along
// them (the first press shows it on the first), A presses the highlighted one. Elsewhere the
// buttons are padKeys'.
class PadFocus {
  public:
    std::vector<Key> press(const ScreenAccepts& accepts, PadButton button);
    // The highlighted button, by its index in drawnButtons(accepts); nothing when none is.
    std::optional<std::size_t> highlighted(const ScreenAccepts& accepts) const;

  private:
    std::vector<KeyChoice> buttons_; // those the highlight moves along
    std::optional<std::size_t> at_;
};

} // namespace platform
