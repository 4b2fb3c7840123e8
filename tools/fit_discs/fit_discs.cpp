// flipdom-fit-discs [--games N] [--seed S]: fits the curve that turns the computer's search
// values into the final disc difference they lead to (engine/tool/disc_estimate.h), and prints
// its coefficients and its error on games kept out of the fit.
//
// The computer plays N games against itself: a few random moves first, so that the games
// differ, then its search at depth 6 down to 15 empty squares, and from there the world's exact
// solver. Every position gets the search value the tool would give (depth 3, the value of a
// move at the default depth 4) and a target: its exact value from 15 empty squares on, and
// before that the exact value of the position at 15 empty squares the game reached. One game in
// five is held out and measures the fit.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "board/legal.h"
#include "board/play_move.h"
#include "board/tables.h"
#include "engine/tool/computer_player.h"
#include "engine/tool/disc_estimate.h"
#include "engine/tool/world_solve.h"
#include "records/replay.h"

namespace {

using namespace flipdom;

constexpr int RandomPlies = 6;
constexpr int PlayDepth = 6;
constexpr int ValueDepth = 3;
constexpr int SolveFrom = 15; // empty squares
constexpr int LowestSampled = 6;

struct Sample {
    int score;
    int empties;
    double target;
};

std::vector<Square> movesOf(const Board& board, Side side) {
    std::vector<Square> moves;
    for (int16_t row = 1; row <= 8; ++row)
        for (int16_t col = 1; col <= 8; ++col)
            if (board.at(row, col) == Disc::Empty && isLegalMove(board, row, col, side))
                moves.push_back({row, col});
    return moves;
}

struct Step {
    records::GamePosition at;
    int score;
};

// One game; its samples are added to `samples`.
void playGame(std::mt19937& random, std::vector<Sample>& samples) {
    records::GamePosition at{loadBuiltInTables().initialPosition, Side::Black};
    std::vector<Step> before; // positions above SolveFrom empties
    for (int ply = 0;; ++ply) {
        at = records::withImpliedPass(at);
        if (records::gameOver(at.board)) return;
        const int empties = emptyCount(at.board);
        const int score =
            tool::askComputer({at.board, at.side, ValueDepth, 0, nullptr, false, {}}).value;
        Square move;
        if (ply < RandomPlies) {
            const std::vector<Square> moves = movesOf(at.board, at.side);
            move = moves[random() % moves.size()];
        } else if (empties > SolveFrom) {
            before.push_back({at, score});
            move = tool::askComputer({at.board, at.side, PlayDepth, 0, nullptr, false, {}}).move;
        } else {
            const tool::WorldValue exact = tool::solveByWorldCount(at.board, at.side);
            // The first position within the solver's reach gives the earlier ones their target.
            if (!before.empty()) {
                for (const Step& step : before)
                    samples.push_back(
                        {step.score, emptyCount(step.at.board),
                         step.at.side == at.side ? 1.0 * exact.value : -1.0 * exact.value});
                before.clear();
            }
            if (empties < LowestSampled) return;
            samples.push_back({score, empties, 1.0 * exact.value});
            move = exact.move;
        }
        at = records::afterMove(at, at.side, move);
    }
}

struct Error {
    double rms = 0;
    double mean = 0; // of the absolute error
};

template <class Estimate> Error errorOf(const std::vector<Sample>& samples, Estimate estimate) {
    double squares = 0, absolute = 0;
    for (const Sample& s : samples) {
        const double e = estimate(s) - s.target;
        squares += e * e;
        absolute += std::fabs(e);
    }
    const double n = static_cast<double>(samples.size());
    return {std::sqrt(squares / n), absolute / n};
}

double squaredError(const std::vector<Sample>& samples, const tool::DiscFit& fit) {
    const double rms = errorOf(samples, [&](const Sample& s) {
                           return tool::expectedDiscs(s.score, s.empties, fit);
                       }).rms;
    return rms * rms;
}

// The least squares coefficients: a coarse grid, then finer grids around the best point.
tool::DiscFit fitCurve(const std::vector<Sample>& samples) {
    tool::DiscFit best{-7, 0};
    double bestError = squaredError(samples, best);
    double step0 = 0.5, step1 = 0.01;
    for (int round = 0; round < 6; ++round) {
        const tool::DiscFit centre = best;
        for (int i = -10; i <= 10; ++i)
            for (int j = -10; j <= 10; ++j) {
                const tool::DiscFit fit{centre.c0 + i * step0, centre.c1 + j * step1};
                const double error = squaredError(samples, fit);
                if (error < bestError) {
                    bestError = error;
                    best = fit;
                }
            }
        step0 /= 4;
        step1 /= 4;
    }
    return best;
}

long argument(int argc, char** argv, const std::string& name, long otherwise) {
    for (int i = 1; i + 1 < argc; ++i)
        if (argv[i] == name) return std::strtol(argv[i + 1], nullptr, 10);
    return otherwise;
}

} // namespace

int main(int argc, char** argv) {
    const long games = argument(argc, argv, "--games", 200);
    std::mt19937 random(static_cast<uint32_t>(argument(argc, argv, "--seed", 1)));
    std::vector<Sample> fitted, heldOut;
    for (long game = 0; game < games; ++game) playGame(random, game % 5 == 4 ? heldOut : fitted);
    const tool::DiscFit fit = fitCurve(fitted);
    const auto curve = [&](const Sample& s) {
        return tool::expectedDiscs(s.score, s.empties, fit);
    };
    const auto hundredths = [](const Sample& s) {
        return std::fmax(-64.0, std::fmin(64.0, s.score / 100.0));
    };
    const Error train = errorOf(fitted, curve), test = errorOf(heldOut, curve);
    const Error before = errorOf(heldOut, hundredths);
    std::printf("games %ld, positions %zu fitted, %zu held out\n", games, fitted.size(),
                heldOut.size());
    std::printf("const DiscFit FittedDiscs{%.6f, %.6f};\n", fit.c0, fit.c1);
    std::printf("fitted:   rms %.2f discs, mean absolute %.2f\n", train.rms, train.mean);
    std::printf("held out: rms %.2f discs, mean absolute %.2f\n", test.rms, test.mean);
    std::printf("held out, score / 100: rms %.2f discs, mean absolute %.2f\n", before.rms,
                before.mean);
    // The error by the game's phase: it shrinks as the end comes nearer.
    for (const auto& [fewest, most] : {std::pair{6, 15}, {16, 30}, {31, 45}, {46, 60}}) {
        std::vector<Sample> band;
        for (const Sample& s : heldOut)
            if (s.empties >= fewest && s.empties <= most) band.push_back(s);
        if (band.empty()) continue;
        const Error error = errorOf(band, curve);
        std::printf("held out, %d to %d empty squares: rms %.2f, mean absolute %.2f (%zu)\n",
                    fewest, most, error.rms, error.mean, band.size());
    }
    return 0;
}
