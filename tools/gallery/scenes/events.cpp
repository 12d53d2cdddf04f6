// Choice events, elixirs and the mini-games.

#include "battle/outcome/exp_controller.h"
#include "drive/board_steps.h"
#include "drive/event_steps.h"
#include "engine/core/inject.h"
#include "gallery/scene.h"
#include "run/cards/card_model.h"
#include "run/cards/cards_controller.h"
#include "run/elixirs/elixirs_interfaces.h"
#include "run/level/models_controller.h"
#include "run_ui/current_run.h"
#include "ui/views/view_manager.h"

namespace bw::gallery {
namespace {

using namespace drive;

// A scene's set-up held as data: the table stores the struct itself as SetUp, and calling it plays
// the steps in a fixed order. The card and elixirs are in place before the event starts, so the
// event opens with them already held.
struct Visit {
  void operator()(Driver& game) const {
    ReachDice(game);
    UI::CurrentRun()->CardsController().TakeCard({.Id = "idFireWeapon1"});
    for (const std::string& elixir : Elixirs) Resolve<Game::IElixirsController>().ActivateElixir(elixir, "");
    // With no event named the game stays on the board, and the taps go to the board's own panels,
    // as event_elixir_slots does with Elixir2.
    if (!Event.empty()) StartEvent(game, Event);
    for (const std::string& name : Taps) game.Tap(name);
    game.Wait(Linger);
  }

  std::string Event;
  std::vector<std::string> Taps, Elixirs;
  // Seconds between the last tap and the picture. It picks the moment: after the same Spin on the
  // wheel, 0.6 shows event_wheel and 3.5 shows event_card_prize.
  double Linger = 0.6;
};

void WakeTheMimic(Driver& game) {
  ReachDice(game);
  // The reference is const but the steps are held by pointer, so the next line changes the run's
  // own model. That needs a run under way, hence ReachDice here as well as inside Visit.
  const auto& steps = UI::CurrentRun()->ModelsController().EventBehaviours.at(Game::ChoiceEventType::Mimic_1)->Steps;
  // With a single follow-up left, the first choice can lead nowhere else, so the picture does not
  // hang on chance. It has to be set before Visit starts the event.
  steps.front()->Variants.front()->NextSteps = {{"Hiccup", 1}};
  Visit{"mimic", {"Open/Choice", "Continue"}, {}, 3.2}(game);
}

// The parcel that holds a course, whose words run to a second line.
void OpenTheParcel(Driver& game) {
  ReachDice(game);
  const auto& steps =
      UI::CurrentRun()->ModelsController().EventBehaviours.at(Game::ChoiceEventType::Broken_Cart_2)->Steps;
  steps.front()->Variants.front()->NextSteps = {{"Course", 1}};
  Visit{"lost_parcel", {"Open/Choice"}, {}, 2}(game);
}

// A rest that teaches enough for a level: its level-up is still open when the board comes back.
void LearnALevelAtRest(Driver& game) {
  ReachDice(game);
  Game::ExpController& exp = UI::CurrentRun()->ExpController();
  // Stops just short of the level, so that the event's own experience brings it. With 40.5
  // remaining, the cast gives 40 and 39 is passed.
  exp.AddScaledExp(static_cast<int>(exp.ExpToNextLevelRemained()) - 1);
  game.Wait(2);
  StartEvent(game, "tent");
  game.Tap("Read/Choice");
  game.Tap("ChoiceWindow/Continue");
  const auto& views = Resolve<UI::ViewManager>();
  // Both halves are needed: the cards alone could be ready while the event's window is still up,
  // and the closed window alone says nothing of the cards.
  game.Until([&] { return !views.IsShowing(UI::Window::ChoiceWindow) && game.CanTap("LevelUpWindow/Card3"); },
             "the level-up, with the event over");
  game.Wait(0.6);
}

const Rows<Scene> EventScenes{
    {"event_choice", Visit{"bonfire"}},
    {"event_result", Visit{"statue", {"Shield/Choice"}}},
    {"event_stake", Visit{"merchant"}},
    {"event_skills", Visit{.Event = "anvil", .Elixirs = {"elixir_reroll", "elixir_choice"}}},
    {"event_fight", Visit{.Event = "duel_purse", .Taps = {"Accept/Choice"}, .Linger = 3.2}},
    {"event_mimic", WakeTheMimic},
    {"event_parcel", OpenTheParcel},
    {"event_level_up", LearnALevelAtRest},
    {"event_elixirs", Visit{"gold_or_exp"}},
    // The card that was chosen turns to tell what it did: it speaks of the elixir that the slot now holds.
    {.Name = "event_elixir_drunk",
     .SetUp = Visit{"gold_or_exp", {"elixir_exp/Choice"}},
     .Floats = true,
     .SpeaksOf = "Elixir1"},
    {.Name = "event_elixir_slots",
     .SetUp = Visit{.Taps = {"Elixir2"}, .Elixirs = {"elixir_health", "elixir_double"}},
     .Floats = true},
    {"event_treasure", Visit{"treasure", {"Hatch", "Hatch", "Hatch"}, {}, 0.3}},
    {"event_reels", Visit{"gold_slots", {"Spin"}, {}, 2.2}},
    {"event_gold_prize", Visit{"gold_slots", {"Spin"}, {"elixir_gold"}, 4}},
    {"event_merchant", Visit{"lucky_merchant"}},
    {"event_wheel", Visit{"wheel", {"Spin"}}},
    {"event_card_prize", Visit{"wheel", {"Spin"}, {}, 3.5}},
};

}  // namespace
}  // namespace bw::gallery
