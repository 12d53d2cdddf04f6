/*
 * Drives the running game through elixir offers, by taps on named nodes and by direct calls on the
 * elixirs controller, then checks the outcome in both the controller and the HUD's text. An offer
 * starts with StartEvent on a bundle, waits for a choice and then for Continue, and ends back on
 * the board. The Elixirs tests edit the game's own models, so each edit comes before the step that
 * reads it. ElixirsOnScreen starts on the board at several window sizes and compares the drawn
 * areas of cards, die and HUD.
 */
#include "drive/board_steps.h"
#include "drive/home_steps.h"
#include "drive/sight.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "run/board/game_play_interface.h"
#include "run/elixirs/elixirs_interfaces.h"
#include "run_ui/elixirs/elixir_choice_window.h"
#include "run_ui/stats/stats_popup_view.h"
#include "shell/scenes/scene_flow.h"
#include "state/player/user_controller.h"
#include "support/event_test.h"
#include "ui/kit/floating.h"
#include "ui/views/view_manager.h"

namespace bw {
namespace {

using namespace Game;
using drive::StartEvent;
using enum ElixirType;
using UI::Window;

using Elixirs = EventTest;

TEST_F(Elixirs, EachIsDrunkByATapAndTheOtherThenCannotBe) {
  for (const auto& [bundleId, bundle] : models.ElixirBundleModels) {
    for (const std::string& id : bundle->List) {
      // One game serves the whole loop, so what the last round drank must go first, or the count
      // of one below would fail.
      elixirs.ResetElixirs();
      StartEvent(game, bundleId);
      EXPECT_FALSE(game.CanTap("DicePanel/Roll"));
      TapTwice(id + "/Choice");
      game.Until("ElixirChoiceWindow/Continue");
      const auto cards = views.Get<UI::ElixirChoiceWindow>(Window::ElixirChoiceWindow)->CardViews();
      // Clicks the card views directly, past any hit test, once the choice is made: a late click
      // on either card must not add a second elixir.
      for (const auto& card : cards) card->OnClick();
      TapTwice("ElixirChoiceWindow/Continue");
      ExpectBoard();

      const ElixirModel& elixir = *models.GetElixirModel(id);
      EXPECT_EQ(elixirs.ActiveElixirs().size(), 1u) << id;
      EXPECT_TRUE(elixirs.IsActiveElixir(elixir.Type)) << id;
      // The full duration still stands here, as the cell on which the elixir was drunk costs no
      // move.
      EXPECT_EQ(game.TextOf("Elixir1"), ToText(elixir.Duration));
    }
  }
}

TEST_F(Elixirs, TheOneNotTakenIsGoneBeforeTheOneTakenShows) {
  StartEvent(game, "gold_or_exp");
  game.Until("elixir_gold/Choice");
  game.Tap("elixir_exp/Choice");
  game.Until("ElixirChoiceWindow/Result");
  // Checked as soon as the result shows, with no wait between, so a card that lingers even briefly
  // is caught.
  EXPECT_FALSE(game.IsVisible("elixir_gold/Choice")) << "it would peek out behind the one taken";
}

TEST_F(Elixirs, TwoLastTheirMovesNotCountingTheirOwnCellAndTheHudFollows) {
  elixirs.ActivateElixir(SkillsDouble, "Cell3");
  // Cell3 is where it was drunk, so this step is free; Cell4 is the first that counts.
  elixirs.CountElixirSteps("Cell3");
  elixirs.CountElixirSteps("Cell4");
  for (const ElixirType type : {SkillsDouble, IncreaseGold, IncreaseExp}) elixirs.ActivateElixir(type, "Cell4");
  // SkillsDouble and IncreaseGold hold the two slots, so the third type is turned away and
  // replaces neither.
  EXPECT_FALSE(elixirs.IsActiveElixir(IncreaseExp));
  EXPECT_EQ(game.TextOf("Elixir1"), "2");

  game.Tap("Elixir2");
  EXPECT_EQ(game.TextOf("ElixirTip"), "Magpie Mead");
  game.UntilGone("ElixirTip", 2.1);

  // Two counted moves: SkillsDouble goes from 2 to 0 and leaves, while IncreaseGold, drunk on
  // Cell4, goes from 6 to 4.
  for (const char* cell : {"Cell5", "Cell6"}) elixirs.CountElixirSteps(cell);
  EXPECT_FALSE(elixirs.IsActiveElixir(SkillsDouble) || game.IsVisible("Elixir1"));
  EXPECT_EQ(game.TextOf("Elixir2"), "4");
  Drink(IncreaseExp);
  // IncreaseGold kept the second slot when the first fell empty, so the new elixir takes the
  // first, with its full 6 moves.
  EXPECT_EQ(game.TextOf("Elixir1"), "6");

  fight.NewRun();
  EXPECT_TRUE(elixirs.ActiveElixirs().empty());
}

TEST_F(Elixirs, TheTonicHealsAfterAWonFight) {
  Drink(IncreaseHp);
  BattleEnemyModel& foe = *models.EnemyModels.at("windup_ram");
  // This writes to the model that the fight reads, so it must come before StartEvent. One point of
  // health lets a single hit win.
  foe.Stats[StatName::MaxHealth] = 1;
  foe.Exp = 0;
  fight.SetHeroStats({{StatName::CurrentHealth, 300}});
  StartEvent(game, foe.Id);
  drive::ReachDice(game);
  game.Wait(1);
  // 300 before the fight and 400 after it: the tonic is expected to give back 100.
  EXPECT_EQ(HealthOf(fight.Hero()), 400);
}

TEST_F(Elixirs, TheBubbleNamesTheMeadsShareAndTheResultPaysIt) {
  Drink(IncreaseGold);
  UI::StatsPopup(views.Canvas().GetNode()).Get<UI::StatsPopupView>().ShowAndHideAsync({{"Gold", 15}});
  // The popup hides by itself, so its texts are read while it is still up.
  game.Wait(0.4);
  EXPECT_EQ(game.TextOf("Bubble/StatLine"), "Gold +10");
  // The 15 passed in already holds the mead's half: 10 * 1.5 = 15, shown as 10 and 5.
  EXPECT_EQ(game.TextOf("Bubble/Elixir"), "Gold +5");

  const Core::UserCurrencyData& wallet = *Resolve<Core::IUserController>().User().UserCurrencyData;
  const int64_t before = wallet.GetValue(Core::CurrencyData::Types::Hard);
  fight.Run().LevelState.SetMoney(5);
  views.Show(Window::CoreCompletedWindow, std::pair(false, true));
  game.Wait(1.5);
  EXPECT_EQ(game.TextOf("Reward/Amount"), "5");
  // The window names the 5 that were earned, but the wallet gets the mead's share too: 5 * 1.5 =
  // 7.5, paid as 8.
  EXPECT_EQ(wallet.GetValue(Core::CurrencyData::Types::Hard), before + 8);
}

TEST_F(Elixirs, AShortBundleHoldsNothingUp) {
  const auto bundle = models.ElixirBundleModels.at("gold_or_exp");
  // The bundle is held by pointer, so this shortens the very list that the event will read.
  bundle->List.pop_back();
  StartEvent(game, bundle->Id);
  ExpectBoard();
  ExpectComplaint("gold_or_exp");

  // The event passed the short bundle by with a complaint; here the window is forced open on it,
  // and Continue must still close it with nothing drunk.
  views.Show(Window::ElixirChoiceWindow, bundle);
  game.Tap("ElixirChoiceWindow/Continue");
  ExpectBoard();
  EXPECT_TRUE(elixirs.ActiveElixirs().empty());
}

// The controller outlives the run, and a window that closes after it must not bring the offer back.
TEST_F(Elixirs, LeavingTheRunWhileTheOfferWaitsForTheScreenEndsIt) {
  const auto bundle = models.ElixirBundleModels.at("gold_or_exp");
  views.Show(Window::ElixirChoiceWindow, bundle);
  // The window is already up, so this second offer has to wait for its turn and is still waiting
  // when the scene changes.
  const Task<> offer = elixirs.HandleChoiceElixirAsync(bundle);
  auto& scenes = Resolve<Core::ISceneFlowManager>();
  scenes.SwitchSceneAsync(Core::Scene::Meta);
  game.Until([&] { return !scenes.IsLoading(); }, "the home screen");
  EXPECT_TRUE(offer.Done());

  // Closing the windows is what a waiting offer would take as its turn; had it outlived the run,
  // its window would open now, over the home screen.
  views.CloseAllWindows();
  drive::SettleAtHome(game);
  EXPECT_FALSE(views.IsShowing(Window::ElixirChoiceWindow));
}

TEST_F(Elixirs, AFailureWhileChoosingLeavesAWayOut) {
  StartEvent(game, "gold_or_exp");
  // Cleared after the window has opened, so that the failure falls in the choice itself and not in
  // the making of the offer.
  models.ElixirSettings.clear();
  game.Tap("elixir_gold/Choice");
  game.Tap("ElixirChoiceWindow/Continue");
  ExpectBoard();
  ExpectComplaint("ElixirSettingsModel");
}

struct WindowSize {
  int width, height;
};
// GoogleTest finds this by the argument's namespace, so it must stay beside WindowSize; a failure
// then names its size, such as "540 x 960".
void PrintTo(WindowSize size, std::ostream* out) { *out << size.width << " x " << size.height; }

// The screens on which the slots' card and the alchemist's result card were seen over the HUD.
class ElixirsOnScreen : public JourneyTest, public testing::WithParamInterface<WindowSize> {
 protected:
  // GetParam is static, so it can be read here although the base that provides it is constructed
  // after JourneyTest.
  ElixirsOnScreen() : JourneyTest({.Width = GetParam().width, .Height = GetParam().height}) { drive::ReachDice(game); }

  // A node that draws nothing makes value() throw, so the test fails instead of comparing an empty
  // area.
  static Rect Drawn(const Node& node) { return ui::DrawnScreenArea(node).value(); }
  // The first area is grown by a pixel on each side, so a gap of half a pixel counts as meeting.
  static bool Apart(Rect a, Rect b) { return !drive::Meet({a.x - 1, a.y - 1, a.width + 2, a.height + 2}, b); }
};

// Seen with two elixirs active: the right slot's card lay over the die, and a tap on the card's cream there rolled it.
TEST_P(ElixirsOnScreen, TheSlotsCardLiesClearOfTheDieAndATapOnItRollsNothing) {
  auto& elixirs = Resolve<IElixirsController>();
  // Two elixirs fill both slots, which the tap on Elixir2 needs.
  for (const ElixirType type : {IncreaseHp, SkillsDouble}) elixirs.ActivateElixir(type, "elsewhere");
  game.Tap("Elixir2");
  const Node* tip = nullptr;
  // More than one node may bear this name, so the one that is active is taken as the open card.
  for (const Node* shown : game.FindAll("ElixirTip")) {
    if (shown->ActiveInHierarchy()) tip = shown;
  }
  ASSERT_TRUE(tip);
  // Or, where it found no room, over a veil that dims the die.
  EXPECT_TRUE(Apart(Drawn(*tip), Drawn(*game.Find("DicePanel/Roll"))) || tip->Get<kit::Floating>().Veil());

  // Every touch on the card is the card's; and a finger on it beside the die, and in its middle, rolls nothing.
  const Rect die = ui::Insets(-20).Inside(Drawn(*game.Find("DicePanel/Roll")));
  std::vector<Vec2> taps{Drawn(*tip).Center()};
  const std::vector<Rect> pieces = ui::DrawnScreenPieces(*tip);
  for (const Rect& piece : pieces) {
    const Rect inside = ui::Insets(2).Inside(piece);
    // Steps of an eighth and a quarter lay a grid of up to 9 by 5 points on each piece: one 160 by
    // 40 inside is tried every 20 pixels across and every 10 up.
    for (float x = inside.x; x <= inside.Max().x; x += inside.width / 8) {
      for (float y = inside.y; y <= inside.Max().y; y += inside.height / 4) {
        const Node* touched = ui::Canvas::HitTest({x, y});
        EXPECT_TRUE(touched && touched->IsWithin(*tip)) << (touched ? touched->Path() : "nothing");
        // Up to eight points are gathered here, the middle among them, and tapped after the loop,
        // so that no tap changes the card while it is being measured.
        if (die.Contains({x, y}) && taps.size() < 8) taps.push_back({x, y});
      }
    }
  }
  const std::string cell = Resolve<IGamePlayController>().CurrentCellID();
  // HitTest counts y from the bottom and TapAt from the top: on a screen 960 high, 100 becomes
  // 860.
  for (const Vec2 point : taps) game.TapAt({point.x, Screen::Size().y - point.y});
  game.Wait(1);
  EXPECT_EQ(Resolve<IGamePlayController>().CurrentCellID(), cell) << "the die rolled";
}

// The result card lay over the hero's health bar, and "Tap to continue" stood on the slots' count of moves.
TEST_P(ElixirsOnScreen, TheResultCardAndItsPromptHideNothingOfTheHud) {
  StartEvent(game, "gold_or_exp");
  game.Until("elixir_exp/Choice");
  game.Tap("elixir_exp/Choice");
  game.Until("ElixirChoiceWindow/Continue");
  const auto& cards = Resolve<UI::ViewManager>().Get<UI::ElixirChoiceWindow>(Window::ElixirChoiceWindow)->CardViews();
  const Rect result = Drawn(cards.back()->GetNode());
  const Rect prompt = Drawn(*game.Find("ElixirChoiceWindow/Continue/Label"));
  for (const char* hud : {"HealthBars/HealthBar", "CoreStatsPanel/Card", "Elixir1"}) {
    EXPECT_TRUE(Apart(result, Drawn(*game.Find(hud)))) << hud;
    EXPECT_TRUE(Apart(prompt, Drawn(*game.Find(hud)))) << hud;
  }
  EXPECT_TRUE(Apart(result, prompt));
}

// A 9:16 phone, a taller one and a nearly square window; each test above runs once on each.
INSTANTIATE_TEST_SUITE_P(Phones, ElixirsOnScreen,
                         testing::Values(WindowSize{540, 960}, WindowSize{540, 1200}, WindowSize{1000, 1100}));

}  // namespace
}  // namespace bw
