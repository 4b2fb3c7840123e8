#include "platform/screen_text.h"

#include "platform/cp437.h"
#include "platform/text.h"

namespace platform {

std::string screenText(const Text& text) {
    std::string out;
    for (int row = 1; row <= Text::Rows; ++row) {
        std::string line = cp437ToUtf8(text.gridRow(row));
        line.erase(line.find_last_not_of(' ') + 1);
        out += line + "\n";
    }
    return out;
}

} // namespace platform
