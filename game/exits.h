#pragma once
// Leaving the game for the exit pages from a key loop (Escape, "q", or N at the end of a game).
// The Escape trap throws platform::EscapeTrap instead; both end in the exit pages.

namespace flipdom {

struct ExitToPages {};

} // namespace flipdom
