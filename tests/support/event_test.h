// A fixture with the whole game on the board of its first run, and a sturdy hero, for events to be started at will.
#pragma once

#include "drive/board_steps.h"
#include "drive/event_steps.h"
#include "engine/core/strings.h"
#include "run/cards/card_model.h"
#include "run/elixirs/elixirs_interfaces.h"
#include "run/level/models_controller.h"
#include "support/fight_test.h"
#include "ui/views/view_manager.h"

namespace bw {

class EventTest : public FightTest {
 protected:
  EventTest() { drive::ReachDice(game); }

  int Money() const { return fight.Run().LevelState.Money(); }
  void Drink(Game::ElixirType type) { elixirs.ActivateElixir(type, "elsewhere"); }

  std::vector<std::string> HeldCards() const {
    std::vector<std::string> ids;
    for (const auto& card : fight.Hero()->Data().HoldCards) ids.push_back(card->Id);
    return ids;
  }

  // Two taps on one spot, as fast as a finger can.
  void TapTwice(const std::string& name) {
    game.Until([&] { return game.CanTap(name); }, name);
    const Ref<Node> target = game.Find(name);
    game.TryTap(*target);
    if (target && target->ActiveInHierarchy()) game.TryTap(*target);
  }

  void ExpectBoard() {
    game.Until([&] { return !views.IsShowingAnyWindow() && drive::CanRoll(game); }, "the board", 5);
    EXPECT_EQ(fight.Run().CoreState.Value(), Game::CoreState::Map);
  }

  // Forgives the errors logged so far, of which one must say this.
  void ExpectComplaint(std::string_view text) {
    const std::string errors = Join(game.TakeErrors(), "\n");
    EXPECT_TRUE(Contains(errors, text)) << "No \"" << text << "\" among:\n" << errors;
  }

  UI::ViewManager& views = Resolve<UI::ViewManager>();
  Game::ModelsController& models = Resolve<Game::ModelsController>();
  Game::IElixirsController& elixirs = Resolve<Game::IElixirsController>();
};

}  // namespace bw
