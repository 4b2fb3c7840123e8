#pragma once
// The typed questionnaire of the CGA path, answered one question at a time: mostly as the plan
// wants, sometimes with an answer that is refused or that leads round again, and each time
// checking that the question asked is the one the last answer leads to.

#include <optional>
#include <string>

#include "dice.h"
#include "game_plan.h"
#include "platform/text.h"

namespace soak {

enum class Question { Colour, Novice, Intermediate, Master, Depth, Thoughts, NewGame, Confirm };

// The question whose prompt stands left of the text cursor, if any.
std::optional<Question> questionAsked(const platform::Text& text);

class QuestionnaireAnswers {
  public:
    // A fresh questionnaire: the first question is the colour.
    void start();
    // The tokens answering `asked`.
    std::string answer(Question asked, const GamePlan& plan, Dice& dice);
    // The last answer confirmed the settings: the game comes next.
    bool confirmed() const { return confirmed_; }

  private:
    std::optional<Question> expected_;
    bool confirmed_ = false;
    int detours_ = 0;
};

} // namespace soak
