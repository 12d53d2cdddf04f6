/*
 * Plays rewards through the whole game, from the grant or purchase to what the screens and the
 * wallet then tell. Every case begins on a run's board, with the dice in reach, and mixes direct
 * calls on the controllers, to set a scene, with named taps, to act as the player. The wallet is
 * read in two ways: `GetValue` for the stored amount and `GetViewValue` for the one on show, which
 * may lag behind until a reward is collected. Cases that end in a reward window close it through
 * the shared `Collect`.
 */
#include "drive/board_steps.h"
#include "economy/energy/energy_records.h"
#include "economy/rewards/reward_controller.h"
#include "economy/rewards/reward_tooltips_controller.h"
#include "engine/render/camera.h"
#include "engine/ui/builder.h"
#include "progression/collection/collection_records.h"
#include "progression/star_quests/quests_controller.h"
#include "run/cards/card_model.h"
#include "run/level/level_data.h"
#include "shell/popups/popup_controller.h"
#include "state/config/configs_controller.h"
#include "state/player/user_controller.h"
#include "support/journey_test.h"
#include "ui/views/view_manager.h"

namespace bw::Game {
namespace {

using Currency = Core::CurrencyData::Types;

class RewardsJourney : public JourneyTest {
 protected:
  RewardsJourney() { drive::ReachDice(game); }

  // Looked up on each call and not kept, so that reads after `game.Restart()` do not rest on a
  // reference taken before it.
  static Core::UserData& User() { return Resolve<Core::IUserController>().User(); }
  static Core::UserCurrencyData& Wallet() { return *User().UserCurrencyData; }
  static Core::SystemModel& Config() { return Resolve<Core::IConfigsController>().SystemModel(); }

  void Collect() {
    game.Until("RewardWindow");
    // A tap 0.2 s after the window is asked for does not collect, as the first case shows, so the
    // button gets time before the real tap.
    game.Wait(0.6);
    game.Tap("RewardWindow/Collect");
    game.UntilGone("RewardWindow");
  }
};

TEST_F(RewardsJourney, ARewardIsExplainedOnATapAndShownInTheWalletOnceCollected) {
  // The stored amount, while the checks below read the one on show, so the case also needs the two
  // to agree at the start.
  const int64_t before = Wallet().GetValue(Currency::Runes);
  Resolve<RewardController>().ApplyRewardWithWindow(RewardModel(Make<RunesReward>(1500)), RewardSource::SHOP);
  game.Wait(0.2);
  game.TapAt({270, 1100});
  game.Wait(1);
  EXPECT_EQ(game.TextOf("RewardWindow/Amount"), "1.5K") << "an early tap does not collect";

  game.Tap("RewardWindow/Tile");
  game.Tap("MetaRewardResourceTooltipPanel/Close");
  game.UntilGone("MetaRewardResourceTooltipPanel");
  EXPECT_EQ(Wallet().GetViewValue(Currency::Runes), before);

  // A tooltip with nothing to describe must close too.
  Resolve<RewardTooltipsController>().ShowTooltip(nullptr, *game.Find("RewardWindow/Tile"));
  game.Tap("MetaRewardResourceTooltipPanel/Close");
  game.UntilGone("MetaRewardResourceTooltipPanel");

  Collect();
  EXPECT_EQ(Wallet().GetViewValue(Currency::Runes), before + 1500);
}

// Held back by a fixed distance from the middle, a bubble for an anchor at an edge would leave the screen.
TEST_F(RewardsJourney, ATooltipStaysOnTheScreenAndPointsAtAnAnchorAtEitherEdge) {
  for (const Vec2 edge : {ui::Left, ui::Right}) {
    const ui::Builder canvas = Resolve<UI::ViewManager>().Canvas().GetNode();
    Node& anchor = canvas.Box("Anchor").Size(120).Around(edge).GetNode();
    Resolve<RewardTooltipsController>().ShowTooltip(Make<RunesReward>(10), anchor);
    game.Wait(0.5);

    const Rect screen = Camera::Main()->VisibleWorld();
    const Rect bubble = game.Find("MetaRewardResourceTooltipPanel/Tooltip")->Get<ui::RectTransform>().WorldBounds();
    // The intersection equals the bubble only if the bubble lies wholly within the screen, so one
    // comparison covers all four sides.
    EXPECT_EQ(screen.Intersection(bubble), bubble) << "at the " << (edge == ui::Left ? "left" : "right");
    const float tail = game.Find("MetaRewardResourceTooltipPanel/Tail")->Position().x;
    const float towards = anchor.Get<ui::RectTransform>().WorldBounds().Center().x - bubble.Center().x;
    // Both offsets start from the bubble's middle, so their product is positive only if they point
    // the same way: -30 and -80 give 2400. A tail at the very middle gives 0 and fails too.
    EXPECT_GT((tail - bubble.Center().x) * towards, 0) << "the tail leans towards the anchor";

    game.Tap("MetaRewardResourceTooltipPanel/Close");
    game.UntilGone("MetaRewardResourceTooltipPanel");
    // Goes only after the tooltip that points at it, and before the next edge adds a box of the
    // same name.
    anchor.Destroy();
  }
}

TEST_F(RewardsJourney, APopupOfRewardsStaysUntilAPressElsewhere) {
  Resolve<Core::PopupController>().ShowRewardPopup(RewardModel(Make<RunesReward>(1500)), game.Find("Roll")->Position());
  game.Wait(4);
  EXPECT_EQ(game.TextOf("RewardPopup/Amount"), "1.5K");
  game.TapAt({20, 600});
  game.UntilGone("RewardPopup", 1);
}

TEST_F(RewardsJourney, GemsBuyEnergyBeyondTheMaximum) {
  // A copy, since its figures are needed again after the restart.
  const EnergyModel model = *Config().EnergyModel;
  // Exactly the price, so that the purchase must leave 0 gems.
  Wallet().GetCurrencyDataByType(Currency::Gems).SetValue(model.EnergyGemPrice);
  Resolve<UI::ViewManager>().Show(UI::UiPanel::MetaBuyEnergyPanel);
  game.Tap("BuyWithGems");
  Collect();

  EXPECT_FALSE(game.IsVisible("MetaBuyEnergyPanel"));
  game.Restart();
  game.Wait(3);
  EXPECT_EQ(Wallet().GetValue(Currency::Gems), 0);
  // The sum holds only if energy stood at its maximum when the purchase was made; a reward cut off
  // at the maximum would fail here.
  EXPECT_EQ(Wallet().GetValue(Currency::Energy), model.EnergyMaximum + model.EnergyGemReward);
}

TEST_F(RewardsJourney, TheRunTellsTheStarQuestsOfItsBoss) {
  User().GameData->MaxCompletedLocationIndex = 0;
  User().LevelData->BattleContext.BossKilledInRounds(1);
  // The boss falls in one round, which fills its entry, while `win` stays 0: the kill alone does
  // not count as a win.
  EXPECT_EQ(Resolve<IQuestsController>().GetStataString(0), R"({"win":0,"beat_boss_5_turns":1,"hp50":1})");
}

TEST_F(RewardsJourney, AFoundCardPaysInTheCollectionAndThenTellsWhatItDoes) {
  const auto& cards = Config().CardsModel->Cards;
  const auto card = std::ranges::find(cards, CardTreeType::Fire, [](const auto& each) { return each->TreeType; });
  // Any Fire card will do, but without one the iterator must not be dereferenced below.
  ASSERT_NE(card, cards.end());
  *User().GameData->CardsData = {.ChosenCards = {(*card)->Id}, .RewardNotCollectedCards = {(*card)->Id}};
  // Read once the card is marked as found and unpaid, and before the claim, so that a rise comes
  // from the claim.
  const int64_t gems = Wallet().GetValue(Currency::Gems);

  Resolve<UI::ViewManager>().Show(UI::Window::CollectionWindow, {.forceOpen = true});
  game.Until("Fire/Badge");
  game.Tap("Fire/Open");
  game.Tap("ClaimCardReward");
  Collect();
  EXPECT_GT(Wallet().GetValue(Currency::Gems), gems);

  game.Tap("Card/Tile");
  game.Until("CardPopup/Description");
  // A brace left in the text would be a placeholder that no figure has filled.
  EXPECT_EQ(game.TextOf("CardPopup/Description").find('{'), std::string::npos);
  game.Tap("CardPopup/Close");
  game.Tap("CollectionTabPanel/Back");
  game.UntilGone("CollectionTabPanel");
  EXPECT_FALSE(game.IsVisible("Fire/Badge"));
}

}  // namespace
}  // namespace bw::Game
