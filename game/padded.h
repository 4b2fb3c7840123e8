#pragma once
// Message-row texts are padded with blanks to a fixed length so that they wipe longer texts.

#include <string>
#include <string_view>

namespace flipdom {

inline std::string padded(std::string_view text, std::size_t length) {
    std::string s(text);
    if (s.size() < length) s.append(length - s.size(), ' ');
    return s;
}

} // namespace flipdom
