// flipdom-soak: plays many whole games of Flipdom headless, in sessions of one program run
// each, on both display paths, and checks every turn and every game's end (see player.h).
// It stops at the first broken rule and leaves the session's key script and game directory
// behind, so that `flipdom --headless` replays it.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/run_game.h"
#include "memory_use.h"
#include "player.h"
#include "soak_options.h"
#include "work_directory.h"

namespace {

using namespace soak;

// One program run: its plan, its clock and its own dice, from the soak's seed and its number.
struct Session {
    int number;
    SessionPlan plan;
    int clockSeconds;
    uint64_t seed;
};

// The plan of session `number`, from the soak's seed alone.
Session drawSession(const SoakOptions& options, int number, int gamesLeft) {
    Session session{number, {}, 0, options.seed * 1000003 + static_cast<uint64_t>(number)};
    Dice dice(session.seed ^ 0x5eed);
    // Without a chosen adapter the sessions take turns, so that every soak covers both paths.
    session.plan.adapter = options.adapter   ? *options.adapter
                           : number % 2 == 1 ? platform::Adapter::Ega
                                             : platform::Adapter::Cga;
    session.plan.games = std::min(dice.between(1, 4), gamesLeft);
    // A soak of one plan plays its games to their end.
    session.plan.abandonLast = dice.chance(0.03) && !options.plan;
    session.plan.maxDepth = options.maxDepth;
    session.plan.fixedPlan = options.plan;
    // Every fifth session starts a few minutes before midnight, so that turns run across it.
    session.clockSeconds = number % 5 == 2 ? 86400 - dice.between(1, 300) : dice.below(86400);
    return session;
}

// "HH:MM:SS", for the replay's --clock.
std::string clockText(int seconds) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60,
                  seconds % 60);
    return text;
}

// Leaves what replays a failed session: its key script and its game directory as it started.
void keepFailure(const Session& session, const SoakMachine& pc, const GameDirectory& directory,
                 const std::string& settingsAtStart, const std::filesystem::path& into) {
    std::error_code error;
    std::filesystem::remove_all(into, error);
    if (!error) std::filesystem::create_directory(into, error);
    try {
        if (error)
            throw std::runtime_error("cannot make " + into.string() + ": " + error.message());
        directory.copyTo(into / "dir");
    } catch (const std::runtime_error& problem) {
        std::fprintf(stderr, "soak: no replay kept: %s\n", problem.what());
        return;
    }
    std::ofstream(into / "dir" / "fdm.par", std::ios::binary) << settingsAtStart;
    std::ofstream(into / "keys.txt", std::ios::binary) << pc.script();
    std::fprintf(stderr, "replay: flipdom --headless --keys %s --dir %s --adapter %s --clock %s\n",
                 (into / "keys.txt").c_str(), (into / "dir").c_str(),
                 session.plan.adapter == platform::Adapter::Ega ? "ega" : "cga",
                 clockText(session.clockSeconds).c_str());
}

// The memory use at one point of the soak: the kernel's peak, and the highest of the exact
// readings taken after each session so far.
struct MemoryMark {
    long peakKb = 0;
    long highestKb = 0;
};

// The soak's closing report: what was played and the memory used.
void report(const SoakCounts& counts, double seconds, MemoryMark atTen, MemoryMark atEnd) {
    // The games left early were begun too: the paths and levels count every game begun.
    std::printf("soak: %d games finished and %d left early in %.0f s; of the games begun %d EGA, "
                "%d CGA, Novice %d, Intermediate %d, Master %d (depths 2-9:",
                counts.games, counts.abandoned, seconds, counts.egaGames, counts.cgaGames,
                counts.levels[0], counts.levels[1], counts.levels[2]);
    for (int depth = 2; depth <= 9; ++depth) std::printf(" %d", counts.masterDepths[depth]);
    std::printf("); %d set-ups, %d replays\n", counts.setUps, counts.replays);
    std::printf("soak: human moves %d legal, %d illegal, %d on occupied squares, %d passes; "
                "%d turns across midnight\n",
                counts.humanMoves, counts.illegalMoves, counts.refusedSquares, counts.humanPasses,
                counts.turnsAcrossMidnight);
    std::printf("soak: RSS after game 10: peak %ld kB, highest after a session %ld kB; at the "
                "end: peak %ld kB, highest after a session %ld kB\n",
                atTen.peakKb, atTen.highestKb, atEnd.peakKb, atEnd.highestKb);
}

// Plays sessions until the games are done; 1 at the first failure, with its replay kept.
int runSoak(const SoakOptions& options) {
    const std::filesystem::path work = prepareWorkDirectory(options.work);
    GameDirectory directory(options.data, work / "game");
    const SquareLooks egaLooks(directory.path(), flipdom::DisplayPath::Ega),
        cgaLooks(directory.path(), flipdom::DisplayPath::Cga);
    SoakCounts counts;
    const auto started = std::chrono::steady_clock::now();
    auto elapsed = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    };
    MemoryMark mark, atTen;
    int nextReport = options.reportEvery;
    for (int number = 1; counts.games < options.games; ++number) {
        const Session session = drawSession(options, number, options.games - counts.games);
        Dice dice(session.seed);
        const std::string settingsAtStart = directory.read("fdm.par");
        SoakPlayer player(session.plan, egaLooks, cgaLooks, directory, dice, counts);
        SoakMachine pc(player, directory.path(), session.plan.adapter, session.clockSeconds);
        try {
            flipdom::runGame(pc.machine());
            if (!player.finished()) throw SoakFailure("the program ends before its closing pages");
        } catch (const std::exception& failure) {
            std::fprintf(stderr, "soak: session %d (seed %llu) fails after %d games: %s\n", number,
                         static_cast<unsigned long long>(options.seed), counts.games,
                         failure.what());
            keepFailure(session, pc, directory, settingsAtStart, work / "failed");
            return 1;
        }
        mark = {peakResidentKb(), std::max(mark.highestKb, currentResidentKb())};
        if (atTen.peakKb == 0 && counts.games >= 10) atTen = mark;
        if (counts.games >= nextReport) {
            std::printf("soak: %d games, %.0f s, RSS peak %ld kB, highest after a session %ld kB\n",
                        counts.games, elapsed(), mark.peakKb, mark.highestKb);
            std::fflush(stdout);
            nextReport += options.reportEvery;
        }
    }
    report(counts, elapsed(), atTen, mark);
    std::error_code ignored; // a folder of the temporary directory: the system clears it
    if (options.work.empty()) std::filesystem::remove_all(work, ignored);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> words(argv + 1, argv + argc);
    if (asksForHelp(words)) {
        std::fputs(SoakUsage, stdout);
        return 0;
    }
    try {
        const SoakOptions options = parseSoakOptions(words, DATA_DIR);
        requireDataDirectory(options.data);
        return runSoak(options);
    } catch (const std::invalid_argument& problem) {
        std::fprintf(stderr, "flipdom-soak: %s\n", problem.what());
        return 2;
    } catch (const std::runtime_error& failure) {
        std::fprintf(stderr, "flipdom-soak: %s\n", failure.what());
        return 1;
    }
}
