/*
 * Checks how items are upgraded, worn, merged and saved, and how they feed the character's stats.
 * Improve pays for and applies upgrade steps, and the tests compare the item's level, its cap, its
 * power and the wallet afterwards. The wallet must be filled before Improve is called. As in a
 * real session, saved state is checked by restarting, once with the list of saves cut short to
 * stand for a game stopped midway.
 */
#include "abilities/characters/character_data.h"
#include "engine/json/deep_copy.h"
#include "progression/equipment/equip_controller.h"
#include "progression/stats/stats_controller.h"
#include "progression/tasks/achievements_controller.h"
#include "services/analytics/statistic_data.h"
#include "support/economy_test.h"

namespace bw::Game {
namespace {

// Five levels, with caps at 2, 4 and 5: six purchases in all.
class EquipmentTest : public EconomyTest {
 protected:
  static constexpr int AllPurchases = 6;
  static EquipController& Equip() { return Resolve<EquipController>(); }
  std::vector<Ptr<EquipData>>& Owned() const { return Progress().EquipsData->Equips; }

  // Buys the next steps as the item panel does.
  Ptr<EquipData> Improve(Ptr<EquipData> item, int purchases) {
    // The price is looked up and spent before the step is applied, since each step changes the
    // next price. An item at its cap buys a higher cap, any other buys a level; no more than
    // AllPurchases steps exist for one item.
    while (purchases-- > 0) {
      EXPECT_TRUE(Wallet().SpendMoney(*item->GetNextUpgradePrice(), "test"));
      item->IsLastLevel() ? Equip().UpgradeItemLimit(item) : Equip().UpgradeItem(item, EquipUpgradeType::Single);
    }
    return item;
  }
  void FillWallet() {
    for (Currency currency : {Currency::Hard, Currency::Runes, Currency::Scrolls}) Give(currency, 100'000);
  }
  std::array<int64_t, 3> Balances() const {
    return {Balance(Currency::Hard), Balance(Currency::Runes), Balance(Currency::Scrolls)};
  }
};

TEST_F(EquipmentTest, AnItemClimbsThroughItsCapsToTheEnd) {
  const auto sword = GiveItem("sword");
  EXPECT_FALSE(Equip().CanUpgradeItem(*sword));
  FillWallet();
  // The sword is at level 1 of 2, so its cap must not rise yet: the path below starts at 2/2.
  Equip().UpgradeItemLimit(sword);

  std::string path;
  while (Equip().CanUpgradeItem(*sword)) path += Format("{0}/{1} ", Improve(sword, 1)->Level, sword->GetCurrentLimit());
  // Four level steps and two cap steps, six purchases in all. A cap step leaves the level as it
  // was, as from 2/2 to 2/4.
  EXPECT_EQ(path, "2/2 2/4 3/4 4/4 4/5 5/5 ");
  EXPECT_TRUE(sword->IsMaxLevel());
  EXPECT_EQ(sword->Power, 50);
  // Index 1 is the second cap step, from 4 to 5.
  EXPECT_EQ(Sent("equipment", "levelcap_upgrade").at(1).str4.Value, "Scrolls_60");
}

TEST_F(EquipmentTest, RarityRoundsPlainStatsUpAndPowerRoundsHalvesToEven) {
  const StatValues stats = *GiveItem("sword", Rarity::Uncommon)->GetCurrentLevelStats();
  // Damage comes out whole, whereas the chance keeps its fraction: rounded up, it would be 1.
  EXPECT_EQ(stats.at(StatName::Damage), 12);
  EXPECT_FLOAT_EQ(stats.at(StatName::CritChance), 0.0575f);
  EXPECT_EQ(GiveItem("sword", Rarity::Legend)->Power, 10);
  EXPECT_EQ(GiveItem("sword", Rarity::Common, 99)->Power, 0) << "a level without stats";

  // In steps of 5, 12.5 is 2.5 steps and goes to 2, giving 10, and 17.5 is 3.5 steps and goes to
  // 4, giving 20. Rounding halves up would make the first 15.
  EXPECT_EQ(config->PowerModifiersModel->PowerOf({{StatName::Damage, 12.5f}}), 10);
  EXPECT_EQ(config->PowerModifiersModel->PowerOf({{StatName::Damage, 17.5f}}), 20);
}

TEST_F(EquipmentTest, ANewItemTakesOverTheLevelsOfTheOneItReplaces) {
  FillWallet();
  // Three purchases are level 2, the cap and level 3, hence level 3 with limit level 1. The axe
  // receives both and the sword drops back to where it started.
  const auto sword = Improve(GiveItem("sword"), 3), axe = GiveItem("axe");
  Equip().EquipItem(sword);
  EXPECT_EQ(Equip().GetCurrentSkin(), "blade");
  Equip().EquipItem(axe);

  EXPECT_EQ(std::tuple(axe->Active, axe->Level, axe->LimitLevel, axe->Power), std::tuple(true, 3, 1, 30));
  EXPECT_EQ(std::tuple(sword->Active, sword->Level, sword->LimitLevel, sword->Power), std::tuple(false, 1, 0, 10));
  EXPECT_THAT(User().StatisticData->EquipString, testing::StartsWith("axe_3_Weapon/none_Helmet/"));
}

TEST_F(EquipmentTest, TheDotShowsForNewItemsEmptySlotsAndBetterItems) {
  EXPECT_FALSE(Equip().NeedShowNotification());
  const auto sword = GiveItem("sword");
  Equip().EquipItem(sword);
  // The sword is worn but still marked as new, which is enough for the dot.
  EXPECT_TRUE(Equip().NeedShowNotification());
  sword->New = false;
  // An axe of the same rarity and level is no improvement, so it does not call for the dot.
  GiveItem("axe")->New = false;
  EXPECT_FALSE(Equip().NeedShowNotification());

  // Equipping a worn item takes it off, which leaves a slot empty while there are items for it;
  // the next call puts it back on.
  Equip().EquipItem(sword);
  EXPECT_TRUE(Equip().NeedShowNotification());
  Equip().EquipItem(sword);
  GiveItem("axe", Rarity::Rare)->New = false;
  EXPECT_TRUE(Equip().NeedShowNotification());
}

TEST_F(EquipmentTest, AMergeRefundsExactlyWhatWasPaidForTheOtherTwo) {
  for (int first = 0; first <= AllPurchases; ++first) {
    for (int second = 0; second <= AllPurchases; ++second) {
      FillWallet();
      // The keeper is already at the end, so it gains nothing from the others and all that was
      // paid for them must come back. The balances are taken after its own purchases. The loops
      // cover 7 * 7 = 49 pairs, among them items that were never improved.
      const auto keeper = Improve(GiveItem("sword"), AllPurchases);
      const auto before = Balances();
      Equip().MergeItems({keeper, Improve(GiveItem("sword"), first), Improve(GiveItem("sword"), second)}, false);
      EXPECT_EQ(Balances(), before) << first << " and " << second << " purchases";
      Owned().clear();
    }
  }
}

TEST_F(EquipmentTest, AMergeKeepsTheHighestLevelAndTheSlotInEverySaveItMakes) {
  FillWallet();
  const auto worn = GiveItem("sword", Rarity::Rare), best = Improve(GiveItem("sword", Rarity::Rare), 3);
  GiveItem("sword", Rarity::Common);
  // There are two Rare swords, and the Common one does not count as the third.
  EXPECT_FALSE(Equip().CanMergeItem(*worn));
  const auto third = GiveItem("sword", Rarity::Rare);
  EXPECT_TRUE(Equip().CanMergeItem(*worn));
  Equip().EquipItem(worn);

  const size_t savesBefore = saves.size();
  Equip().MergeItems({worn, best, third}, false);
  EXPECT_TRUE(Equip().ShowPopup);
  // Keeps only the first save that the merge made, as if the game had stopped right after it. That
  // save alone must already hold the merged item and no trace of its three parts.
  saves.resize(savesBefore + 1);
  Restart();

  // The Common sword and the merged one.
  ASSERT_EQ(Owned().size(), 2u);
  const EquipData& merged = *Owned().back();
  EXPECT_EQ(std::tuple(merged.Rarity, merged.Level, merged.LimitLevel, merged.Active),
            std::tuple(Rarity::Epic, 3, 1, true));
  EXPECT_TRUE(Resolve<AchievementsController>().GetControllerByType(TaskType::TotalGetEpicEquipment)->IsCompleted());
  GiveItem("sword", Rarity::Epic);
  // This makes three Epic swords, yet three alike are not enough at that rarity.
  EXPECT_FALSE(Equip().CanMergeItem(*GiveItem("sword", Rarity::Epic)));
}

TEST_F(EquipmentTest, AnItemThatLeftTheCatalogueWaitsInTheSave) {
  Equip().EquipItem(GiveItem("axe", Rarity::Rare, 2));
  auto& catalogue = config->EquipsConfig->Configs;
  const auto axe = catalogue.at("axe");
  catalogue.erase("axe");
  SaveAndRestart();
  // GetEquips passes over items that the catalogue lacks, but the save written meanwhile still
  // carries the axe, which is back with its level and power once its entry returns.
  EXPECT_TRUE(Progress().EquipsData->GetEquips().empty());
  EXPECT_FALSE(Equip().NeedShowNotification());

  catalogue["axe"] = axe;
  SaveAndRestart();
  EXPECT_EQ(Progress().EquipsData->GetEquips().at(0)->Power, 40);
}

TEST_F(EquipmentTest, BonusesApplyInOrderAndARunLeavesTheSavedStatsAlone) {
  auto& stats = Resolve<StatsController>();
  const StatTable& base = User().CharacterData->BaseStatsData;
  int rebuilds = 0;
  User().CharacterData->StatsChanged.Subscribe(scope, [&] { ++rebuilds; });
  Equip().EquipItem(GiveItem("sword", Rarity::Rare));

  // The additions come before the factor: 130 * 1.5 = 195. Multiplying the base first would give
  // 150 + 30 = 180.
  constexpr float Damage = (100 + 20 + 10) * 1.5f;
  EXPECT_EQ(stats.GetAllStatsValues(base).at(StatName::Damage), Damage);
  EXPECT_EQ(stats.GetAllStatsValues(base).at(StatName::CritChance), 0.1f);
  EXPECT_EQ(rebuilds, 1);
  EXPECT_EQ(stats.GetPower(), 295);
  EXPECT_THAT(User().StatisticData->StatsString, testing::StartsWith("Damage_195/MaxHealth_200/Protection_0/Crit"));

  // The table holds its stats by pointer, so a shallow copy would let the run's bonuses reach the
  // saved ones; the base must still read 100 afterwards.
  const StatTable inRun = stats.GetAllStats(DeepCopy(base));
  EXPECT_EQ(inRun.at(StatName::Damage)->Value(), Damage);
  EXPECT_FALSE(inRun.contains(StatName::CritChance));
  EXPECT_EQ(base.at(StatName::Damage)->Value(), 100);
}

}  // namespace
}  // namespace bw::Game
