#include "player.h"

#include <algorithm>
#include <cstdio>

#include "cursor_keys.h"
#include "platform/files.h"
#include "rules.h"
#include "screen_text.h"
#include "settings_screen_keys.h"

namespace soak {
namespace {

using flipdom::Board;
using flipdom::Square;

constexpr int MaxTurns = 400;

// Any square of the board.
Square randomSquare(Dice& dice) {
    return {static_cast<int16_t>(dice.between(1, 8)), static_cast<int16_t>(dice.between(1, 8))};
}

// A time of thought for the clocks, mostly short, now and then very long.
std::string thinkingTime(Dice& dice) {
    if (dice.chance(0.3)) return "";
    const double seconds = dice.chance(0.01) ? dice.real(600, 4000) : dice.real(0, 25);
    char token[32];
    std::snprintf(token, sizeof token, "<tick:%.2f> ", seconds);
    return token;
}

// Squares of the board with or without a disc.
std::vector<Square> squaresWhere(const Board& board, bool occupied) {
    std::vector<Square> squares;
    for (int16_t row = 1; row <= 8; ++row)
        for (int16_t col = 1; col <= 8; ++col)
            if ((board.at(row, col) != flipdom::Disc::Empty) == occupied)
                squares.push_back({row, col});
    return squares;
}

} // namespace

SoakPlayer::SoakPlayer(const SessionPlan& session, const SquareLooks& egaLooks,
                       const SquareLooks& cgaLooks, GameDirectory& directory, Dice& dice,
                       SoakCounts& counts)
    : session_(session), looks_(session.adapter == platform::Adapter::Ega ? egaLooks : cgaLooks),
      directory_(directory), dice_(dice), counts_(counts) {}

// Tells from the text grid and the display mode where the game stands and answers for that
// moment; a screen it does not know is a failure.
std::string SoakPlayer::nextKeys(SoakMachine& pc) {
    const platform::Machine& m = pc.machine();
    const platform::Text& text = m.text;
    if (m.video.mode() == platform::VideoMode::Text) {
        if (shows(text, "* Hit any Key for further information *")) return closingPage(1);
        if (shows(text, "Good luck, and enjoy the game!")) return closingPage(2);
    } else if (rowStartsWith(text, 24, "Play again? (Y/N)")) {
        return gameOver(pc);
    } else if (rowStartsWith(text, 23, "     Your move, ")) {
        return humanMove(pc);
    } else if (rowStartsWith(text, 24, "Computer's move - Hit <ENTER> to continue")) {
        return humanPass(pc);
    } else if (rowStartsWith(text, 23, "     Setup Mode - Hit <ENTER> when done.")) {
        return setUp(pc);
    } else if (m.video.mode() == platform::VideoMode::Ega16Colour &&
               rowStartsWith(text, 1, "        W E L C O M E   T O")) {
        return settingsScreen();
    } else if (const std::optional<Question> asked = questionAsked(text)) {
        return question(*asked);
    }
    throw SoakFailure("the game waits for a key on a screen the soak does not know:\n" +
                      gridDump(text));
}

// The plan of the next game: drawn, or the session's fixed one with a colour drawn for it.
GamePlan SoakPlayer::nextPlan(bool settingsScreen) {
    if (!session_.fixedPlan) return drawPlan(dice_, session_.maxDepth, settingsScreen);
    GamePlan plan = *session_.fixedPlan;
    plan.humanColour = dice_.chance(0.5) ? flipdom::Side::Black : flipdom::Side::White;
    return plan;
}

// A question of the typed questionnaire: the game's plan is drawn at its first question.
std::string SoakPlayer::question(Question asked) {
    if (phase_ != Phase::Opening || session_.adapter != platform::Adapter::Cga)
        throw SoakFailure("the typed questionnaire appears outside the CGA path's opening");
    if (!planned_) {
        plan_ = nextPlan(false);
        planned_ = true;
        answers_.start();
    }
    return answers_.answer(asked, plan_, dice_);
}

// The settings screen: the plan is drawn, and the file it will write is what the choices give.
std::string SoakPlayer::settingsScreen() {
    if (phase_ != Phase::Opening || session_.adapter != platform::Adapter::Ega || settingsDone_)
        throw SoakFailure("the settings screen appears outside the EGA path's opening");
    plan_ = nextPlan(true);
    planned_ = true;
    settingsDone_ = true;
    const std::vector<int16_t> read =
        platform::Disk(directory_.path()).readIntegers("fdm.par", flipdom::SettingsItemCount);
    flipdom::SettingsValues values{};
    std::copy(read.begin(), read.end(), values.begin());
    const SettingsScreenKeys keys = settingsScreenKeys(values, plan_, dice_);
    directory_.expectSettings(keys.written);
    return keys.tokens;
}

// The first board moment of a game: the opening is complete and the files are as they should
// be; the game runs on the path of the machine's adapter, with the plan's choices.
void SoakPlayer::beginGame(Moment first, const platform::Machine& pc) {
    const bool ega = session_.adapter == platform::Adapter::Ega;
    if (!(ega ? settingsDone_ : planned_ && answers_.confirmed()))
        throw SoakFailure("the game starts before its opening is complete");
    const auto mode = ega ? platform::VideoMode::Ega16Colour : platform::VideoMode::Cga2Colour;
    if (pc.video.mode() != mode)
        throw SoakFailure(std::string("the game does not run on the ") + (ega ? "EGA" : "CGA") +
                          " path");
    if ((first == Moment::SetUp) != plan_.setUp)
        throw SoakFailure(plan_.setUp ? "no set-up although it was chosen"
                                      : "a set-up although a new game was chosen");
    directory_.check();
    referee_.startGame(plan_, flipdom::loadBuiltInTables().initialPosition, plan_.setUp);
    phase_ = plan_.setUp ? Phase::SetUp : Phase::Playing;
    turns_ = 0;
    abandonTurn_ =
        session_.abandonLast && gamesDone_ + 1 == session_.games ? dice_.between(1, 30) : 0;
    ++(ega ? counts_.egaGames : counts_.cgaGames);
    ++counts_.levels[static_cast<int>(plan_.level)];
    if (plan_.level == Level::Master) ++counts_.masterDepths[plan_.depth];
}

// Set-up mode: a few random squares changed (now and then many), then Enter.
std::string SoakPlayer::setUp(SoakMachine& pc) {
    if (phase_ != Phase::Opening) throw SoakFailure("set-up mode in the middle of a game");
    beginGame(Moment::SetUp, pc.machine());
    const BoardView view = referee_.observe(Moment::SetUp, pc.machine(), looks_, pc.beepCount());
    Board board = view.board;
    Square cursor = *view.cursor;
    std::string keys;
    const int edits = dice_.chance(0.15) ? dice_.between(10, 50) : dice_.between(1, 8);
    static const std::vector<std::string> black{"B ", "b ", "0 "}, white{"W ", "w ", "<char:17> "};
    for (int i = 0; i < edits; ++i) {
        const Square target = randomSquare(dice_);
        keys += cursorKeys(cursor, target, dice_);
        cursor = target;
        const int kind = dice_.below(5);
        keys += kind < 2 ? dice_.pick(black) : kind < 4 ? dice_.pick(white) : "<Space> ";
        board.at(target.row, target.col) = kind < 2   ? flipdom::Disc::Black
                                           : kind < 4 ? flipdom::Disc::White
                                                      : flipdom::Disc::Empty;
    }
    referee_.setUpDone(board, cursor);
    phase_ = Phase::Playing;
    ++counts_.setUps;
    return keys + ignoredKey(dice_) + enterKey();
}

// The human's turn: a legal move mostly, now and then an illegal or an occupied square, or
// (once, when planned) an exit key that leaves the game.
std::string SoakPlayer::humanMove(SoakMachine& pc) {
    if (phase_ == Phase::Opening) beginGame(Moment::HumanMove, pc.machine());
    if (phase_ != Phase::Playing) throw SoakFailure("a move is asked for outside a game");
    const BoardView view =
        referee_.observe(Moment::HumanMove, pc.machine(), looks_, pc.beepCount());
    if (++turns_ > MaxTurns) throw SoakFailure("the game does not end");
    if (turns_ == abandonTurn_) {
        phase_ = Phase::Leaving;
        ++counts_.abandoned;
        return dice_.chance(0.5) ? "q" : "<Esc>";
    }
    const std::vector<Square> legal = legalMoves(view.board, plan_.humanColour);
    std::vector<Square> illegal;
    for (Square s : squaresWhere(view.board, false))
        if (std::find(legal.begin(), legal.end(), s) == legal.end()) illegal.push_back(s);
    const std::vector<Square> occupied = squaresWhere(view.board, true);
    Square target;
    if (!illegal.empty() && dice_.chance(0.07)) {
        target = dice_.pick(illegal);
        referee_.playedIllegal(target);
        ++counts_.illegalMoves;
    } else if (!occupied.empty() && dice_.chance(0.04)) {
        target = dice_.pick(occupied);
        referee_.refused(target);
        ++counts_.refusedSquares;
    } else {
        target = dice_.pick(legal);
        referee_.playedLegal(target);
        ++counts_.humanMoves;
    }
    return cursorKeys(*view.cursor, target, dice_) + thinkingTime(dice_) + enterKey();
}

// The human must pass: Enter hands the turn to the computer.
std::string SoakPlayer::humanPass(SoakMachine& pc) {
    if (phase_ == Phase::Opening) beginGame(Moment::HumanPass, pc.machine());
    if (phase_ != Phase::Playing) throw SoakFailure("a pass outside a game");
    referee_.observe(Moment::HumanPass, pc.machine(), looks_, pc.beepCount());
    referee_.passed();
    ++counts_.humanPasses;
    return ignoredKey(dice_) + thinkingTime(dice_) + enterKey();
}

// A finished game: checked, then played again or left for the closing pages.
std::string SoakPlayer::gameOver(SoakMachine& pc) {
    if (phase_ == Phase::Opening) beginGame(Moment::GameOver, pc.machine());
    if (phase_ != Phase::Playing) throw SoakFailure("the end of a game that was not played");
    referee_.observe(Moment::GameOver, pc.machine(), looks_, pc.beepCount());
    directory_.check();
    ++counts_.games;
    planned_ = false;
    settingsDone_ = false;
    static const std::vector<std::string> ignored{"", "x ", "<Enter> ", "<Up> ", "q ", "1 "};
    const std::string before = dice_.chance(0.2) ? dice_.pick(ignored) : "";
    if (++gamesDone_ < session_.games) {
        phase_ = Phase::Opening;
        ++counts_.replays;
        return before + (dice_.chance(0.5) ? "y" : "Y");
    }
    phase_ = Phase::Leaving;
    return before + (dice_.chance(0.5) ? "n" : "N");
}

// The closing pages, each left with any key.
std::string SoakPlayer::closingPage(int page) {
    if (phase_ != Phase::Leaving || pagesSeen_ != page - 1)
        throw SoakFailure("closing page " + std::to_string(page) + " out of turn");
    pagesSeen_ = page;
    if (page == 2) {
        phase_ = Phase::Done;
        counts_.turnsAcrossMidnight += referee_.turnsAcrossMidnight();
    }
    static const std::vector<std::string> anyKey{"<Enter>", "x", "<Esc>", "<Space>", "<F1>"};
    return dice_.pick(anyKey);
}

// Enter, now and then the keypad's.
std::string SoakPlayer::enterKey() {
    return dice_.chance(0.15) ? "<scan:28>" : "<Enter>";
}

} // namespace soak
