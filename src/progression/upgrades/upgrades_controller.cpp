/*
 * Sells stat upgrades rank by rank and hands out checkpoint chests. IncreaseStatLevel raises one
 * stat's level and bonus, charges the price of the current rank and feeds the achievements. Once
 * the stats have had their purchases, IncreaseLevel moves to the next rank, resets the levels and
 * raises the hero's base stats. Progress is read through Data and the configuration through Model,
 * with the rank as the index into both the purchase and the rank lists.
 */
#include "progression/upgrades/upgrades_controller.h"

#include <algorithm>
#include <stdexcept>

#include "abilities/characters/character_data.h"
#include "economy/rewards/reward_controller.h"
#include "engine/core/math.h"
#include "progression/tasks/achievements_controller.h"
#include "services/analytics/statistic_actions_controller.h"
#include "shell/util/random_choice.h"
#include "state/config/configs_controller.h"
#include "state/config/system_model.h"
#include "state/locale/localization.h"
#include "state/player/user_controller.h"

namespace bw::Game {
namespace {

// Where each of the three stats keeps its numbers.
struct Track {
  StatName Stat;
  const char* StatisticName;
  // Pointers to members, applied with .* to the saved data or to a rank's configuration, so that
  // one routine serves all three stats.
  int UpgradesData::* Level;
  std::int64_t UpgradesData::* Bonus;
  int UpgradeModel::* GainPerPurchase;
  int UpgradeRankModel::* GainPerRank;
};

constexpr Track Tracks[] = {
    {StatName::Damage, "atk", &UpgradesData::AttackLevel, &UpgradesData::AttackValue, &UpgradeModel::AttackValue,
     &UpgradeRankModel::AttackValue},
    {StatName::MaxHealth, "hp", &UpgradesData::HpLevel, &UpgradesData::HpValue, &UpgradeModel::HPValue,
     &UpgradeRankModel::HPValue},
    {StatName::Protection, "def", &UpgradesData::DefLevel, &UpgradesData::DefValue, &UpgradeModel::DefValue,
     &UpgradeRankModel::DefValue},
};

// Null for a stat without a track, which GetStatValue and GetStatLevel turn into 0.
const Track* FindTrack(StatName stat) {
  const auto* track = std::ranges::find(Tracks, stat, &Track::Stat);
  return track == std::end(Tracks) ? nullptr : track;
}

Core::CurrencyData PriceOf(const UpgradeModel& upgrade) { return {Core::CurrencyData::Types::Hard, upgrade.Cost}; }

}  // namespace

void UpgradesController::OnInit() {
  // A save in which every stat has had all its purchases of the rank, and the rank has not followed, would leave
  // nothing to buy for ever: the rank comes now, as it would have with the last purchase.
  if (AllStatsUpgraded()) IncreaseLevel();
  _userController->User().UserCurrencyData->MoneyAmountChanged.Subscribe(
      *this, [this](Core::CurrencyData::Types type, auto&&...) {
        if (type == Core::CurrencyData::Types::Hard) NotificationStatusChanged(Tab(), EnoughMoney(false));
      });
}

const UpgradeModel* UpgradesController::CurrentUpgradeModel() const {
  const int rank = Data().CurrentLevel;
  // Null once the rank runs past the configured list; EnoughMoney and IsMaxLevelIncreased then
  // answer false, so no further rank follows.
  return Model().HasModelForLevel(rank) ? &Model().GetUpgradeModelByIndex(rank) : nullptr;
}

const UpgradeRankModel* UpgradesController::CurrentRankModel() const {
  const int rank = Data().CurrentLevel;
  return Model().HasRankForLevel(rank) ? &Model().GetRankModelByIndex(rank) : nullptr;
}

bool UpgradesController::EnoughMoney(bool isUserAction) const {
  const UpgradeModel* upgrade = CurrentUpgradeModel();
  return upgrade && _userController->User().UserCurrencyData->EnoughMoney(PriceOf(*upgrade), isUserAction);
}

bool UpgradesController::IsMaxLevelIncreased(StatName stat) const {
  const UpgradeModel* upgrade = CurrentUpgradeModel();
  // Levels start at 1, so with an Amount of 10 the tenth purchase gives level 11, the first one
  // above the Amount.
  return upgrade && GetStatLevel(stat) > upgrade->Amount;
}

bool UpgradesController::AllStatsUpgraded() const {
  return std::ranges::all_of(Stats, [this](StatName stat) { return IsMaxLevelIncreased(stat); });
}

int UpgradesController::GetGainPerPurchase(StatName stat) const {
  const Track* track = FindTrack(stat);
  if (!track) throw std::out_of_range("StatName");
  return Model().GetUpgradeModelByIndex(Data().CurrentLevel).*track->GainPerPurchase;
}

std::int64_t UpgradesController::IncreaseStatLevel(StatName stat) {
  // Throws for an unknown stat or a rank without configuration before anything is changed, so the
  // track below is known to exist.
  const int gain = GetGainPerPurchase(stat);
  const Track* track = FindTrack(stat);

  Increase(Data().*track->Level);
  Increase(Data().*track->Bonus, gain);
  ReportStat(stat);
  // Charged before the rank can move on, since the price is read from the current rank.
  _userController->User().UserCurrencyData->SpendMoney(PriceOf(*CurrentUpgradeModel()), EnumName(stat), 0,
                                                       RewardSource::NONE, false);
  _achievementsController->Feed(TaskType::TotalUpgradeTalents, 1);

  if (AllStatsUpgraded()) IncreaseLevel();
  // Raised last, so that listeners see the new rank, with its levels back at 1, if this purchase
  // finished the old one.
  Data().Upgraded();
  return gain;
}

void UpgradesController::IncreaseLevel() {
  Data().IncreaseLevel();
  // Reads the rank just reached: going from 0 to 1 adds entry 1 of Ranks, and a gain of 5 turns a
  // base of 100 into 105. Without an entry the base stats stay as they are, yet the new rank is
  // still announced.
  if (const UpgradeRankModel* rank = CurrentRankModel()) {
    for (const Track& track : Tracks) {
      auto& base = *_userController->User().CharacterData->BaseStatsData.at(track.Stat);
      base.Set(base.Value() + static_cast<float>(rank->*track.GainPerRank));
    }
  }
  for (const Track& track : Tracks) ReportStat(track.Stat);
  CurrentLevelChanged();
  _statistics->SendActionsEvent({.name1 = "stats", .action = "up", .name2 = "rank", .str1 = GetCurrentRank()});
}

float UpgradesController::GetStatValue(StatName stat) const {
  const Track* track = FindTrack(stat);
  return track ? static_cast<float>(Data().*track->Bonus) : 0;
}

int UpgradesController::GetStatLevel(StatName stat) const {
  const Track* track = FindTrack(stat);
  return track ? Data().*track->Level : 0;
}

StatValues UpgradesController::GetStats() const {
  StatValues bonuses;
  for (StatName stat : Stats) bonuses[stat] = GetStatValue(stat);
  return bonuses;
}

std::vector<const UpgradeCheckpointModel*> UpgradesController::GetCheckpointsForLevels(int startLevel,
                                                                                       int endLevel) const {
  std::vector<const UpgradeCheckpointModel*> found;
  for (const auto& checkpoint : Model().Checkpoints) {
    // The start is included and the end is not: 30 to 60 finds a checkpoint at 30 and leaves 60 to
    // the next range. The pointers refer into the configuration and last no longer than it does.
    if (startLevel <= checkpoint.Level && checkpoint.Level < endLevel) found.push_back(&checkpoint);
  }
  return found;
}

bool UpgradesController::TryShowRewardForCheckpoint(int level) {
  const auto checkpoint = std::ranges::find(Model().Checkpoints, level, &UpgradeCheckpointModel::Level);
  // Chests go by rising level: once 60 has been collected, 30 is refused too. The starting value
  // of -1 lets even a checkpoint at level 0 through.
  if (checkpoint == Model().Checkpoints.end() || level <= Data().LastCollectedCheckpointChest) return false;

  TieredRewards rewards;
  std::vector<VRRType> sizes;
  for (const auto& [size, tier] : checkpoint->Rewards) {
    rewards[size] = tier.Reward;
    sizes.push_back(size);
  }
  // Drawn once and passed to both the grant and the window, so that they agree on the size.
  const VRRType size = Core::EnumerableExtensions::GetWeightedRandom(
      sizes, [&](VRRType candidate) { return checkpoint->Rewards.at(candidate).Weight; });

  // Marked before the grant saves, so that no save holds the rewards and an unopened chest.
  Data().LastCollectedCheckpointChest = level;
  _rewardController->ApplyVRReward(rewards, size, RewardSource::UPGRADES_CHECKPOINT);
  _rewardController->ShowVrrWindow(rewards, RewardSource::UPGRADES_CHECKPOINT, size);
  return true;
}

std::string UpgradesController::RankTitle(int rank) {
  const std::string title = Core::Localize("Adventurer_title");
  // Rank 0 has the bare title; rank 3 puts a 3 after it.
  return rank > 0 ? Format("{0} {1}", title, rank) : title;
}

void UpgradesController::ReportStat(StatName stat) {
  const Track& track = *FindTrack(stat);
  // The base is cut to a whole number when sent: 104.7 is reported as 104.
  const float base = _userController->User().CharacterData->BaseStatsData.at(stat)->Value();
  _statistics->SendActionsEvent({.name1 = "stats",
                                 .action = "up",
                                 .name2 = track.StatisticName,
                                 .int1 = static_cast<int>(base),
                                 .int2 = Data().*track.Bonus});
}

UpgradesData& UpgradesController::Data() const { return *_userController->User().UpgradesData; }

const UpgradesModel& UpgradesController::Model() const { return *_configsController->SystemModel().UpgradesModel; }

}  // namespace bw::Game
