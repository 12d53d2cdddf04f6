// While a tutorial holds the input, the bot taps nothing but what it is shown.
#include "drive/bot.h"
#include "drive/tutorial_steps.h"
#include "tutorial/tutorial_controller.h"
#include "ui/input/input_controller.h"

namespace bw::drive {
namespace {

constexpr double LongestWaitForACue = 30;

bool IsLedByTheHand() {
  return Game::TutorialController::IsTutorialActive() && !Resolve<UI::IInputController>().GetInputEnabled();
}

bool Follow(Bot& bot) {
  if (!IsLedByTheHand()) return FollowTutorial(bot.Game);

  const std::string step = TutorialStep();
  bot.Game.Until([&] { return TutorialStep() != step || !IsLedByTheHand() || FollowTutorial(bot.Game); },
                 "the tutorial to ask for something", LongestWaitForACue);
  return true;
}

const Rows<Behaviour> TutorialBehaviours{{"Tutorial", Urgency::Tutorial, Follow}};

}  // namespace
}  // namespace bw::drive
