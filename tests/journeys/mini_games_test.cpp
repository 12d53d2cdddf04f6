/*
 * Plays the mini-games of a run through their real windows and checks that what the player sees is
 * what the run pays out. A test usually alters a game's record first, then starts its event, plays
 * to the prize, takes it and waits for the board, where gold or held cards are compared. The order
 * matters, since the record has to be set before the event starts. Buttons are often pressed twice
 * to show that a second press neither pays nor spins again. Other tests cover games that have
 * nothing to offer, pausing, and leaving in the middle.
 */
#include <algorithm>
#include <map>

#include "drive/home_steps.h"
#include "drive/sight.h"
#include "engine/assets/assets.h"
#include "engine/scene/stage.h"
#include "engine/ui/image.h"
#include "run/minigames/mini_game_interface.h"
#include "run_ui/cards/card_view.h"
#include "run_ui/cards/skills_panel.h"
#include "run_ui/minigames/lucky_merchant.h"
#include "run_ui/minigames/treasure_window.h"
#include "run_ui/minigames/wheel_of_fortune.h"
#include "support/event_test.h"

namespace bw {
namespace {

using namespace Game;
using drive::StartEvent;
using UI::Window;

class MiniGames : public EventTest {
 protected:
  // Hands out the live record, so a change made through it also applies to later events in the
  // same test.
  MiniGameModel& Record(const std::string& id) { return *models.MiniGameModels.at(id); }
  std::string Prize() const { return game.Find("Prize/Card")->Get<UI::CardView>().Id(); }
  // Gives null when no gold prize is on show, so a comparison with a sprite fails cleanly instead
  // of crashing.
  const Sprite* GoldPicture() const {
    const Node* picture = game.Find("GoldPrize/Picture");
    return picture ? picture->Get<ui::Image>().Picture : nullptr;
  }

  // Picks by distance between positions, which is how the tests tell what a wheel or reel stopped
  // on. The list must not be empty, as the minimum of an empty range is undefined.
  static Node& Nearest(const std::vector<Node*>& nodes, const Node& to) {
    return *std::ranges::min(nodes, {}, [&](const Node* node) { return Distance(node->Position(), to.Position()); });
  }
  // Of a node and all within it.
  static void AreasOf(const Node& node, std::vector<Rect>& into) {
    if (const auto area = drive::ScreenArea(node)) into.push_back(*area);
    for (const Node* child : node.Children()) AreasOf(*child, into);
  }
  // The cell that stands in a reel's window.
  static Node& Showing(const Node& reel) { return Nearest(reel.Find("Strip")->Children(), reel); }
};

TEST_F(MiniGames, TheCupboardPaysTheFirstThreeOfAKindWithTheElixirsShare) {
  Record("treasure").Rewards = {3, 45, 7};
  Drink(ElixirType::IncreaseGold);
  StartEvent(game, "treasure");
  // The slots are grouped by the reward hidden behind them, so the test can choose its matches
  // whatever the order in the cupboard.
  std::map<UI::TreasureRewardType, std::vector<Node*>> hatches;
  for (const auto& slot : views.Get<UI::TreasureWindow>(Window::TreasureWindow)->SlotViews()) {
    hatches[slot->RewardType()].push_back(slot->GetNode().Find("Hatch"));
  }
  for (const auto& [type, ofType] : hatches) {
    ASSERT_EQ(ofType.size(), 4u);
    // Two of each kind are opened first, which is as far as one can go without completing any
    // three.
    EXPECT_TRUE(game.TryTap(*ofType[0]) && game.TryTap(*ofType[1]));
  }
  // The third of this kind ends the game, and from then on the remaining hatches must not respond.
  game.TryTap(*hatches[UI::TreasureRewardType::Normal][2]);
  EXPECT_FALSE(game.CanTap("Hatch"));

  game.Until("Prize");
  EXPECT_EQ(GoldPicture(), GetSprite("prize_medium"));
  EXPECT_EQ(game.TextOf("StatLine"), "Gold +45");
  EXPECT_EQ(game.TextOf("StatLine/Elixir"), "Gold +23");
  const Ref<ui::Button> take = game.Find("Take")->Get<ui::Button>();
  // Two clicks without a frame between them must pay once: 45 and the elixir's 23 make 68, not
  // 136.
  take->Clicked();
  take->Clicked();
  ExpectBoard();
  EXPECT_EQ(Money(), 68);
}

TEST_F(MiniGames, TheReelsPayWhatTheyStopOn) {
  // These amounts must agree with the Rewards set below. As powers of ten they make each sum
  // readable: two small and one large give 102.
  const std::map<std::string, int> pay{{"prize_small", 1}, {"prize_medium", 10}, {"prize_large", 100}};
  Record("gold_slots").Rewards = {1, 10, 100};
  // The flag becomes a probability of 0 or 1, so each spin's kind is certain while its pictures
  // still vary. Repeats cover more of them.
  for (const bool triple : {false, false, false, true, true}) {
    Record("gold_slots").Settings.X3Probability = triple;
    const int before = Money();
    StartEvent(game, "gold_slots");
    TapTwice("Spin");
    game.Until("Prize");

    int sum = 0;
    std::map<std::string, int> shown;
    for (const Node* reel : game.FindAll("Reel")) {
      sum += pay.at(Showing(*reel).Name());
      ++shown[Showing(*reel).Name()];
    }
    // With three reels, 3, 30 and 300 can come just from three equal cells, so the sum alone tells
    // whether it was a triple.
    EXPECT_EQ(sum == 3 || sum == 30 || sum == 300, triple);
    // When all three differ, each count is 1 and the first key in the map's order wins, which is
    // prize_large.
    const auto most = std::ranges::max_element(shown, {}, &std::pair<const std::string, int>::second);
    EXPECT_EQ(GoldPicture(), GetSprite(most->first)) << "the prize looks like what most reels show";
    // A triple is multiplied on top of its sum: three medium cells make 30 and pay 90.
    const int won = triple ? sum * 3 : sum;
    EXPECT_EQ(game.TextOf("StatLine"), Format("Gold +{0}", won));
    TapTwice("Take");
    ExpectBoard();
    EXPECT_EQ(Money() - before, won);
  }
}

TEST_F(MiniGames, TheWheelGivesTheCardThatItStopsOn) {
  // A weight of zero keeps legendary cards off the wheel's result, which is checked for each spin
  // below.
  Record("wheel").Settings.LegendaryWeight = 0;
  // The prize can be taken with the button or by tapping the card itself, and both must give it
  // once.
  for (const char* take : {"Take", "Prize/Card", "Take"}) {
    std::vector<std::string> cards = HeldCards();
    StartEvent(game, "wheel");
    TapTwice("Spin");
    game.Until("Prize");
    const auto card = Nearest(game.FindAll("Wheel/Skill"), *game.Find("Selector")).Get<UI::CoreSkillItem>().Card();
    EXPECT_EQ(Prize(), card->Id);
    EXPECT_NE(card->Rarity, CardRarity::Legendary);
    TapTwice(take);
    ExpectBoard();
    // The new card is expected at the end of the deck, so the comparison also covers order and
    // duplicates.
    cards.push_back(card->Id);
    EXPECT_EQ(HeldCards(), cards);
  }
}

// The content is held to fill every cell, but a wheel that the deck gives fewer cards spins on those it has, and one
// that it gives none ends as it opens, its cell done with.
TEST_F(MiniGames, AWheelShortOfCardsSpinsOnThoseItHasAndOneWithNoneEnds) {
  // Kept as a reference, because the amounts are changed again further down for the empty wheel.
  MiniGameSettings& wheel = Record("wheel").Settings;
  wheel.CommonAmount = 2;
  wheel.EpicAmount = 1;
  wheel.LegendaryAmount = 0;
  StartEvent(game, "wheel");
  // Two common, one epic and no legendary make three cells.
  EXPECT_EQ(game.FindAll("Wheel/Skill").size(), 3u);
  TapTwice("Spin");
  game.Until("Prize");
  const auto card = Nearest(game.FindAll("Wheel/Skill"), *game.Find("Selector")).Get<UI::CoreSkillItem>().Card();
  EXPECT_EQ(Prize(), card->Id);
  TapTwice("Take");
  ExpectBoard();
  EXPECT_EQ(HeldCards(), std::vector{card->Id});

  // The legendary amount is still 0 from above, so now no cards are left at all, and the deck must
  // stay as it was.
  wheel.CommonAmount = wheel.EpicAmount = 0;
  StartEvent(game, "wheel");
  EXPECT_FALSE(game.CanTap("Spin"));
  ExpectBoard();
  EXPECT_EQ(HeldCards(), std::vector{card->Id});
}

// A reel's window shows the cell that stands in it whole, badge and all, and not a sliver of the next.
TEST_F(MiniGames, AReelShowsOneCellWholeAndNothingOfTheNext) {
  for (const char* event : {"gold_slots", "lucky_merchant"}) {
    StartEvent(game, event);
    for (const Node* reel : game.FindAll("Reel")) {
      const Rect window = *drive::ScreenArea(*reel->Find("Window"));
      int seen = 0;
      for (const Node* cell : reel->Find("Strip")->Children()) {
        std::vector<Rect> areas;
        // A cell is measured with its nested parts, so a badge that sticks out of its parent
        // counts too.
        AreasOf(*cell, areas);
        const auto inside = std::ranges::count_if(areas, [&](Rect area) { return !area.Intersection(window).Empty(); });
        const auto whole = std::ranges::count_if(areas, [&](Rect area) { return area.Intersection(window) == area; });
        // A cell passes if none of its parts touch the window or all of them lie fully inside.
        // With three parts, of which two are inside, it is cut.
        EXPECT_TRUE(inside == 0 || whole == std::ssize(areas)) << event << ": " << cell->Name() << " is cut";
        seen += inside > 0;
      }
      EXPECT_EQ(seen, 1) << event;
    }
    // The current game has to be finished before the next event can start.
    drive::ReachDice(game);
  }
}

TEST_F(MiniGames, ThePedlarSellsWhatAReelStopsOnUntilTheTicketsAreSpent) {
  // Four tickets cannot buy the legendary spin at 5. Two common spins at 1 leave 3 and then 2, and
  // the epic spin at 2 uses up the rest, which ends the game without a tap on Leave.
  Record("lucky_merchant").Settings = {.CommonChance = 1, .TicketsCount = 4, .SpinPrices = {1, 2, 5}};
  StartEvent(game, "lucky_merchant");
  EXPECT_FALSE(game.CanTap("Legendary/Spin"));

  std::vector<std::string> cards;
  for (const char* ticketsLeft : {"3", "2"}) {
    TapTwice("Common/Spin");
    game.Until("Prize");
    EXPECT_EQ(game.TextOf("Tickets"), ticketsLeft);
    cards.push_back(Showing(*game.Find("Common/Reel")).FindInChildren<UI::CoreSkillItem>()->Card()->Id);
    EXPECT_EQ(Prize(), cards.back());
    TapTwice("Take");
  }
  game.Tap("Epic/Spin");
  ExpectBoard();
  // The last spin adds no card: just the common chance was set to 1, and the deck holds the two
  // common cards alone.
  EXPECT_EQ(HeldCards(), cards);
}

TEST_F(MiniGames, ANewRollForfeitsTheCardOnOfferAndThePedlarCanBeLeft) {
  Record("lucky_merchant").Settings = {.CommonChance = 1, .TicketsCount = 5, .SpinPrices = {1, 1, 1}};
  StartEvent(game, "lucky_merchant");
  game.Tap("Common/Spin");
  game.Until("Prize");
  // The handler is called directly while the prize is up, and the roll must withdraw the offered
  // card.
  game.Find("Epic")->Get<UI::SlotView>().OnRollClick();
  EXPECT_FALSE(game.IsVisible("Prize"));
  // A late request for the withdrawn card must give nothing, as the empty deck at the end shows.
  views.Get<UI::LuckyMerchant>(Window::LuckyMerchant)->OnGetClick();
  TapTwice("Leave");
  ExpectBoard();
  EXPECT_TRUE(HeldCards().empty());
}

TEST_F(MiniGames, NeitherAGoldChestNorAnEmptyStageHoldsTheRunUp) {
  Record("treasure").Type = MiniGameEventType::Gold_Chest;
  StartEvent(game, "treasure");
  ExpectBoard();

  // With no views to put on the stage the event must still run through to the dice.
  Record("gold_slots").TopViews.clear();
  StartEvent(game, "gold_slots");
  drive::ReachDice(game);
  ExpectBoard();
  EXPECT_GT(Money(), 0);
}

// The game's board stands where the hero's bar would be, and no bit of the bar may show between its parts.
TEST_F(MiniGames, TheHerosBarMakesWayForTheGameAndComesBackAfterIt) {
  StartEvent(game, "gold_slots");
  EXPECT_FALSE(game.IsVisible("HealthBars"));
  TapTwice("Spin");
  game.Until("Prize");
  TapTwice("Take");
  ExpectBoard();
  // The bar has to be back by the next event, even though that one is not a mini-game played on
  // this board.
  StartEvent(game, "statue");
  EXPECT_TRUE(game.IsVisible("HealthBars"));
}

// The run's pause button stays up over every mini-game, so it has to work there too.
TEST_F(MiniGames, ThePauseButtonWorksInTheMiddleOfOneAndTheRunCanBeLeftFromThere) {
  StartEvent(game, "treasure");
  game.Tap("Hatch");
  game.Tap("Pause");
  game.Tap("CorePausePanel/Resume");
  game.UntilGone("CorePausePanel");
  ASSERT_TRUE(views.IsShowing(Window::TreasureWindow));
  const auto& slots = views.Get<UI::TreasureWindow>(Window::TreasureWindow)->SlotViews();
  game.Tap("Hatch");
  // Two open slots mean that the hatch opened before the pause stayed open and the one tapped
  // after it counted.
  EXPECT_EQ(std::ranges::count_if(slots, [](const auto& slot) { return slot->IsOpened(); }), 2);

  game.Tap("Pause");
  game.Tap("CorePausePanel/Exit");
  game.Tap("LeavePage/Leave");
  drive::SettleAtHome(game);
  EXPECT_FALSE(views.IsShowing(Window::TreasureWindow));
}

// The controller outlives the run, and the next run's prize must not wake the last run's wait.
TEST_F(MiniGames, LeavingTheRunEndsTheWaitForThePrize) {
  // The controller is called directly so that the test holds the task and can see it end.
  const Task<> left = Resolve<IMiniGameController>().HandleMiniGameAsync(models.MiniGameModels.at("wheel"));
  game.Until("Spin");
  fight.NewRun();
  // Done is asked for rather than success, because the abandoned wait has no prize to deliver.
  EXPECT_TRUE(left.Done());

  StartEvent(game, "wheel");
  TapTwice("Spin");
  game.Until("Prize");
  TapTwice("Take");
  ExpectBoard();
}

TEST_F(MiniGames, APlainWheelCellShowsItsRarityOrABlank) {
  Node& root = Stage::Root().AddChild("Cell");
  // The parts are given by position, so their order here has to match the view's fields.
  const UI::WheelCellView cell{root.AddChild("Common"), root.AddChild("Epic"), root.AddChild("Legendary"),
                               root.AddChild("Blank"), root.AddChild("Icon").Add<ui::Image>()};
  const auto shown = [&](CardRarity rarity, const Sprite* icon) {
    cell.InitCell(rarity, icon);
    // Joins the names of the active parts in child order, so one string describes the whole look
    // of the cell.
    std::string names;
    for (const Node* part : root.Children()) names += part->ActiveSelf() ? part->Name() : "";
    return names;
  };
  const Sprite* icon = GetSprite("icon_help");
  EXPECT_EQ(shown(CardRarity::Epic, icon), "EpicIcon");
  // Without an icon the rarity is ignored, and the cell falls back to the common backing with the
  // blank.
  EXPECT_EQ(shown(CardRarity::Epic, nullptr), "CommonBlank");
  // A rare card has no backing among these parts, so the icon stands alone.
  EXPECT_EQ(shown(CardRarity::Rare, icon), "Icon");
}

}  // namespace
}  // namespace bw
