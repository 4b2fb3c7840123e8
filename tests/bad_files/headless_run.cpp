/*
 * Builds a throwaway directory tree, runs the game on it through a shell command, and reads the
 * outcome back from files the run leaves in its work directory. Tests damage the copied data or
 * restrict the game directory first, then run, since the permission changes also set the flag that
 * makes a run drop root. One object can serve several runs on the same tree, which lasts until the
 * destructor.
 */
#include "headless_run.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>

namespace bad_files {
namespace {

// The whole file; empty when it is missing.
std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The text split at line ends.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream in(text);
    // A final line without a line end still counts, and a trailing one adds no empty row:
    // "a\n\nb\n" gives "a", "" and "b".
    for (std::string line; std::getline(in, line);) result.push_back(line);
    return result;
}

// A path for the shell: in single quotes, and a blank after it.
std::string quoted(const std::filesystem::path& path) {
    std::string text = "'";
    text += path.string();
    text += "' ";
    return text;
}

} // namespace

// Fresh directories: the game's with data/'s files, and one for the run's own files that
// any user may write.
HeadlessRun::HeadlessRun() {
    std::random_device seed;
    root_ = std::filesystem::temp_directory_path() /
            ("flipdom-bad-files-" + std::to_string(seed()) + std::to_string(seed()));
    gameDir_ = root_ / "game";
    work_ = root_ / "work";
    outside_ = root_ / "outside";
    std::filesystem::create_directories(gameDir_);
    std::filesystem::create_directories(work_);
    std::filesystem::create_directories(outside_);
    for (const auto& file : std::filesystem::directory_iterator(DATA_DIR))
        std::filesystem::copy_file(file.path(), gameDir_ / file.path().filename());
    using std::filesystem::perms;
    // The user nobody must be able to pass through the root to reach the directories below it and
    // the copied program.
    std::filesystem::permissions(root_, perms::owner_all | perms::group_read | perms::group_exec |
                                            perms::others_read | perms::others_exec);
    std::filesystem::permissions(work_, perms::all);
}

// Everything goes, the read-only game directory included.
HeadlessRun::~HeadlessRun() {
    // Errors are collected here and dropped, so that a failed cleanup does not throw out of the
    // destructor.
    std::error_code ignored;
    // Removing entries needs write permission on their directory, which makeReadOnly took away.
    std::filesystem::permissions(gameDir_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(root_, ignored);
}

void HeadlessRun::write(const std::string& name, const std::string& bytes) const {
    std::ofstream(gameDir_ / name, std::ios::binary | std::ios::trunc) << bytes;
}

std::string HeadlessRun::read(const std::string& name) const {
    return readFile(gameDir_ / name);
}

void HeadlessRun::makeReadOnly() {
    using std::filesystem::perms;
    std::filesystem::permissions(gameDir_, perms::owner_read | perms::owner_exec |
                                               perms::group_read | perms::group_exec |
                                               perms::others_read | perms::others_exec);
    asNobody_ = true;
}

void HeadlessRun::makeSharedWithOthersFiles() {
    // With the sticky bit, only a file's owner, the directory's owner or root may rename or remove
    // an entry.
    std::filesystem::permissions(gameDir_,
                                 std::filesystem::perms::all | std::filesystem::perms::sticky_bit);
    asNobody_ = true;
}

RunResult HeadlessRun::run(const std::string& keys, const std::string& options) const {
    return run(keys, Invocation{.options = options});
}

// One run; its status, screen and messages.
RunResult HeadlessRun::run(const std::string& keys, const Invocation& how) const {
    std::ofstream(work_ / "keys.txt", std::ios::binary) << keys;
    RunResult result;
    result.screenshot = work_ / "shot.png";
    std::string command = "cd '" + work_.string() + "' && ";
#ifndef __SANITIZE_ADDRESS__
    // The unit is KiB, so this is about 4 GB of address space.
    command += "ulimit -v 4000000 && "; // the sanitizer's shadow memory needs more
#endif
    // The semicolon lets the program start even when the last of these commands fails.
    if (!how.limits.empty()) command += how.limits + " ; ";
    command += "exec timeout -k 5 120 ";
    std::filesystem::path binary = FLIPDOM_BINARY;
    if (asNobody_ && geteuid() == 0) {
        // The build may lie where only root can reach it: nobody runs a copy of the program.
        std::filesystem::copy_file(binary, root_ / "flipdom",
                                   std::filesystem::copy_options::overwrite_existing);
        binary = root_ / "flipdom";
        command += "setpriv --reuid=65534 --regid=65534 --clear-groups ";
    }
    command += quoted(binary) + "--headless --keys " + quoted(work_ / "keys.txt");
    command += "--dir " + quoted(gameDir_);
    if (how.screenFiles) {
        command += "--screen-text " + quoted(work_ / "screen.txt");
        command += "--screenshot " + quoted(result.screenshot);
    }
    // The options stay unquoted so that the shell splits them: "--adapter cga" becomes two
    // arguments.
    command += how.options + " >/dev/null 2>" + quoted(work_ / "errors.txt");
    // Without this, a run that writes no screen would report the rows of the run before it.
    std::filesystem::remove(work_ / "screen.txt");
    const int status = std::system(command.c_str());
    // A run ended by a signal, or a shell that could not be started, gives -1.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.rows = lines(readFile(work_ / "screen.txt"));
    for (const std::string& line : lines(readFile(work_ / "errors.txt")))
        if (line.rfind("flipdom:", 0) == 0) result.messages.push_back(line);
    return result;
}

std::string shippedFile(const std::string& name) {
    // Reads the source directory, not a run's copy, so it still gives the original bytes after a
    // test has changed its own.
    return readFile(std::filesystem::path(DATA_DIR) / name);
}

} // namespace bad_files
