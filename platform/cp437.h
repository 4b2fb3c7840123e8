#pragma once
// Code page 437, the character set of the PC's display adapters, and its Unicode equivalents.

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The Unicode character that code page 437 shows for a byte (the glyphs of 1-31 and 127
// included); byte 0 shows as a blank.
char32_t cp437ToUnicode(unsigned char character);

// Code page 437 text as UTF-8.
std::string cp437ToUtf8(std::string_view cp437);

// UTF-8 text as code page 437; nothing when the text is not valid UTF-8 or holds a character
// that code page 437 lacks.
std::optional<std::string> utf8ToCp437(std::string_view utf8);

} // namespace platform
