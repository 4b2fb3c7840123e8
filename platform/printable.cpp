#include "platform/printable.h"

namespace platform {

std::string printable(std::string_view text, std::size_t longest) {
    std::string shown;
    for (char c : text.substr(0, longest))
        shown += static_cast<unsigned char>(c) < 0x20 || c == 0x7F ? '?' : c;
    return text.size() > longest ? shown + "..." : shown;
}

} // namespace platform
