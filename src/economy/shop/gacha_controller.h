// Opens chests. A shop chest turns into a chest id by weight, or into its guaranteed one at every n-th opening; a
// chest id yields one of its items by weight. Opening a shop chest does not grant: the chest window does.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "economy/shop/shop_records.h"
#include "engine/core/inject.h"
#include "shell/logging/logger.h"
#include "shell/startup/base_controller.h"
#include "state/wallet/currency_data.h"

namespace bw::Core {
class IConfigsController;
class IUserController;
class StatisticActionsController;
}  // namespace bw::Core

namespace bw::Game {

class AchievementsController;
class DailyQuestsController;
class RewardController;

enum class OpenChestType { Currency, Free, Ad };

class GachaController : public Core::BaseController {
 public:
  void OnInit() override;

  // Nothing comes back, and nothing is spent, when the wallet is short.
  std::optional<RewardModel> TryBuyChestFromShop(ShopChestType chestType, const Core::CurrencyData& price, int count);
  RewardModel OpenChest(ShopChestType chestType, int count, OpenChestType openChestType);
  int GetNumberChestsToGuarantee(ShopChestType chestType) const;

  // A chest that arrives as a reward is granted at once and counts towards no guarantee.
  void ClaimChestFromRewards(const std::string& chestId, RewardSource source);
  std::vector<Ptr<IReward>> GenerateRewardFromChest(const std::string& chestId) const;

  Event<ShopChestType, int> OnNumberChestsToGuaranteeChanged;  // with the number opened so far

 private:
  // How an opening was paid for, as analytics hears of it.
  struct Payment {
    std::string Means;
    int Price = 0;
    int BalanceBefore = 0;
  };

  RewardModel Open(ShopChestType chestType, int count, const Payment& payment);
  std::string ChooseChestId(const ShopChestModel& chest, int runningCount) const;
  void ReportDraw(const ShopChestModel& chest, const std::string& chestId, int openedBefore, const Payment& payment);
  void FeedTasks(ShopChestType chestType, int count);
  int OpenedCount(ShopChestType chestType) const;
  ChestRewardData& Data() const;
  const ShopModel& Shop() const;

  Inject<Core::IUserController> _userController;
  Inject<Core::IConfigsController> _configsController;
  Inject<Core::StatisticActionsController> _statistics;
  Inject<RewardController> _rewardController;
  Inject<DailyQuestsController> _dailyQuestsController;
  Inject<AchievementsController> _achievementsController;
  Core::TypedLogger<GachaController> _logger;
};

}  // namespace bw::Game
