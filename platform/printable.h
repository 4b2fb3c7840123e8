#pragma once
// Words from outside (an option's value, a line of a file) quoted in a message: a control
// character there would move the cursor, ring the bell or end the line on the user's terminal,
// and a line of megabytes would bury the message.

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// The text with every control character (below 0x20, and DEL) as '?', cut after `longest`
// characters with "..." in their place.
std::string printable(std::string_view text, std::size_t longest = 80);

} // namespace platform
