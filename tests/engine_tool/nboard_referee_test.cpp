// A referee between two flipdom-engine nboard processes, as an Othello GUI runs a match: it
// sets the game, asks the side to move to go, checks every answer by the rules, and tells both
// engines the move. The games start from a few random moves, the engines search to different
// depths and take turns with Black. FLIPDOM_REFEREE_GAMES sets how many games (default 4).

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <poll.h>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

#include "board/legal.h"
#include "board/notation.h"
#include "board/tables.h"
#include "records/ggf_writer.h"
#include "records/replay.h"

namespace {

using namespace flipdom;

// One engine process, its standard input and output on pipes.
class Engine {
  public:
    Engine() {
        int in[2], out[2];
        if (::pipe(in) != 0 || ::pipe(out) != 0) std::abort();
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(in[0], 0);
            ::dup2(out[1], 1);
            ::close(in[1]);
            ::close(out[0]);
            ::execl(FLIPDOM_ENGINE, FLIPDOM_ENGINE, "nboard", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(in[0]);
        ::close(out[1]);
        to_ = in[1];
        from_ = out[0];
    }
    ~Engine() {
        send("quit");
        ::close(to_);
        ::close(from_);
        int status = 0;
        ::waitpid(pid_, &status, 0);
    }
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    void send(const std::string& line) {
        const std::string text = line + "\n";
        ASSERT_EQ(::write(to_, text.data(), text.size()), static_cast<ssize_t>(text.size()));
    }

    // The next line, or "" when none comes within a minute or the engine has ended.
    std::string line() {
        for (;;) {
            if (const size_t end = buffer_.find('\n'); end != std::string::npos) {
                std::string text = buffer_.substr(0, end);
                buffer_.erase(0, end + 1);
                return text;
            }
            pollfd ready{from_, POLLIN, 0};
            if (::poll(&ready, 1, 60000) <= 0) return "";
            char chunk[4096];
            const ssize_t got = ::read(from_, chunk, sizeof chunk);
            if (got <= 0) return "";
            buffer_.append(chunk, static_cast<size_t>(got));
        }
    }

    // The lines up to and including the first that starts with `mark`; empty when it never
    // comes.
    std::vector<std::string> linesUntil(const std::string& mark) {
        std::vector<std::string> lines;
        for (std::string text = line(); !text.empty(); text = line()) {
            lines.push_back(text);
            if (text.rfind(mark, 0) == 0) return lines;
        }
        return {};
    }

  private:
    pid_t pid_ = -1;
    int to_ = -1, from_ = -1;
    std::string buffer_;
};

// "=== F5/1.25/0.40" as its square; row 0 for PA, nothing for anything else.
std::optional<Square> answeredMove(const std::string& line) {
    std::string move = line.substr(4, line.find('/') == std::string::npos ? std::string::npos
                                                                          : line.find('/') - 4);
    for (char& c : move) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (move == "pa") return NoSquare;
    return parseSquare(move);
}

// A start from `plies` random legal moves of the starting position.
records::GameRecord randomOpening(std::mt19937& random, int plies) {
    records::GameRecord game;
    game.start = loadBuiltInTables().initialPosition;
    records::GamePosition at{game.start, Side::Black};
    for (int i = 0; i < plies; ++i) {
        std::vector<Square> moves;
        for (int16_t row = 1; row <= 8; ++row)
            for (int16_t col = 1; col <= 8; ++col)
                if (!records::moveProblem(at, at.side, {row, col})) moves.push_back({row, col});
        const Square move = moves[random() % moves.size()];
        game.moves.push_back({at.side, move, std::nullopt});
        at = records::afterMove(at, at.side, move);
    }
    return game;
}

int gameCount() {
    const char* games = std::getenv("FLIPDOM_REFEREE_GAMES");
    return games ? std::atoi(games) : 4;
}

// Plays one game; returns the moves it took, each checked.
int playGame(Engine& black, Engine& white, const records::GameRecord& opening) {
    const std::string ggf = records::ggfText(opening);
    for (Engine* engine : {&black, &white}) {
        engine->send("set game " + ggf);
        engine->send("ping 0");
        const std::vector<std::string> lines = engine->linesUntil("pong 0");
        EXPECT_EQ(lines, std::vector<std::string>{"pong 0"}) << ggf;
    }
    records::GameRecord game = opening;
    records::GamePosition at =
        std::get<records::Replay>(records::replayGame(game)).positions.back();
    int moves = 0;
    while (!records::gameOver(at.board)) {
        Engine& mover = at.side == Side::Black ? black : white;
        mover.send("go");
        const std::vector<std::string> lines = mover.linesUntil("===");
        if (lines.empty()) {
            ADD_FAILURE() << "no answer to go after " << moves << " moves";
            return moves;
        }
        const std::optional<Square> move = answeredMove(lines.back());
        if (!move) {
            ADD_FAILURE() << "not a move: " << lines.back();
            return moves;
        }
        // A pass is right only for a side without a legal move; a square must be legal.
        const bool mustPass = !hasLegalMove(at.board, at.side);
        if (move->isNone() ? !mustPass : bool(records::moveProblem(at, at.side, *move))) {
            ADD_FAILURE() << "illegal answer " << lines.back() << " after " << moves << " moves";
            return moves;
        }
        at = records::afterMove(at, at.side, *move);
        ++moves;
        const std::string told = "move " + records::moveText(*move);
        for (Engine* engine : {&black, &white}) {
            engine->send(told);
            engine->send("ping " + std::to_string(moves));
            EXPECT_EQ(engine->linesUntil("pong " + std::to_string(moves)),
                      std::vector<std::string>{"pong " + std::to_string(moves)})
                << told;
        }
    }
    return moves;
}

TEST(NboardReferee, EveryAnswerOfAMatchIsLegal) {
    Engine first, second;
    first.send("nboard 2");
    second.send("nboard 2");
    first.send("set depth 2");
    second.send("set depth 3");
    for (Engine* engine : {&first, &second})
        EXPECT_EQ(engine->linesUntil("set myname"), std::vector<std::string>{"set myname Flipdom"});
    std::mt19937 random(2027);
    int checked = 0;
    for (int game = 0; game < gameCount(); ++game) {
        SCOPED_TRACE("game " + std::to_string(game + 1));
        const records::GameRecord opening = randomOpening(random, 4);
        const bool firstIsBlack = game % 2 == 0;
        const int moves =
            firstIsBlack ? playGame(first, second, opening) : playGame(second, first, opening);
        EXPECT_GE(moves, 20);
        if (testing::Test::HasFailure()) return;
        checked += moves;
    }
    std::printf("%d games, %d answers to go, every one legal\n", gameCount(), checked);
}

} // namespace
