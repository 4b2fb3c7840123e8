#pragma once
// games.ggf in the game directory, where every game played is kept as one record. A record is
// appended whole or not at all and never over what the file holds: a damaged file, or one that
// another program wrote, stays as it was with the new record after it. A record that cannot be
// kept never stops the game; the exit says so in one line.

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

class GameArchive {
  public:
    explicit GameArchive(const std::filesystem::path& gameDirectory);

    // Off (--no-record), keep() only counts the game.
    void setEnabled(bool enabled) { enabled_ = enabled; }

    // The games that gave their record since the count began, kept or not: every game that
    // began ends here, played out or left. The count begins at the start, and again where a
    // replay hands over (the replayed games ended in the run that played them).
    int gamesEnded() const { return gamesEnded_; }
    void restartCount() { gamesEnded_ = 0; }

    // Appends the record and a line end in one write, then waits until it is on the disk.
    // Never throws: a failure is counted, and the first one's reason kept for the exit line.
    void keep(std::string_view record);

    // The line for standard error at the exit; empty when every record was kept.
    std::string exitLine() const;

    // The host's local date and time as a record gives them: "2024.05.01_14:03:22.CEST".
    static std::string timestamp();

  private:
    std::filesystem::path file_;
    bool enabled_ = true;
    int failures_ = 0;
    int gamesEnded_ = 0;
    std::string firstReason_;
};

} // namespace platform
