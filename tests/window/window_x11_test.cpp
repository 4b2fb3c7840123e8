// The game in a real window under a virtual X server of 1024x768 (xvfb-run), driven from the
// outside by xdotool as a player's mouse and keyboard would: the window fits and is centred,
// a click on a square plays it, F12 saves both pictures, nothing is said about the missing
// sound card, and the window's settings are written when it closes; a signal keeps the game
// as the close button does; F5 and F9 keep and restore it. Skipped without a display or
// without xdotool.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <thread>

#include "tests/support/png_reader.h"
#include "tests/support/temp_dir.h"

extern char** environ;

namespace {

using namespace std::chrono_literals;
using flipdom::test::TempDir;

// What a shell command printed on its standard output.
std::string output(const std::string& command) {
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
        pclose(pipe);
    }
    return out;
}

void xdotool(const std::string& arguments) {
    ASSERT_EQ(std::system(("xdotool " + arguments + " >/dev/null 2>&1").c_str()), 0) << arguments;
}

// `flipdom` in a window, in a game directory with the shipped data, with its own settings
// folder and its standard error in a file; killed if the test leaves it running.
class WindowedFlipdom {
  public:
    explicit WindowedFlipdom(const TempDir& dir) : dir_(dir) {
        for (const auto& file : std::filesystem::directory_iterator(DATA_DIR))
            std::filesystem::copy_file(file.path(), dir.path() / file.path().filename());
        const std::string errors = (dir.path() / "stderr.txt").string();
        const std::string config = "XDG_CONFIG_HOME=" + (dir.path() / "config").string();
        std::vector<std::string> environment{config};
        for (char** e = environ; *e; ++e)
            if (std::string(*e).rfind("XDG_CONFIG_HOME=", 0) != 0 &&
                std::string(*e).rfind("SDL_AUDIODRIVER=", 0) != 0)
                environment.push_back(*e);
        std::vector<char*> envp;
        envp.reserve(environment.size() + 1);
        for (std::string& e : environment) envp.push_back(e.data());
        envp.push_back(nullptr);
        std::string binary = FLIPDOM_BINARY, dirOption = "--dir", gameDir = dir.path().string();
        char* argv[] = {binary.data(), dirOption.data(), gameDir.data(), nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT, 0644);
        if (posix_spawn(&pid_, binary.c_str(), &actions, nullptr, argv, envp.data()) != 0) pid_ = 0;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~WindowedFlipdom() {
        if (pid_ == 0) return;
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }

    // The exit status once it ended within the time, else -1.
    int waitForEnd(std::chrono::seconds limit) {
        for (auto end = std::chrono::steady_clock::now() + limit;
             std::chrono::steady_clock::now() < end; std::this_thread::sleep_for(50ms)) {
            int status = 0;
            if (pid_ != 0 && waitpid(pid_, &status, WNOHANG) == pid_) {
                pid_ = 0;
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
        }
        return -1;
    }

    std::string errors() const { return dir_.read("stderr.txt"); }
    void signal(int number) const { kill(pid_, number); }

  private:
    const TempDir& dir_;
    pid_t pid_ = 0;
};

// The window's place and size as xdotool reports them: X, Y, WIDTH, HEIGHT.
std::map<std::string, int> geometry(const std::string& window) {
    std::map<std::string, int> values;
    std::istringstream lines(output("xdotool getwindowgeometry --shell " + window));
    for (std::string line; std::getline(lines, line);)
        if (const std::size_t equals = line.find('='); equals != std::string::npos)
            values[line.substr(0, equals)] = std::atoi(line.c_str() + equals + 1);
    return values;
}

// The finished files in a folder (none when it is missing): a screenshot being written is a
// hidden temporary file until it is renamed, and is left out.
std::set<std::filesystem::path> filesIn(const std::filesystem::path& folder) {
    std::set<std::filesystem::path> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (!entry.path().filename().string().starts_with(".")) files.insert(entry.path());
    return files;
}

// Presses F12 until the screenshot shows what `ready` looks for (the game may still be busy
// with the keys of a click when the first press arrives), each time waiting for the two new
// files; the pair of the last press (the 4:3 copy first), empty when it never showed.
std::vector<std::filesystem::path>
screenshotWhen(const std::filesystem::path& folder,
               const std::function<bool(const flipdom::test::Picture&)>& ready) {
    for (int press = 0; press < 20; ++press) {
        const std::set<std::filesystem::path> before = filesIn(folder);
        xdotool("key F12");
        std::vector<std::filesystem::path> pair;
        for (int wait = 0; wait < 100 && pair.size() < 2; ++wait) {
            std::this_thread::sleep_for(50ms);
            pair.clear();
            for (const std::filesystem::path& file : filesIn(folder))
                if (!before.count(file)) pair.push_back(file);
        }
        if (pair.size() != 2) return {};
        std::sort(pair.begin(), pair.end());
        if (ready(flipdom::test::readPng(pair[1]))) return pair;
    }
    return {};
}

TEST(RealWindow, FitsIsCentredAndTakesClicksAndTheScreenshotKey) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    if (std::system("command -v xdotool >/dev/null 2>&1") != 0) GTEST_SKIP() << "no xdotool";
    TempDir dir;
    WindowedFlipdom flipdom(dir);
    const std::string window =
        output("timeout 20 xdotool search --sync --onlyvisible --name '^Flipdom$' | head -n 1");
    ASSERT_FALSE(window.empty()) << flipdom.errors();
    const std::string id = window.substr(0, window.find('\n'));

    // 1024x768 holds 960x720 (three times 320x240), centred.
    std::map<std::string, int> g = geometry(id);
    EXPECT_EQ(g["WIDTH"], 960);
    EXPECT_EQ(g["HEIGHT"], 720);
    EXPECT_EQ(g["X"], 32);
    EXPECT_EQ(g["Y"], 24);

    // Each click waits until the screen that takes it shows: a click that comes while the game
    // is still drawing finds a screen that accepts nothing, and does nothing.
    const std::filesystem::path shots = dir.path() / "screenshots";
    auto settingsScreen = [](const flipdom::test::Picture& shot) {
        return std::count(shot.pixels.begin(), shot.pixels.end(), 0xAAAAAAu) > 10000;
    };
    ASSERT_EQ(screenshotWhen(shots, settingsScreen).size(), 2u) << flipdom.errors();
    // The start item, at (430,132) on the 640x350 screen, which the window shows 960x720.
    xdotool("mousemove --window " + id + " 645 272 click 1");
    auto cursorOn44 = [](const flipdom::test::Picture& shot) {
        return shot.width == 640 && shot.at(332, 177) == 0xFFFFFFu && shot.at(287, 142) == 0u;
    };
    ASSERT_EQ(screenshotWhen(shots, cursorOn44).size(), 2u) << flipdom.errors();
    // Square (3,4), whose middle is (286,107).
    xdotool("mousemove --window " + id + " 429 220 click 1");
    auto blackOn34 = [](const flipdom::test::Picture& shot) {
        return shot.width == 640 && shot.at(286, 107) == 0u;
    };
    const std::vector<std::filesystem::path> files = screenshotWhen(shots, blackOn34);
    ASSERT_EQ(files.size(), 2u) << "the click's move never showed; " << flipdom.errors();
    const flipdom::test::Picture exact = flipdom::test::readPng(files[1]);
    const flipdom::test::Picture scaled = flipdom::test::readPng(files[0]);
    EXPECT_EQ(exact.height, 350);
    EXPECT_EQ(scaled.width, 1280);
    EXPECT_EQ(scaled.height, 960);

    // Leave through the closing pages: the settings are written as the window closes.
    xdotool("key Escape");
    std::this_thread::sleep_for(300ms);
    xdotool("key a");
    std::this_thread::sleep_for(300ms);
    xdotool("key a");
    EXPECT_EQ(flipdom.waitForEnd(20s), 0);
    EXPECT_EQ(flipdom.errors(), "") << "nothing on stderr, no ALSA lines among it";
    const std::string settings = dir.read("config/flipdom/flipdom.conf");
    EXPECT_NE(settings.find("scaling = sharp"), std::string::npos) << settings;
}

// The settings screen, the board with the cursor on (4,4), and Black's disc on (3,4).
bool settingsScreen(const flipdom::test::Picture& shot) {
    return std::count(shot.pixels.begin(), shot.pixels.end(), 0xAAAAAAu) > 10000;
}
bool cursorOn44(const flipdom::test::Picture& shot) {
    return shot.width == 640 && shot.at(332, 177) == 0xFFFFFFu && shot.at(287, 142) == 0u;
}
bool blackOn34(const flipdom::test::Picture& shot) {
    return shot.width == 640 && shot.at(286, 107) == 0u;
}

// Waits for the game's window and puts the pointer over it, so that keys go there; its id.
std::string showWindow() {
    const std::string found =
        output("timeout 20 xdotool search --sync --onlyvisible --name '^Flipdom$' | head -n 1");
    std::string id = found.substr(0, found.find('\n'));
    if (!id.empty()) xdotool("mousemove --window " + id + " 5 5");
    return id;
}

// The program's key presses in a journal file: its "k" lines.
std::string pressesIn(const std::string& journal) {
    std::istringstream lines(journal);
    std::string presses;
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with("k ")) presses += line + "\n";
    return presses;
}

// A game on its board when a signal ends the window: kept as left early and for --resume, the
// window's settings saved, status 0, as with the close button.
TEST(RealWindow, ASignalKeepsTheGameAndTheWindowSettings) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    if (std::system("command -v xdotool >/dev/null 2>&1") != 0) GTEST_SKIP() << "no xdotool";
    for (const int number : {SIGTERM, SIGINT, SIGHUP, SIGQUIT}) {
        SCOPED_TRACE(number);
        TempDir dir;
        WindowedFlipdom flipdom(dir);
        ASSERT_NE(showWindow(), "") << flipdom.errors();
        const std::filesystem::path shots = dir.path() / "screenshots";
        ASSERT_EQ(screenshotWhen(shots, settingsScreen).size(), 2u) << flipdom.errors();
        xdotool("key Return");
        ASSERT_EQ(screenshotWhen(shots, cursorOn44).size(), 2u) << flipdom.errors();
        flipdom.signal(number);
        EXPECT_EQ(flipdom.waitForEnd(20s), 0) << flipdom.errors();
        EXPECT_NE(dir.read("games.ggf").find("RE[?]"), std::string::npos) << flipdom.errors();
        EXPECT_NE(dir.read("left-game.journal"), "");
        EXPECT_NE(dir.read("config/flipdom/flipdom.conf"), "");
    }
}

// F5 keeps the game, F9 goes back to it: the move played between is undone, and the run goes
// on from the quick save's presses alone.
TEST(RealWindow, QuickSaveAndRestore) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    if (std::system("command -v xdotool >/dev/null 2>&1") != 0) GTEST_SKIP() << "no xdotool";
    TempDir dir;
    WindowedFlipdom flipdom(dir);
    const std::string first = showWindow();
    ASSERT_NE(first, "") << flipdom.errors();
    const std::filesystem::path shots = dir.path() / "screenshots";
    ASSERT_EQ(screenshotWhen(shots, settingsScreen).size(), 2u) << flipdom.errors();
    xdotool("key Return");
    ASSERT_EQ(screenshotWhen(shots, cursorOn44).size(), 2u) << flipdom.errors();
    xdotool("key F5");
    for (int wait = 0; wait < 100 && dir.read("quick-save.journal").empty(); ++wait)
        std::this_thread::sleep_for(50ms);
    const std::string saved = dir.read("quick-save.journal");
    ASSERT_NE(saved, "") << flipdom.errors();
    xdotool("key Up");
    xdotool("key Return");
    ASSERT_EQ(screenshotWhen(shots, blackOn34).size(), 2u) << flipdom.errors();
    xdotool("key F9"); // the window opens anew
    for (int wait = 0;
         wait < 100 && output("xdotool search --onlyvisible --name '^Flipdom$'").starts_with(first);
         ++wait)
        std::this_thread::sleep_for(50ms);
    ASSERT_NE(showWindow(), "") << flipdom.errors();
    auto restored = [](const flipdom::test::Picture& shot) {
        return cursorOn44(shot) && !blackOn34(shot);
    };
    EXPECT_EQ(screenshotWhen(shots, restored).size(), 2u) << flipdom.errors();
    flipdom.signal(SIGTERM);
    EXPECT_EQ(flipdom.waitForEnd(20s), 0) << flipdom.errors();
    EXPECT_EQ(pressesIn(dir.read("left-game.journal")), pressesIn(saved));
}

} // namespace
