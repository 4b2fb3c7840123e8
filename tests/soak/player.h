#pragma once
// The soak's player: each time the game waits for a key it tells from the screen where the game
// stands, checks it, and answers with keys: the questionnaire or the settings screen after its
// plan, a set-up, random moves (legal ones mostly, illegal ones and occupied squares now and
// then), passes, "Play again" and the closing pages.

#include <array>
#include <optional>
#include <string>

#include "board_view.h"
#include "dice.h"
#include "game_directory.h"
#include "game_plan.h"
#include "questionnaire_answers.h"
#include "referee.h"
#include "soak_machine.h"

namespace soak {

// What a session of one program run is to do.
struct SessionPlan {
    platform::Adapter adapter = platform::Adapter::Ega;
    int games = 1;            // complete games, each but the last followed by "Play again"
    bool abandonLast = false; // the last game is left through an exit key at a random turn
    int maxDepth = 9;
    std::optional<GamePlan> fixedPlan; // every game's level, depth and thoughts
};

// Counts over the whole soak, for its report.
struct SoakCounts {
    int games = 0;
    int egaGames = 0;
    int cgaGames = 0;
    std::array<int, 3> levels{};
    std::array<int, 10> masterDepths{};
    int setUps = 0;
    int humanMoves = 0;
    int illegalMoves = 0;
    int refusedSquares = 0;
    int humanPasses = 0;
    int turnsAcrossMidnight = 0;
    int replays = 0;
    int abandoned = 0;
};

class SoakPlayer : public KeyPlanner {
  public:
    SoakPlayer(const SessionPlan& session, const SquareLooks& egaLooks, const SquareLooks& cgaLooks,
               GameDirectory& directory, Dice& dice, SoakCounts& counts);

    std::string nextKeys(SoakMachine& pc) override;

    // Both closing pages were shown and passed: the program may end.
    bool finished() const { return phase_ == Phase::Done; }

  private:
    enum class Phase { Opening, SetUp, Playing, Leaving, Done };

    GamePlan nextPlan(bool settingsScreen);
    std::string question(Question asked);
    std::string settingsScreen();
    void beginGame(Moment first, const platform::Machine& pc);
    std::string setUp(SoakMachine& pc);
    std::string humanMove(SoakMachine& pc);
    std::string humanPass(SoakMachine& pc);
    std::string gameOver(SoakMachine& pc);
    std::string closingPage(int page);
    std::string enterKey();

    const SessionPlan session_;
    const SquareLooks& looks_;
    GameDirectory& directory_;
    Dice& dice_;
    SoakCounts& counts_;
    Referee referee_;
    QuestionnaireAnswers answers_;
    GamePlan plan_;
    Phase phase_ = Phase::Opening;
    bool planned_ = false; // the opening has drawn this game's plan
    bool settingsDone_ = false;
    int gamesDone_ = 0;
    int turns_ = 0;
    int abandonTurn_ = 0; // the human turn that leaves the game, 0 for none
    int pagesSeen_ = 0;
};

} // namespace soak
