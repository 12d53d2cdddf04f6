/*
 * Reads the tutorial's current step and moves the game towards a wanted one. `FollowTutorial`
 * obeys the hand or the prompt once per call, while `ReachTutorialStep` leaves the play to the bot
 * and only watches for the step's name.
 */
#include "drive/tutorial_steps.h"

#include "drive/bot.h"
#include "drive/home_steps.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "state/wallet/user_currency_data.h"
#include "tutorial/model/tutorial_model.h"
#include "tutorial/overlay/hand_presenter.h"
#include "tutorial/overlay/tutorial_view_controller.h"
#include "tutorial/tutorial_controller.h"

namespace bw::drive {
namespace {

// Enough for two whole runs.
constexpr double StepPatience = 1500;
// The bot moves on every 15th check, which gives the game frames to answer one move before the
// next.
constexpr int FramesBetweenMoves = 15;

}  // namespace

std::string TutorialStep() {
  const auto& tutorials = Resolve<Game::TutorialController>();
  const auto step = tutorials.CurrentStep();
  if (!step) return {};
  const Game::TutorialModel& tutorial = *Game::TutorialController::CurrentTutorial();
  return Format("{0}_{1}", tutorial.id, std::ranges::find(tutorial.steps, step) - tutorial.steps.begin());
}

bool FollowTutorial(Driver& game) {
  if (TutorialStep().empty()) return false;

  if (const auto hand = Resolve<Game::TutorialController>().TutorialViewController->Hand()) {
    const Vec2 point = Camera::Main()->WorldToScreen(hand->PointedAt());
    // `WorldToScreen` counts y from the bottom and `TapAt` from the top: on a screen 1280 high, y
    // = 1000 is tapped at 280.
    game.TapAt({point.x, Screen::Size().y - point.y});
    return true;
  }
  if (!game.IsVisible("Tutorial/TapToContinue")) return false;
  game.TapAt(Screen::Size() / 2);
  return true;
}

void ComeHomeToOpen(Driver& game, const std::vector<Game::MechanicType>& features) {
  ReachHome(game, 2, [&](Core::UserData& user) {
    // A feature missing from the save's list of opened ones is one still to be presented.
    for (const auto feature : features) std::erase(user.OpenMechanicsData->Mechanics, feature);
    SetBalance(user, Core::CurrencyData::Types::Hard, 400);
    SetBalance(user, Core::CurrencyData::Types::Runes, 20);
  });
}

void ReachTutorialStep(Driver& game, const std::string& step) {
  Bot bot(game);
  int frame = 0;
  game.Until(
      [&] {
        if (TutorialStep() != step && ++frame % FramesBetweenMoves == 0) bot.MakeMove();
        // Read again, since the move just made may have brought the step.
        return TutorialStep() == step;
      },
      step, StepPatience);
}

}  // namespace bw::drive
