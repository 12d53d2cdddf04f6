/*
 * Plays the events that interrupt a run: each is opened on the board, answered through its window,
 * and judged by the gold, cards and health that the hero ends with. One fixture reads the window
 * and the event models, and the parameterised suite built on it lists the ways through a
 * behaviour, forces the draws along each in turn and answers step by step. The remaining tests
 * take single events and look at timing, repeated taps, elixirs, faulty content and leaving
 * midway. The models are shared with the running game, so an edit made by a test changes what the
 * next event does.
 */
#include "battle/outcome/exp_controller.h"
#include "drive/bot.h"
#include "drive/home_steps.h"
#include "drive/sight.h"
#include "engine/platform/screen.h"
#include "run/cards/cards_controller.h"
#include "run/choices/choice_controller.h"
#include "run_ui/cards/card_view.h"
#include "run_ui/choices/choice_window.h"
#include "state/locale/localization.h"
#include "support/event_test.h"

namespace bw {
namespace {

using namespace Game;
using drive::StartEvent;
using UI::Window;

// The variants that are answered from the first step to a final one, each with its step.
using Path = std::vector<std::pair<Ptr<EventBehaviourStepModel>, Ptr<EventBehaviourVariantModel>>>;

// Walks the steps depth first and returns one path for each final variant it can reach. A first
// step with a final variant A, and a variant B leading to a step with two final ones, gives three
// paths: A, B then the one, B then the other. The steps must not loop back, or the recursion would
// not end.
std::vector<Path> PathsFrom(const EventBehaviourModel& behaviour, const Ptr<EventBehaviourStepModel>& step) {
  std::vector<Path> paths;
  for (const auto& variant : step->Variants) {
    if (variant->IsFinal) paths.push_back({{step, variant}});
    for (const NextStepModel& next : variant->NextSteps) {
      // Each NextStepId has to name a step of this behaviour, as the result is dereferenced
      // unchecked.
      const auto nextStep = std::ranges::find(behaviour.Steps, next.NextStepId, &EventBehaviourStepModel::StepId);
      for (Path& path : PathsFrom(behaviour, *nextStep)) {
        // The tail comes back already ordered, so this step goes in front of it and the path reads
        // from first answer to last.
        path.insert(path.begin(), {step, variant});
        paths.push_back(std::move(path));
      }
    }
  }
  return paths;
}

class ChoiceEvents : public EventTest {
 protected:
  Ref<UI::ChoiceWindow> View() const { return views.Get<UI::ChoiceWindow>(Window::ChoiceWindow); }
  // Returns the game's own model, not a copy, so tests can spoil it in place; an event type with
  // no behaviour makes the lookup throw.
  EventBehaviourModel& BehaviourOf(const std::string& id) {
    return *models.EventBehaviours.at(models.GetEventModel(id)->Type);
  }
  // Counts from 0, while the widgets' names count from 1: the card tapped as Card3 is Offered(2).
  std::string Offered(int index) const { return View()->SkillCardViews().at(index)->Id(); }

  // Rigs the draws so that the event can only go that way.
  static void Steer(const Path& path) {
    // Stops one short of the end, since the last variant has no step to lead to. Each earlier one
    // keeps a single next step, so whatever the roll, there is only one to draw.
    for (size_t index = 0; index + 1 < path.size(); ++index) {
      path[index].second->NextSteps = {{path[index + 1].first->StepId, 1}};
    }
  }

  void Answer(const EventBehaviourStepModel& step, const EventBehaviourVariantModel& variant) {
    // A fight has nothing to tap in this window. The wait for the step after it, or the caller's
    // way back to the dice, spans the fight.
    if (variant.VariantViewType == VariantViewType::Battle) return;
    // The wait also clears a level-up that may cover the window, by taking its first card.
    // Comparing the description tells this step from the one before it, which may still be showing
    // in the same window.
    const auto isUp = [&] {
      game.TryTap("LevelUpWindow/Card1");
      return game.IsVisible("ChoiceWindow/Description") && !views.IsShowing(Window::BattleWindow) &&
             game.TextOf("ChoiceWindow/Description") == Localize(step.DescriptionText);
    };
    game.Until(isUp, "the step " + step.StepId);
    switch (variant.VariantViewType) {
      case VariantViewType::Variant: return game.Tap(variant.VariantId + "/Choice");
      case VariantViewType::Result: return game.Tap("ChoiceWindow/Continue");
      default: return game.Tap("ChoiceWindow/Card1");
    }
  }
};

class EveryChoiceEvent : public ChoiceEvents, public testing::WithParamInterface<ChoiceEventType> {};

TEST_P(EveryChoiceEvent, IsPlayedDownEveryBranchAndGrantsWhatItsCardsSay) {
  // Searches the map's values by event type, so an enum value that has no event in the content
  // fails the test.
  const auto entry = std::ranges::find(models.EventModels, GetParam(), [](const auto& e) { return e.second->Type; });
  ASSERT_NE(entry, models.EventModels.end());
  const ChoiceEventModel& event = *entry->second;
  const EventBehaviourModel& behaviour = BehaviourOf(event.Id);
  // So that only the event's own cards pay or teach.
  for (const auto& [id, enemy] : models.EnemyModels) enemy->Gold = enemy->Exp = 0;
  // Gives a variant that takes a card away something to take.
  fight.Scene().CardsController().TakeCard({.Id = "idFireWeapon1"});

  // The paths are all gathered before the first pass of the loop, so the next steps that Steer
  // overwrites cannot shorten the list.
  for (const Path& path : PathsFrom(behaviour, behaviour.Steps.front())) {
    SCOPED_TRACE(path.back().second->VariantId);
    Steer(path);
    int gold = Money(), cards = std::ssize(HeldCards());
    const int level = fight.Run().LevelState.CurrentLevel;
    StartEvent(game, event.Id);
    for (const auto& [step, variant] : path) {
      Answer(*step, *variant);
      const auto parameter = ParameterOf(*variant, event.Parameters);
      if (!parameter) continue;
      // Gold is counted on the result alone, the step at which it is paid.
      if (variant->VariantViewType == VariantViewType::Result && parameter->ChangeStats) {
        gold += parameter->ChangeStats->Gold;
      }
      // The flag counts as one card: a variant that grants none and takes one away moves the total
      // by -1.
      cards += parameter->TakeCardsAmount - parameter->IsTakeAwayCard;
    }
    drive::ReachDice(game);
    ExpectBoard();
    EXPECT_EQ(Money(), gold);
    // Each level gained on the way brings one more card, taken either in Answer or on the way back
    // to the dice.
    EXPECT_EQ(std::ssize(HeldCards()), cards + fight.Run().LevelState.CurrentLevel - level);
  }
}

INSTANTIATE_TEST_SUITE_P(, EveryChoiceEvent, testing::ValuesIn(EnumValues<ChoiceEventType>()),
                         [](const auto& info) { return EnumName(info.param); });

TEST_F(ChoiceEvents, AResultGrantsOnceWhatItShowsAndTheCardNotChosenIsDead) {
  Drink(ElixirType::IncreaseGold);
  StartEvent(game, "broken_cart");
  EXPECT_EQ(game.TextOf("Mend/Item"), "+52 Gold");  // 35 and a half again, to the even side.
  EXPECT_FALSE(game.IsVisible("ChoiceWindow/Continue"));
  TapTwice("Mend/Choice");
  game.Wait(0.5);
  // Calls the handler directly, past any touch blocking, so the card itself must ignore a click
  // once another is chosen.
  View()->CardViews().back()->OnClick();
  game.Wait(0.5);
  EXPECT_EQ(game.TextOf("Result/Item"), "+52 Gold");
  EXPECT_EQ(Money(), 0);

  // A grant made by both taps would show as 104.
  TapTwice("ChoiceWindow/Continue");
  ExpectBoard();
  EXPECT_EQ(Money(), 52);
}

TEST_F(ChoiceEvents, TheCardNotTakenIsGoneBeforeTheResultShows) {
  StartEvent(game, "statue");
  game.Until("Shield/Choice");
  const auto other =
      std::ranges::find_if(View()->CardViews(), [](const auto& card) { return card->VariantId() != "Shield"; });
  ASSERT_NE(other, View()->CardViews().end());
  const std::string otherCard = (*other)->VariantId() + "/Choice";
  ASSERT_TRUE(game.IsVisible(otherCard));

  game.Tap("Shield/Choice");
  game.Until("ChoiceWindow/Result");
  EXPECT_FALSE(game.IsVisible(otherCard)) << "it would peek out behind the result";
  game.Wait(1);
  EXPECT_FALSE(game.IsVisible(otherCard));
}

// Continue is never tapped, so the heal from 100 to 500 can only come with the result closing by
// itself.
TEST_F(ChoiceEvents, AResultTakesItselfAfterFourSeconds) {
  fight.SetHeroStats({{StatName::CurrentHealth, 100}});
  StartEvent(game, "bonfire");
  game.Tap("Rest/Choice");
  game.Wait(4);
  EXPECT_EQ(HealthOf(fight.Hero()), 100);
  ExpectBoard();
  EXPECT_EQ(HealthOf(fight.Hero()), 500);
}

// A rest that teaches enough for a level: the level-up opens while the heal is still shown, before the event is over,
// and the dice that come back with the board stay beneath it, where the button and the lowest card meet.
TEST_F(ChoiceEvents, TheDiceComeBackBeneathALevelUpThatTheEventBrought) {
  Game::ExpController& exp = fight.Scene().ExpController();
  // Leaves the hero one point short: with 40 remaining it adds 39, and whatever the event teaches
  // tips the level.
  exp.AddScaledExp(static_cast<int>(exp.ExpToNextLevelRemained()) - 1);
  game.Wait(2);
  StartEvent(game, "tent");
  game.Tap("Read/Choice");
  game.Tap("ChoiceWindow/Continue");
  game.Until([&] { return !views.IsShowing(Window::ChoiceWindow) && game.CanTap("LevelUpWindow/Card3"); },
             "the level-up, with the event over");
  ASSERT_TRUE(game.IsVisible("DicePanel/Roll"));

  const Node& lowest = *game.Find("LevelUpWindow/Card3");
  // Without an overlap the tap below would prove nothing about which of the two lies on top.
  const Rect overlap = drive::ScreenArea(lowest)->Intersection(*drive::ScreenArea(*game.Find("DicePanel/Roll")));
  ASSERT_FALSE(overlap.Empty());
  const std::string taken = lowest.Get<UI::CardView>().Id();
  // The tap's y runs from the opposite edge to the area's: a centre at 200 on a screen 960 high is
  // tapped at 760.
  game.TapAt({overlap.Center().x, Screen::Size().y - overlap.Center().y});
  ExpectBoard();
  EXPECT_EQ(HeldCards().back(), taken);
}

TEST_F(ChoiceEvents, TheCardAtStakeIsTheOneThatGoes) {
  for (const char* id : {"idFireWeapon1", "idKeenEye1", "idHex1"}) fight.Scene().CardsController().TakeCard({.Id = id});
  StartEvent(game, "merchant");
  std::vector<std::string> kept = HeldCards();
  // Erasing exactly one shows that the card at stake is really held; what is left is the expected
  // hand, in order.
  ASSERT_EQ(std::erase(kept, game.Find("Stake/Card")->Get<UI::CardView>().Id()), 1u);
  game.Tap("Sell/Choice");
  drive::ReachDice(game);
  EXPECT_EQ(HeldCards(), kept);
}

// The variants leave the hero's bar in sight; what stands lower would leave bits of it, or of the elixirs, peeking out.
TEST_F(ChoiceEvents, WhatReachesOverTheHerosFeetOrTheElixirsPutsThemAway) {
  fight.Scene().CardsController().TakeCard({.Id = "idFireWeapon1"});
  Drink(ElixirType::SkillsCount);
  const struct {
    const char* event;
    bool bars, elixirs;
  } cases[]{{"statue", true, true}, {"merchant", false, true}, {"anvil", false, false}};
  for (const auto& [event, bars, elixirs] : cases) {
    StartEvent(game, event);
    EXPECT_EQ(game.IsVisible("HealthBars"), bars) << event;
    EXPECT_EQ(game.IsVisible("CoreStatsPanel/Elixirs"), elixirs) << event;
    drive::ReachDice(game);
    EXPECT_TRUE(game.IsVisible("CoreStatsPanel/Elixirs")) << event;
  }
}

TEST_F(ChoiceEvents, TwoCardsAreTakenFromTheRedrawnOfferAndNoThird) {
  Drink(ElixirType::SkillsDouble);
  Drink(ElixirType::SkillsUpdate);
  StartEvent(game, "anvil");
  game.Tap("Reroll");
  game.Wait(0.1);
  EXPECT_FALSE(game.IsVisible("Reroll"));
  // Read after the redraw, which replaces the offer, and listed in the order of picking: the third
  // card, then the first.
  const std::vector taken{Offered(2), Offered(0)};
  TapTwice("Card3");
  game.Wait(0.5);
  EXPECT_EQ(game.TextOf("Picks"), "1/2");
  // The first click makes the second pick; the next asks for a third, which must be refused.
  for (const int index : {0, 1}) View()->SkillCardViews().at(index)->Button()->Clicked();
  ExpectBoard();
  EXPECT_EQ(HeldCards(), taken);
}

TEST_F(ChoiceEvents, TheFirstPickEndsTheChanceToRedraw) {
  Drink(ElixirType::SkillsDouble);
  Drink(ElixirType::SkillsUpdate);
  StartEvent(game, "anvil");
  game.Tap("Card1");
  game.Wait(0.1);
  EXPECT_FALSE(game.IsVisible("Reroll"));
}

TEST_F(ChoiceEvents, AnOfferIsAsLongAsTheElixirSaysAndNeverAsksForMoreThanItHolds) {
  Drink(ElixirType::SkillsDouble);
  Drink(ElixirType::SkillsCount);
  // With two picks allowed, offers of 0, 1 and 4 cards must yield 0, 1 and 2.
  for (const int offered : {0, 1, 4}) {
    models.GetElixirModel("elixir_choice")->Parameters->ShowCardsCount = offered;
    const size_t held = HeldCards().size();
    StartEvent(game, "anvil");
    EXPECT_EQ(std::ssize(game.FindAll("Offer/Slot")), offered);
    drive::ReachDice(game);
    EXPECT_EQ(HeldCards().size() - held, std::min(offered, 2));
  }
}

TEST_F(ChoiceEvents, AFightLostInsideAnEventLeadsToTheResult) {
  fight.SetHeroStats({{StatName::Damage, 1}, {StatName::CurrentHealth, 1}});
  StartEvent(game, "duel_purse");
  game.Tap("Accept/Choice");
  game.Until("CoreCompletedWindow");
  EXPECT_FALSE(views.IsShowing(Window::ChoiceWindow));
  EXPECT_EQ(Money(), 0);
  EXPECT_EQ(drive::Bot(game).Play(1).Wins, 0);
}

TEST_F(ChoiceEvents, TheRunCanBeLeftInTheMiddleOfOne) {
  StartEvent(game, "statue");
  game.Tap("Pause");
  game.Tap("CorePausePanel/Exit");
  game.Tap("LeavePage/Leave");
  drive::SettleAtHome(game);
  EXPECT_FALSE(views.IsShowing(Window::ChoiceWindow) || views.IsShowing(UI::UiPanel::DicePanel));
}

TEST_F(ChoiceEvents, FaultyContentIsNamedAndGivesTheBoardBack) {
  // The order matters, as each fault stays in the models for the next. They go from the innermost
  // part outwards: with the steps or the whole behaviour removed first, there would be no first
  // step left to empty.
  const std::pair<std::string, std::function<void()>> faults[]{
      {"Enemy wasn't found for Accept", [&] { models.EnemyModels.erase("duel_rival"); }},
      {"Duel_1 variants are empty", [&] { BehaviourOf("duel_purse").Steps.front()->Variants.clear(); }},
      {"Duel_1 steps are empty", [&] { BehaviourOf("duel_purse").Steps.clear(); }},
      {"Event behaviour for Duel_1 wasn't found", [&] { models.EventBehaviours.erase(ChoiceEventType::Duel_1); }},
  };
  for (const auto& [complaint, spoil] : faults) {
    spoil();
    StartEvent(game, "duel_purse");
    // Only tried, because an event without variants has nothing to accept.
    game.TryTap("Accept/Choice");
    ExpectBoard();
    ExpectComplaint(complaint);
  }
}

TEST_F(ChoiceEvents, ALaterIslandOpensWithTheDrillAndHasItsOwnFolk) {
  constexpr int FrostspringPeaks = 4;
  drive::ReachHome(game, FrostspringPeaks);
  game.Tap("PlayButton/Start");
  game.Until("ChoiceWindow");
  game.Tap("ChoiceWindow/Card1");
  drive::ReachDice(game);
  EXPECT_EQ(HeldCards().size(), 1u);

  // Enough damage for the hero to win the fight that waking the enemy starts.
  fight.SetHeroStats({{StatName::Damage, 1e5f}});
  StartEvent(game, "sleeping_enemy");
  game.Tap("Wake/Choice");
  const auto& enemies = fight.Run().EnemiesManager.Enemies;
  game.Until([&] { return !enemies.empty(); }, "the sentry");
  EXPECT_EQ(fight.Run().BattleContext.EnemyModel->ViewType, "frost_cube");
  drive::ReachDice(game);
  EXPECT_GE(HeldCards().size(), 2u);
}

TEST(ChoiceDraw, GoesByWeightWithTheBoundaryToTheEarlier) {
  // The weights add up to 4, so rare holds the first quarter. A roll of 0.25 lands on 1, exactly
  // its edge, and still counts as rare; 0.26 lands on 1.04 and goes to usual. A roll of 1 must
  // give the last entry and not run past it.
  const ScriptedRolls rolls({0, 0.25f, 0.26f, 1});
  for (const char* expected : {"rare", "rare", "usual", "usual"}) {
    EXPECT_EQ(ChoiceController::GetRandomId({{"rare", 1}, {"usual", 3}}), expected);
  }
}

}  // namespace
}  // namespace bw
