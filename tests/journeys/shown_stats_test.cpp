// One hero's stats read alike wherever the game shows them: in the Equip tab, in the upgrades and their rank-up, on the
// board and in a fight.
#include <gmock/gmock.h>

#include <cmath>
#include <set>
#include <sstream>

#include <fmt/core.h>

#include "abilities/characters/character_data.h"
#include "abilities/characters/character_stats.h"
#include "drive/sight.h"
#include "drive/staged_fight.h"
#include "engine/assets/sprite.h"
#include "engine/core/enum.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "home_ui/hero/stat_look.h"
#include "progression/stats/stats_controller.h"
#include "progression/upgrades/upgrade_records.h"
#include "run/board/game_play_interface.h"
#include "run/level/level_models.h"
#include "shell/util/numbers.h"
#include "support/home_test.h"

namespace bw {
namespace {

using Core::DigitExtensions::FormatNumber;
using Game::StatName;
using testing::Contains;
using testing::Not;

constexpr StatName Shown[] = {StatName::Damage, StatName::Protection, StatName::MaxHealth};

// Where rounding up, down, half away from zero and half to even part ways: the hero's final stats at the start.
const OrderedMap<StatName, float> Fractional{
    {StatName::Damage, 896.5f}, {StatName::Protection, 896.4f}, {StatName::MaxHealth, 662.5f}};

// As the fight makes a stat whole: to the nearest, halves to the even neighbour. The number format shortens it, or the
// upgrades' frames count it in plain digits.
std::set<std::string> ReadsAs(float value) {
  const double whole = std::nearbyint(value);
  return {FormatNumber(whole), fmt::format("{:.0f}", whole)};
}

// Every other way of making the value whole that reads otherwise.
std::set<std::string> Misreadings(float value) {
  std::set<std::string> wrong;
  for (const double other : {std::ceil(value), std::trunc(value), std::round(value)}) {
    if (other != std::nearbyint(value)) wrong.merge(ReadsAs(static_cast<float>(other)));
  }
  for (const std::string& right : ReadsAs(value)) wrong.erase(right);
  return wrong;
}

class ShownStats : public HomeTest {
 protected:
  // Short of a rank-up by two purchases, with nothing equipped, and a base that makes the final stats fractional.
  void ReachHomeWithFractionalStats() {
    drive::ReachHome(game, 2, [](Core::UserData& user) {
      drive::SetBalance(user, Currency::Hard, 100000);
      Game::UpgradesData& progress = *user.UpgradesData;
      progress.AttackLevel = 10;
      progress.HpLevel = 11;
      progress.DefLevel = 10;
      progress.LastCollectedCheckpointChest = progress.TotalLevel();
      user.GameData->EquipsData->Equips.clear();
      const OrderedMap<StatName, int64_t> upgrades{{StatName::Damage, progress.AttackValue},
                                                   {StatName::Protection, progress.DefValue},
                                                   {StatName::MaxHealth, progress.HpValue}};
      for (const auto& [stat, final] : Fractional) {
        user.CharacterData->Stat(stat).Set(final - static_cast<float>(upgrades.at(stat)));
      }
    });
  }

  static float HomeStat(StatName stat) {
    return Resolve<Game::StatsController>().GetAllStatsValues(User().CharacterData->BaseStatsData).at(stat);
  }

  // The numbers in every row of the screen that carries the stat's icon, a row being whatever holds the icon.
  std::multiset<std::string> Readings(StatName stat) const {
    std::multiset<std::string> numbers;
    drive::ForEachVisible([&](Node& node, int) {
      const auto* icon = node.TryGet<ui::Image>();
      if (!icon || !icon->Picture || icon->Picture->Name != UI::StatIconOf(stat) || !node.Parent()) return;
      for (const ui::Label* label : node.Parent()->FindAllInChildren<ui::Label>()) {
        if (!label->GetNode().ActiveInHierarchy()) continue;
        std::string text = label->Text();
        std::ranges::replace(text, '/', ' ');
        std::istringstream words(text);
        for (std::string word; words >> word;) numbers.insert(word.starts_with('+') ? word.substr(1) : word);
      }
    });
    return numbers;
  }

  // The screen shows the stat as it reads, and nowhere as it would read rounded another way.
  void ExpectRead(StatName stat, float value, const std::string& where) const {
    const auto readings = Readings(stat);
    EXPECT_THAT(readings, Contains(testing::AnyOfArray(ReadsAs(value))))
        << EnumName(stat) << " of " << value << " " << where;
    for (const std::string& wrong : Misreadings(value)) {
      EXPECT_THAT(readings, Not(Contains(wrong))) << EnumName(stat) << " of " << value << " " << where;
    }
  }
};

TEST_F(ShownStats, AStatReadsAlikeAtHomeInTheUpgradesOnTheBoardAndInAFight) {
  ReachHomeWithFractionalStats();
  for (const auto& [stat, value] : Fractional) ASSERT_EQ(HomeStat(stat), value);
  Open("EquipTab");
  for (const StatName stat : Shown) ExpectRead(stat, HomeStat(stat), "in the Equip tab");

  Open("UpgradesTab");
  game.Tap("DamageCard");
  game.Wait(1.2);
  ExpectRead(StatName::Damage, HomeStat(StatName::Damage), "in the upgrade's frame");
  game.Tap("ProtectionCard");
  game.Until("LevelUpPanel/Continue");
  for (const StatName stat : Shown) ExpectRead(stat, HomeStat(stat), "in the rank-up");
  Open("LevelUpPanel/Continue");
  Open("EquipTab");
  for (const StatName stat : Shown) ExpectRead(stat, HomeStat(stat), "in the Equip tab after the rank-up");

  OrderedMap<StatName, float> atHome;
  for (const StatName stat : Shown) atHome[stat] = HomeStat(stat);
  Open("HomeTab");
  game.Tap("PlayButton/Start");
  game.Until("Attack/Value");
  for (const StatName stat : Shown) ExpectRead(stat, atHome.at(stat), "on the board");

  // The panel counts over to a changed stat, from the staged fight's own stats and back.
  drive::StagedFight fight(game);
  fight.SetHeroStats({{StatName::CurrentHealth, atHome.at(StatName::MaxHealth)}});
  fight.SetHeroStats(atHome);
  game.Wait(1);
  for (const StatName stat : Shown) ExpectRead(stat, atHome.at(stat), "on the board after a change");

  // The board's boss is one whose figure this island has loaded.
  const auto& cells = Resolve<Game::IGamePlayController>().Cells();
  const auto boss = std::static_pointer_cast<Game::BattleEnemyModel>(std::prev(cells.end())->second->CellProperty);
  fight.Begin({.ViewType = boss->ViewType});
  game.Wait(0.5);
  std::multiset<std::string> bars;
  for (const Node* bar : game.FindAll("HealthText")) bars.insert(bar->Get<ui::Label>().Text());
  const float health = fight.Hero()->GetStatValue(StatName::MaxHealth);
  EXPECT_THAT(bars, Contains(FormatNumber(std::nearbyint(health)))) << "the hero's bar in the fight";
  for (const StatName stat : {StatName::Protection, StatName::MaxHealth}) {
    ExpectRead(stat, fight.Hero()->GetStatValue(stat), "in the fight");
  }
}

// An upgrade's frame starts from the stat as the Equip tab read it, and its gain is the difference of the two readings,
// where the gain made whole by itself (23.3 from 482.2 to 505.5) reads one less: the two numbers add up to the one that
// the frame ends on.
TEST_F(ShownStats, AnUpgradesFrameStartsAndGainsAsTheStatReads) {
  drive::ReachHome(game, 2, [](Core::UserData& user) {
    drive::SetBalance(user, Currency::Hard, 100000);
    user.GameData->EquipsData->Equips.clear();
    drive::GiveItem(user, "waxed_tabard", Game::Rarity::Myth, 7).Active = true;
    user.CharacterData->Stat(StatName::MaxHealth).Set(200);
  });
  Open("UpgradesTab");
  const float before = HomeStat(StatName::MaxHealth);
  game.Tap("MaxHealthCard");
  const float after = HomeStat(StatName::MaxHealth);
  const float gain = std::nearbyint(after) - std::nearbyint(before);
  ASSERT_NE(std::nearbyint(after - before), gain) << "the fixture's purchase reads the same either way";

  // The frame that the purchase took, as it fades in and before it counts.
  std::vector<std::string> frame;
  for (const Node* shown : game.FindAll("Frame")) {
    std::vector<std::string> texts;
    for (const ui::Label* label : shown->FindAllInChildren<ui::Label>()) texts.push_back(label->Text());
    if (!texts.empty() && !texts.front().empty() && texts.front() != "0") frame = texts;
  }
  EXPECT_THAT(frame, testing::ElementsAre(fmt::format("{:.0f}", std::nearbyint(before)), fmt::format("{:.0f}", gain)));
}

// Epic items' bonuses multiply what a purchase and a rank add to the stats. The frame that counts the last purchase of
// a rank, and the rank-up after it, read the stats as the Equip tab reads them before and after.
TEST_F(ShownStats, ThroughTheItemsBonusesTheUpgradesReadTheStatsAsTheEquipTabDoes) {
  drive::ReachHome(game, 2, [](Core::UserData& user) {
    drive::SetBalance(user, Currency::Hard, 100000);
    Game::UpgradesData& progress = *user.UpgradesData;
    progress.AttackLevel = 11;
    progress.HpLevel = 10;
    progress.DefLevel = 10;
    progress.LastCollectedCheckpointChest = progress.TotalLevel();
    user.GameData->EquipsData->Equips.clear();
    for (const char* id : {"cog_hammer", "waxed_tabard", "kettle_helm"}) {
      drive::GiveItem(user, id, Game::Rarity::Myth, 7).Active = true;
    }
    // Below a thousand, where the number format shows every unit.
    user.CharacterData->Stat(StatName::MaxHealth).Set(200);
  });
  Open("UpgradesTab");
  const float before = HomeStat(StatName::MaxHealth);
  const int64_t bought = User().UpgradesData->HpValue;
  game.Tap("MaxHealthCard");
  game.Wait(1.2);
  const float after = HomeStat(StatName::MaxHealth);
  ASSERT_GT(after - before, static_cast<float>(User().UpgradesData->HpValue - bought) + 1)
      << "the bonuses add to the purchase";
  ExpectRead(StatName::MaxHealth, after, "in the upgrade's frame");

  // The next purchase ends the rank, whose own bonus comes with it; the two stats that it did not buy read before it as
  // they did.
  OrderedMap<StatName, float> beforeRank;
  for (const StatName stat : Shown) beforeRank[stat] = HomeStat(stat);
  game.Tap("ProtectionCard");
  game.Until("LevelUpPanel/Continue");
  for (const StatName stat : Shown) ExpectRead(stat, HomeStat(stat), "in the rank-up, after it");
  for (const StatName stat : {StatName::Damage, StatName::MaxHealth}) {
    ExpectRead(stat, beforeRank.at(stat), "in the rank-up, before it");
  }
  Open("LevelUpPanel/Continue");
  Open("EquipTab");
  for (const StatName stat : Shown) ExpectRead(stat, HomeStat(stat), "in the Equip tab");
}

}  // namespace
}  // namespace bw
