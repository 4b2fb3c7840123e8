#pragma once
// What the port itself tells the player beside the game's own screens, which never show it: a
// file that could not be saved. Each notice is one line on standard error ("flipdom: ..."), and
// a backend with a window shows it there too for a few seconds.

#include <cstdio>
#include <functional>
#include <string>
#include <utility>

namespace platform {

class Notices {
  public:
    using Show = std::function<void(const std::string& line)>;

    // From now on every notice is shown this way too (the window does it in its title).
    void showWith(Show show) { show_ = std::move(show); }

    void tell(const std::string& line) const {
        std::fprintf(stderr, "flipdom: %s\n", line.c_str());
        if (show_) show_(line);
    }

  private:
    Show show_;
};

} // namespace platform
