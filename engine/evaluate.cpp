#include "engine/evaluate.h"

#include <algorithm>
#include <cassert>

#include "board/legal.h"
#include "engine/analysis.h"

namespace flipdom {
namespace {

// Every product and sum below is formed in int, 32 bits: the disc term alone multiplies the
// empty count by a ratio that can pass 16 bits long before the division brings it back.

struct Corner {
    Square corner;
    Square xSquare;
    Square cSquares[2];
};
constexpr std::array<Corner, 4> Corners{{
    {{1, 1}, {2, 2}, {{1, 2}, {2, 1}}},
    {{1, 8}, {2, 7}, {{1, 7}, {2, 8}}},
    {{8, 1}, {7, 2}, {{7, 1}, {8, 2}}},
    {{8, 8}, {7, 7}, {{7, 8}, {8, 7}}},
}};

bool isXSquare(int row, int col) {
    return (row == 2 || row == 7) && (col == 2 || col == 7);
}

// Marks the legal moves of `mover` and, for each line a move would flip, the exposure of the
// discs of the other side on that line. Empty squares are visited row by row.
void analyseSide(const Board& position, Side mover, PositionAnalysis& analysis) {
    const int m = sideIndex(mover), o = sideIndex(opponentOf(mover));
    for (int row = 1; row <= 8; ++row) {
        for (int col = 1; col <= 8; ++col) {
            if (position.at(row, col) != Disc::Empty) continue;
            bool legal = false;
            for (Direction d : Directions) {
                const int run = enclosedRun(position, row, col, d, mover);
                if (run == 0) continue;
                legal = true;
                for (int k = 1; k <= run; ++k)
                    ++analysis.flipExposure[o][cellIndex(row + k * d.rowStep, col + k * d.colStep)];
            }
            if (!legal) continue;
            analysis.legalMoveMap[m][cellIndex(row, col)] = 1;
            if (!isXSquare(row, col)) ++analysis.mobility[m];
        }
    }
}

// Counts the discs of both sides, their safe discs and their frontier scores. An empty
// neighbour costs the side to move 3 and the other side 2; an enemy neighbour costs 1.
void scanDiscs(const Board& position, Side side, PositionAnalysis& analysis) {
    for (int row = 1; row <= 8; ++row) {
        for (int col = 1; col <= 8; ++col) {
            const Disc owner = position.at(row, col);
            if (owner == Disc::Empty) continue;
            const int p = sideIndex(owner);
            const int emptyWeight = owner == discOf(side) ? 3 : 2;
            const Disc enemy = discOf(opponentOf(sideOfDisc(owner)));
            ++analysis.discCount[p];
            if (analysis.flipExposure[p][cellIndex(row, col)] == 0) ++analysis.safeDiscs[p];
            for (Direction d : Directions) {
                const int r = row + d.rowStep, c = col + d.colStep;
                if (!onBoard(r, c)) continue;
                if (position.at(r, c) == Disc::Empty) analysis.frontierScore[p] += emptyWeight;
                if (position.at(r, c) == enemy) analysis.frontierScore[p] += 1;
            }
        }
    }
}

// Corners held, and the X- and C-squares taken next to a corner that is still empty.
// A square counts +1 for a disc of `side`, -1 for one of the opponent.
int cornerTerm(const Board& position, Side side) {
    const auto held = [&](Square q) { return signOf(position.at(q.row, q.col)) * signOf(side); };
    int corners = 0, xSquares = 0, cSquares = 0;
    for (const Corner& k : Corners) {
        if (position.at(k.corner.row, k.corner.col) != Disc::Empty) {
            corners += held(k.corner);
            continue;
        }
        xSquares += held(k.xSquare);
        for (Square s : k.cSquares) cSquares += held(s);
    }
    return 250 * corners - 200 * xSquares - 10 * cSquares;
}

// Near the end, who gets the last move in each quadrant: small quadrants weigh most
// (800 div n^4 for n empty squares), an odd count favours the side with moves there.
int parityTerm(const Board& position, Side side, int emptyCount, const PositionAnalysis& analysis) {
    if (emptyCount > 30) return 0;
    constexpr std::array<int, 7> Weight{0, 800, 50, 9, 3, 1, 0};
    const int s = sideIndex(side), o = sideIndex(opponentOf(side));
    int term = 0;
    for (int firstRow : {1, 5}) {
        for (int firstCol : {1, 5}) {
            int n = 0, a = 0, b = 0;
            for (int row = firstRow; row < firstRow + 4; ++row) {
                for (int col = firstCol; col < firstCol + 4; ++col) {
                    if (position.at(row, col) != Disc::Empty) continue;
                    ++n;
                    a += analysis.legalMoveMap[s][cellIndex(row, col)];
                    b += analysis.legalMoveMap[o][cellIndex(row, col)];
                }
            }
            const int weight = Weight[std::min(n, 6)];
            term += n % 2 == 1 ? weight * (a - b) : weight * (b - a);
        }
    }
    return term;
}

} // namespace

EvaluationTerms evaluationTerms(const Board& position, Side toMove, int emptyCount,
                                const CSquareTable& cSquares) {
    assert(emptyCount >= 1);
    PositionAnalysis analysis;
    analyseSide(position, opponentOf(toMove), analysis);
    analyseSide(position, toMove, analysis);
    scanDiscs(position, toMove, analysis);

    const int s = sideIndex(toMove), o = sideIndex(opponentOf(toMove));
    EvaluationTerms terms;
    if (analysis.discCount[s] <= 1) terms.wipeOut = -25000;
    if (analysis.discCount[o] <= 1) terms.wipeOut = 25000;
    if (terms.wipeOut != 0) return terms;

    const int discS = analysis.discCount[s], discO = analysis.discCount[o];
    terms.discTerm = (emptyCount * ((100 * discO) / discS - 100)) / 5;
    terms.safetyTerm =
        (100 * ((100 * analysis.safeDiscs[s]) / discS - (100 * analysis.safeDiscs[o]) / discO)) /
        emptyCount;
    const int opponentMobility = analysis.mobility[o] == 0 ? 1 : analysis.mobility[o];
    terms.mobilityTerm = (170 * analysis.mobility[s]) / opponentMobility - 170;
    terms.cornerTerm = cornerTerm(position, toMove);
    terms.frontierTerm =
        (100 * analysis.frontierScore[o]) / discO - (100 * analysis.frontierScore[s]) / discS;
    terms.parityTerm = parityTerm(position, toMove, emptyCount, analysis);
    terms.edgeTerm = edgeTerm(position, toMove, analysis, cSquares);
    return terms;
}

int16_t combineTerms(const EvaluationTerms& t, const EvalWeights& w) {
    int value = t.wipeOut;
    if (t.wipeOut == 0 && w[0] == 1) {
        value = t.discTerm + t.safetyTerm + 8 * (t.edgeTerm + t.cornerTerm) + 3 * t.mobilityTerm +
                t.frontierTerm + t.parityTerm;
    } else if (t.wipeOut == 0) {
        value = w[0] * t.discTerm + w[1] * t.safetyTerm +
                w[2] * (3 * t.mobilityTerm + 8 * (t.edgeTerm + t.cornerTerm)) +
                w[3] * t.frontierTerm + w[4] * t.parityTerm;
    }
    return static_cast<int16_t>(std::clamp(value, -30000, 30000));
}

int16_t evaluatePosition(const Board& position, Side side, int emptyCount,
                         const EvalWeights& weights, const CSquareTable& cSquares) {
    return combineTerms(evaluationTerms(position, side, emptyCount, cSquares), weights);
}

} // namespace flipdom
