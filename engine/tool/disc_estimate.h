#pragma once
// Search values as discs. The evaluation's score orders positions but is not a count of discs;
// an Othello GUI keeps and draws every evaluation as the final disc difference it expects. The
// estimate is a fitted curve, 64 tanh(k s) with k = exp(c0 + c1 e) for a score s with e empty
// squares, fitted by tools/fit_discs/ on the games the computer plays against itself (HACKING.md
// gives the fit and its error).

namespace flipdom::tool {

struct DiscFit {
    double c0 = 0;
    double c1 = 0;
};

// The coefficients tools/fit_discs gave.
extern const DiscFit FittedDiscs;

// The final disc difference expected for the side to move whose search value is `score`, with
// `empties` empty squares on the board: within -64..64, odd or even as the curve gives.
double expectedDiscs(int score, int empties, const DiscFit& fit = FittedDiscs);

} // namespace flipdom::tool
