// The deck, and the windows that offer and show its cards.
#include "abilities/runtime/abilities_system.h"
#include "battle/outcome/exp_controller.h"
#include "engine/json/serialize.h"
#include "engine/ui/builder.h"
#include "engine/ui/tweens.h"
#include "progression/collection/collection_records.h"
#include "run/cards/card_model.h"
#include "run/cards/cards_controller.h"
#include "run/elixirs/elixirs_interfaces.h"
#include "run_ui/cards/level_up_window.h"
#include "state/config/system_model.h"
#include "state/player/user_controller.h"
#include "state/player/user_data.h"
#include "state/player/user_game_data.h"
#include "support/fight_test.h"
#include "ui/views/view_manager.h"

namespace bw::Game {
namespace {

using Cards = CardsController::Cards;
using Ids = std::multiset<std::string>;
using UI::Window;

// A multiset ignores the order of an offer but still shows a card that was offered twice.
Ids IdsOf(const Cards& cards) {
  Ids ids;
  for (const auto& card : cards) ids.insert(card->Id);
  return ids;
}

class Deck : public FightTest {
 protected:
  // A deck of these cards, with the placeholders that ship.
  CardsController DeckOf(const std::string& cards, int scriptedOffers = 0) {
    // This is a reference to the scene's own configuration, so the card list is replaced there as
    // well, not just for the deck that is returned. That deck works on the fight's run and the
    // current user's data.
    Core::SystemModel& config = fight.Scene().SystemModel();
    config.CardsModel->Cards = FromJson<Cards>("[" + cards + "]");
    return {fight.Run(), config, fight.Scene().RequireSystem<AbilitiesSystem>(),
            Resolve<Core::IUserController>().User(), scriptedOffers};
  }

  CardsController& Shipped() const { return fight.Scene().CardsController(); }
  const Cards& Held() const { return fight.Hero()->Data().HoldCards; }
  UI::ViewManager& Views() const { return Resolve<UI::ViewManager>(); }
};

TEST_F(Deck, OffersUnseenCardsFirstThenSeenOnesThenPlaceholders) {
  auto deck = DeckOf(R"({"Id": "a"}, {"Id": "b"}, {"Id": "c"}, {"Id": "d"}, {"Id": "epic", "Rarity": "Epic"})");
  Ids seen = IdsOf(deck.SelectMultipleCards(2, 1, 0, 0));
  // Merging multisets keeps duplicates, so a card that came up in both offers would stand here
  // twice and fail the comparison. Two offers of two must use up all four cards.
  seen.merge(IdsOf(deck.SelectMultipleCards(2, 1, 0, 0)));
  EXPECT_EQ(seen, (Ids{"a", "b", "c", "d"}));

  for (const char* id : {"a", "b", "c"}) deck.TakeCard({.Id = id});
  // Taken cards are not offered again, so d is the one card left. Five were asked for and four
  // come back: an offer can be shorter than requested when the placeholders run out too.
  EXPECT_EQ(IdsOf(deck.SelectMultipleCards(5, 1, 0, 0)), (Ids{"d", "idDEF1", "idBaseAttack1", "idMAXHP1"}));
  EXPECT_EQ(IdsOf(deck.SelectMultipleCards(1, 0, 1.1f, 0)), Ids{"epic"});
  // When the numbers after the count are all 0, the pick falls to Legendary.
  EXPECT_EQ(deck.SelectMultipleCards(1, 0, 0, 0).at(0)->Rarity, CardRarity::Legendary);
}

// Where the island gives the trees no weights, the cards' own decide: a card that weighs nothing is never drawn
// beside one that weighs something, and weights at the top of their range add up without overflowing.
TEST_F(Deck, DrawsByTheCardsOwnWeightsWhateverTheyWeigh) {
  fight.Scene().SystemModel().CardsLocationWeightConfig = nullptr;
  // The draw is random, so it is repeated. Each round needs a fresh deck: unseen cards go first,
  // and a deck that had already shown the heavy ones would rightly turn to the weightless one. The
  // two top weights add up to 4294967294, more than a signed 32-bit integer holds.
  for (int draw = 0; draw < 40; ++draw) {
    auto deck = DeckOf(R"({"Id": "top", "Weight": 2147483647}, {"Id": "also", "Weight": 2147483647},
                          {"Id": "nothing", "Weight": 0})");
    EXPECT_NE(deck.SelectMultipleCards(1, 1, 0, 0).at(0)->Id, "nothing");
  }
  // With no weight at all to draw by, the cards must still be offered.
  auto weightless = DeckOf(R"({"Id": "a", "Weight": 0}, {"Id": "b", "Weight": 0})");
  EXPECT_EQ(IdsOf(weightless.SelectMultipleCards(2, 1, 0, 0)), (Ids{"a", "b"}));
}

TEST_F(Deck, HoldsBackCardsWhoseConditionsAreNotMetAndScriptsTheFirstOffer) {
  // Each of the last three cards is held back for its own reason: twig waits for root to be taken,
  // never has an empty list of condition cards, which counts as unmet and not as free of
  // conditions, and far belongs to another location. The final argument scripts one offer, which
  // brings root, the card that also has a forced location.
  auto deck = DeckOf(R"({"Id": "root", "Rarity": "Epic", "ForFirstShow": [0], "ForcedLocations": [0]},
    {"Id": "other", "Rarity": "Epic", "ForFirstShow": [0]}, {"Id": "twig", "ConditionCards": ["root"]},
    {"Id": "never", "ConditionCards": []}, {"Id": "far", "ConditionLocations": [1]})",
                     1);
  const Cards first = deck.SelectMultipleCards(1, 1, 0, 0);
  EXPECT_EQ(IdsOf(first), Ids{"root"});
  EXPECT_TRUE(first.at(0)->NewForStata);
  EXPECT_TRUE(deck.SelectMultipleCardsSafe(1, 0, 0).at(0)->IsPlaceholder);

  // Taking root is what frees twig, so it has to come before the second offer. The other place in
  // that offer still goes to a placeholder, because never and far stay held back.
  deck.TakeCard(*first.at(0));
  const Cards second = deck.SelectMultipleCardsSafe(2, 0, 0);
  EXPECT_EQ(second.at(0)->Id, "twig");
  EXPECT_TRUE(second.at(1)->IsPlaceholder);
  EXPECT_EQ(Resolve<Core::IUserController>().User().GameData->CardsData->RewardNotCollectedCards,
            std::vector<std::string>{"root"});
}

TEST_F(Deck, AWheelIsBuiltAlsoWhenItsRaritiesCannotBeMixed) {
  Cards stuck = Shipped().SelectMultipleCardsSafe(3, 4, 0);
  // Three cards of one rarity and four of the other cannot be arranged under this limit, and the
  // shuffle throws. The wheel below asks for the same numbers and must still come out with all
  // seven cards, with the weights 5 and 2 at its ends.
  EXPECT_THROW(CardsController::ShuffleWithLimit(stuck, 3), std::logic_error);
  const auto wheel = Shipped().SelectCardsForWheel(5, 2, 1, 3, 4, 0).Elements;
  ASSERT_EQ(wheel.size(), 7u);
  EXPECT_EQ(wheel.front().Weight, 5);
  EXPECT_EQ(wheel.back().Weight, 2);

  Cards mixed = Shipped().SelectMultipleCardsSafe(5, 2, 0);
  CardsController::ShuffleWithLimit(mixed, 3);
  std::string order;
  for (const auto& card : mixed) order += EnumName(card->Rarity).front();
  // The shuffle may change which card stands where, but the pattern of rarities is fixed for five
  // Common and two Epic cards.
  EXPECT_EQ(order, "CCCECCE");
}

TEST_F(Deck, ACardThatIsTakenAwayIsUndoneAndLeavesItsItemClean) {
  Shipped().TakeCard({.Id = "idSuperBaseAttack1"});
  fight.Begin({});
  EXPECT_EQ(fight.Hero()->GetStatValue(StatName::Damage), 135);
  game.Until("CoreSkillsPanel/Star");

  // The star has to be seen before this point, or its absence later would prove nothing. The next
  // card then fills the panel again, and must not inherit the star from the removed one.
  Shipped().RemoveCard(Shipped().GetCardToRemove());
  EXPECT_LE(fight.Hero()->GetStatValue(StatName::Damage), 100);
  Shipped().TakeCard({.Id = "idRoundFireball1"});
  game.Step();
  EXPECT_EQ(game.FindAll("CoreSkillsPanel/Skill").size(), 1u);
  EXPECT_FALSE(game.IsVisible("CoreSkillsPanel/Star"));

  game.Tap("CoreSkillsPanel/Skill");
  game.Wait(0.3);
  EXPECT_TRUE(game.TextOf("Bubble/Description").starts_with("Every 2 turns"));
  game.TapAt({270, 300});
  game.UntilGone("Bubble", 1);

  Shipped().RemoveCard(Held().at(0));
  EXPECT_TRUE(fight.Hero()->Data().Abilities.empty());
}

TEST_F(Deck, TheStartWindowTakesOneCard) {
  Views().Show(Window::StartSkillsWindow);
  game.Tap("StartSkillsWindow/Card2");
  // A second tap while the window is leaving must not add a card. TryTap is used because the card
  // may no longer accept taps.
  game.TryTap("StartSkillsWindow/Card1");
  game.UntilGone("StartSkillsWindow");
  ASSERT_EQ(Held().size(), 1u);
  EXPECT_NE(Held()[0]->Rarity, CardRarity::Common);
}

TEST_F(Deck, TheLevelUpWindowLeavesWithItsPickOrByItselfWhenItHasNoCards) {
  const Cards offer = Shipped().SelectMultipleCardsSafe(3, 0, 0);
  Views().Show(Window::LevelUpWindow, offer);
  game.Tap("LevelUpWindow/Card3");
  game.UntilGone("LevelUpWindow");
  EXPECT_EQ(IdsOf(Held()), Ids{offer[2]->Id});

  // With no card to tap, the window has to close on its own.
  Views().Show(Window::LevelUpWindow, Cards{});
  game.Until([&] { return !Views().IsShowingAnyWindow(); }, "the empty window to leave", 3);
}

TEST_F(Deck, ElixirsGiveASecondPickAndOneRerollButNoMorePicksThanCards) {
  for (const ElixirType type : {ElixirType::SkillsDouble, ElixirType::SkillsUpdate})
    Resolve<IElixirsController>().ActivateElixir(type, "");
  Views().Show(Window::LevelUpWindow, Shipped().SelectMultipleCards(3, 1, 0, 0));
  game.Tap("LevelUpWindow/Card1");
  game.Tap("LevelUpWindow/Reroll");
  EXPECT_FALSE(game.IsVisible("LevelUpWindow/Reroll"));
  game.Wait(1);
  game.Tap("LevelUpWindow/Card1");
  game.UntilGone("LevelUpWindow");
  ASSERT_EQ(Held().size(), 2u);
  EXPECT_NE(Held()[0]->Id, Held()[1]->Id);

  // The second pick is still in force, but one card allows one pick; a window that waited for
  // another would never close.
  Views().Show(Window::LevelUpWindow, Shipped().SelectMultipleCardsSafe(1, 0, 0));
  game.Tap("LevelUpWindow/Card1");
  game.UntilGone("LevelUpWindow");
}

TEST_F(Deck, TheLevelUpWindowOutlivesAKilledCelebrationAndCanShowJustTheBar) {
  Views().Show(Window::LevelUpWindow, Shipped().SelectMultipleCardsSafe(3, 0, 0));
  game.Until("LevelUpWindow/Card1");
  const auto window = Views().Get<UI::LevelUpWindow>(Window::LevelUpWindow);
  // The cards must still be locked at this moment, or killing the animation would not interrupt
  // anything. Afterwards they have to unlock without it.
  ASSERT_FALSE(game.CanTap("LevelUpWindow/Card1"));
  tween::KillOf(window->GetNode());
  game.Until([&] { return game.CanTap("LevelUpWindow/Card1"); }, "the cards", 2);

  ExpController& exp = fight.Scene().ExpController();
  // The experience is written straight into the run's state, past the controller, so the window
  // has to be told by hand. Half of what the next level needs should fill the bar to about 0.5.
  fight.Run().LevelState.Exp = exp.ExpToNextLevel() / 2;
  window->OnExpChanged();
  game.Wait(2);
  EXPECT_NEAR(UI::LevelUpWindow::CurrentExpPbValue, 0.5, 0.1);
  game.Tap("LevelUpWindow/Close");
  game.UntilGone("LevelUpWindow");
}

TEST_F(Deck, ACardRowSaysWhetherItIsGivenOrTakenAndAnswersATap) {
  Views().Show(Window::StartSkillsWindow);
  game.Until("StartSkillsWindow/Offer");
  const Ref<UI::CardStatsView> row = UI::CardStats(ui::Builder(*game.Find("StartSkillsWindow/Offer")));
  std::string tapped;
  // The same row is initialised twice, so the second pass also checks that the Take mark of the
  // first is hidden again.
  for (const CardViewType type : {CardViewType::Take, CardViewType::Give}) {
    row->Initialize({.Id = "stew", .Title = "Stew"}, type, [&](UI::CardStatsView& view) { tapped = view.Id(); });
    game.Wait(1);
    EXPECT_EQ(game.IsVisible("CardStats/Take"), type == CardViewType::Take);
    EXPECT_EQ(game.IsVisible("CardStats/Give"), type == CardViewType::Give);
  }
  game.Tap("CardStats");
  EXPECT_EQ(tapped, "stew");
}

TEST_F(Deck, ThePickPanelTakesTheTappedCard) {
  // One Common and one Epic card are requested, so the second card on the panel is offer[1].
  const Cards offer = Shipped().SelectMultipleCardsSafe(1, 1, 0);
  Views().Show(UI::UiPanel::CoreLevelUpPanel, offer);
  game.Tap("CoreLevelUpPanel/Card2");
  game.UntilGone("CoreLevelUpPanel");
  EXPECT_EQ(IdsOf(Held()), Ids{offer[1]->Id});
}

}  // namespace
}  // namespace bw::Game
