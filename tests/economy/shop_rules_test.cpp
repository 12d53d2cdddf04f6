// The drop rates of chests, and the triggers of offers.
#include <gtest/gtest.h>

#include "economy/offers/offer_models.h"
#include "economy/shop/chest_rates.h"
#include "engine/core/enum.h"

namespace bw::Game {
namespace {

// Makes an equipment reward from its id and rarity alone. Its Value stays 0, which is the 0 in the
// lines expected below.
Ptr<IReward> Item(const std::string& id, Rarity rarity) {
  const auto item = Make<EquipReward>();
  item->Id = id;
  item->Rarity = rarity;
  return item;
}

TEST(ChestRates, SumEachKindAndRarityOverAllItsWays) {
  ShopModel shop;
  // The weights add up to 4, so gear has 50 %, gold 25 % and missing 25 %. The last has no
  // contents: its share is not spread over the others, and it gives no line.
  shop.RareChest = {.Chests = {{"gear", 2}, {"gold", 1}, {"missing", 1}}, .GuaranteeChest = "gear"};
  // One drop with two rewards. Its share counts once for each kind, so the percentages need not
  // add up to 100.
  const RewardModel goldAndGems(RewardList{Make<GoldReward>(90), Make<GemReward>(1)});
  const ChestRewardsModel contents{{
      {"gear", {{RewardModel(Item("sword", Rarity::Common)), 3}, {RewardModel(Item("sword", Rarity::Epic)), 1}}},
      {"gold", {{RewardModel(Make<GoldReward>(10)), 4}, {goldAndGems, 1}}},
  }};

  std::vector<std::string> lines;
  for (const auto& [rarity, chances] : ChestRates::Of(ShopChestType::Rare, shop, contents).RarityDatas) {
    for (const auto& [reward, percent] : chances)
      lines.push_back(Format("{0} {1} {2:F2}", rarity, reward->Value, percent));
  }
  // Gear splits 3 to 1 into 37.5 and 12.5. Gold takes 20 from its first drop and 5 from the pair,
  // together 25, shown with the value of the first drop; gems get the 5 of the pair.
  EXPECT_EQ(lines, (std::vector<std::string>{"Epic 0 12.50", "Common 0 37.50", "None 10 25.00", "None 1 5.00"}));
}

TEST(OfferTrigger, NeedsItsKindItsAmountAndEnoughProgress) {
  using enum TriggerType;
  // The comparison is strict: 9 is less than 10 and fires, 10 does not. An amount of another kind
  // never counts.
  const OfferTriggerModel lowEnergy({.Type = PlayerHasLessEnergyThen, .Amount = 10});
  EXPECT_TRUE(lowEnergy.IsTriggered(PlayerHasLessEnergyThen, 9, 0, 0));
  EXPECT_FALSE(lowEnergy.IsTriggered(PlayerHasLessEnergyThen, 10, 0, 0));
  EXPECT_FALSE(lowEnergy.IsTriggered(PlayerHasLessGoldThen, 9, 0, 0));

  const OfferTriggerModel streak(
      {.Type = PlayerWonInRow, .Amount = 3, .RequireCompletedLevel = 4, .RequireTilesPassed = 20});
  // Tiles matter only on the required level itself: 19 on level 4 is too few, level 3 fails even
  // with 99, and level 5 passes with 0. Four wins also satisfy a streak of 3.
  const std::tuple<int, int, int, bool> cases[]{
      {3, 4, 20, true}, {2, 4, 20, false}, {3, 4, 19, false}, {3, 3, 99, false}, {4, 5, 0, true}};
  for (const auto& [wins, level, tiles, fires] : cases)
    EXPECT_EQ(streak.IsTriggered(PlayerWonInRow, wins, level, tiles), fires) << wins << " " << level << " " << tiles;
}

// What the content check asks of a trigger agrees with what the game does with the amounts that it gives: the islands
// relit to a relighting, and any count to the other kinds.
TEST(OfferTrigger, CanFireAtProgressWhereSomeAmountItIsGivenFiresIt) {
  for (const TriggerType type : EnumValues<TriggerType>()) {
    // An amount of 0 matters for kinds that fire below it: no count is less than 0, so such a
    // trigger can never fire and CanFireAt must say so.
    for (const std::int64_t own : {0, 1, 3}) {
      const OfferTriggerModel trigger(
          {.Type = type, .Amount = own, .RequireCompletedLevel = 2, .RequireTilesPassed = 5});
      // In turn: a level too low, one tile short, exactly enough, and past the level with no
      // tiles.
      for (const auto& [level, tiles] : {std::pair(1, 99), std::pair(2, 4), std::pair(2, 5), std::pair(4, 0)}) {
        bool fires = false;
        for (std::int64_t amount = 0; amount <= 10; ++amount) {
          const bool given = type != TriggerType::LevelComplete || amount == level;
          fires = fires || (given && trigger.IsTriggered(type, amount, level, tiles));
        }
        EXPECT_EQ(trigger.CanFireAt(level, tiles), fires)
            << EnumName(type) << " " << own << " at " << level << " " << tiles;
      }
    }
  }
}

}  // namespace
}  // namespace bw::Game
