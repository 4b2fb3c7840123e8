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

// How a run is started, beyond its key script.
struct Invocation {
    std::string options = {}; // more options of flipdom ("--adapter cga")
    std::string limits = {};  // shell commands run before the program ("ulimit -f 4")
    bool screenFiles = true;  // --screen-text and --screenshot into the work directory
};

class HeadlessRun {
  public:
    HeadlessRun();
    ~HeadlessRun();
    HeadlessRun(const HeadlessRun&) = delete;
    HeadlessRun& operator=(const HeadlessRun&) = delete;

    const std::filesystem::path& gameDir() const { return gameDir_; }
    // A directory beside the game directory, for the files links planted in it point at.
    const std::filesystem::path& outsideDir() const { return outside_; }
    // Where the key script, the screen text and stderr go; the program runs here.
    const std::filesystem::path& workDir() const { return work_; }
    void write(const std::string& name, const std::string& bytes) const;
    std::string read(const std::string& name) const;

    // From now on the game cannot create, replace or remove any file of its directory. Run as
    // root, the game then runs as the user nobody, for whom the permissions hold.
    void makeReadOnly();

    // From now on the game may add files to its directory but cannot replace or remove the
    // ones there: the directory is shared (anyone may write, the sticky bit set) and its files
    // are another user's. Needs root, as the game then runs as the user nobody.
    void makeSharedWithOthersFiles();

    // Runs `flipdom --headless` with the key script and the options ("--adapter cga"). A run
    // that hangs is ended after two minutes (status 124); outside the sanitizer build, a run
    // that takes gigabytes of memory fails instead of taking the machine's.
    RunResult run(const std::string& keys, const std::string& options = "") const;
    RunResult run(const std::string& keys, const Invocation& how) const;

  private:
    std::filesystem::path root_;
    std::filesystem::path gameDir_;
    std::filesystem::path work_;
    std::filesystem::path outside_;
    bool asNobody_ = false;
};

// The shipped data file, as bytes.
std::string shippedFile(const std::string& name);

} // namespace bad_files
