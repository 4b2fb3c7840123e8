#pragma once
// The text grid as the user reads it: what --screen-text saves and what the browser page
// hands to scripts beside the picture.

#include <string>

namespace platform {

class Text;

// The 25 rows of the text grid in UTF-8, each without trailing blanks and ended by a line feed.
std::string screenText(const Text& text);

} // namespace platform
