#pragma once
// The pictures of the settings screen.

#include "tools/picture_drawings.h"

namespace flipdom {

// "scrn.ega": the settings picture, for drawing at (92,28) with exclusive-or over a box of
// attribute 5. Blue panels hold every item's label in light text inside its highlight
// rectangle, so that the inverted bar shows it dark on light; the mark positions and the
// unmarked look at (191,84)-(200,94) are plain panel.
Picture drawSettingsPicture(platform::Video& video);

// "chk.ega": the 10x11 mark of a chosen item, a light tick on the panel's blue.
Picture drawCheckMark(platform::Video& video);

} // namespace flipdom
