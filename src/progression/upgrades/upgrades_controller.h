// Gold buys levels of three stats. When all three have had the purchases of their rank the hero ranks up, and chests
// wait at checkpoints along the way.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/inject.h"
#include "home_ui/tabs/notifiable_controller.h"
#include "progression/stats/power_modifiers.h"
#include "progression/upgrades/upgrade_records.h"
#include "shell/startup/base_controller.h"

namespace bw::Core {
class IConfigsController;
class IUserController;
class StatisticActionsController;
}  // namespace bw::Core

namespace bw::Game {

class AchievementsController;
class RewardController;

class UpgradesController : public Core::BaseController, public UI::INotifiableController {
 public:
  static constexpr std::array Stats{StatName::MaxHealth, StatName::Damage, StatName::Protection};

  void OnInit() override;

  // Null beyond the last configured rank.
  const UpgradeModel* CurrentUpgradeModel() const;
  const UpgradeRankModel* CurrentRankModel() const;
  bool HasUpgrades() const { return CurrentUpgradeModel() != nullptr; }

  bool EnoughMoney(bool isUserAction) const;
  bool IsMaxLevelIncreased(StatName stat) const;
  bool AllStatsUpgraded() const;

  // Pays for one level and returns what it added. The caller has tested the two conditions above, and saves.
  std::int64_t IncreaseStatLevel(StatName stat);
  void IncreaseLevel();

  // What one purchase adds in this rank. Throws beyond the last rank, and for a stat that is not for sale.
  int GetGainPerPurchase(StatName stat) const;
  float GetStatValue(StatName stat) const;
  int GetStatLevel(StatName stat) const;
  StatValues GetStats() const;

  std::string GetCurrentRank() const { return RankTitle(Data().CurrentLevel); }
  std::string GetNextRank() const { return RankTitle(Data().CurrentLevel + 1); }
  std::string GetOldRank() const { return RankTitle(Data().CurrentLevel - 1); }

  std::vector<const UpgradeCheckpointModel*> GetCheckpointsForLevels(int startLevel, int endLevel) const;
  // Grants and shows the chest of that level, unless it or a later one has been granted already.
  bool TryShowRewardForCheckpoint(int level);

  UI::MetaTabs Tab() const override { return UI::MetaTabs::Upgrades; }
  bool NeedShowNotification() const override { return EnoughMoney(false); }

  Event<> CurrentLevelChanged;

 private:
  static std::string RankTitle(int rank);
  void ReportStat(StatName stat);
  UpgradesData& Data() const;
  const UpgradesModel& Model() const;

  Inject<Core::IUserController> _userController;
  Inject<Core::IConfigsController> _configsController;
  Inject<Core::StatisticActionsController> _statistics;
  Inject<RewardController> _rewardController;
  Inject<AchievementsController> _achievementsController;
};

}  // namespace bw::Game
