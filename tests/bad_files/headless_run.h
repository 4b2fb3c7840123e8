#pragma once
// One headless run of flipdom on a game directory that holds the shipped data files, some of
// them damaged by the test. The key script, the screen text and stderr live in a directory of
// their own, so that the game directory can be made read-only.

#include <filesystem>
#include <string>
#include <vector>

namespace bad_files {

struct RunResult {
    int status = -1;
    std::vector<std::string> rows;     // the text grid at the end, rows 1..25 at 0..24
    std::vector<std::string> messages; // the lines of stderr that start "flipdom:"
    std::filesystem::path screenshot;
};

class HeadlessRun {
  public:
    HeadlessRun();
    ~HeadlessRun();
    HeadlessRun(const HeadlessRun&) = delete;
    HeadlessRun& operator=(const HeadlessRun&) = delete;

    const std::filesystem::path& gameDir() const { return gameDir_; }
    void write(const std::string& name, const std::string& bytes) const;
    std::string read(const std::string& name) const;

    // From now on the game cannot create, replace or remove any file of its directory. Run as
    // root, the game then runs as the user nobody, for whom the permissions hold.
    void makeReadOnly();

    // From now on the game may add files to its directory but cannot replace or remove the
    // ones there: the directory is shared (anyone may write, the sticky bit set) and its files
    // are another user's. Needs root, as the game then runs as the user nobody.
    void makeSharedWithOthersFiles();

    // Runs `flipdom --headless` with the key script and the options ("--adapter cga").
    RunResult run(const std::string& keys, const std::string& options = "") const;

  private:
    std::filesystem::path root_;
    std::filesystem::path gameDir_;
    std::filesystem::path work_;
    bool asNobody_ = false;
};

// The shipped data file, as bytes.
std::string shippedFile(const std::string& name);

} // namespace bad_files
