/*
 * Works out the daily free chest from one saved claim time and the server's clock, and sums up
 * whether the shop has anything to take. OnInit raises the notification again when an ad loads or
 * a key balance changes; whoever changes the claim time has to raise it too, as marking the claim
 * does not.
 */
#include "economy/shop/shop_controller.h"

#include "economy/shop/shop_records.h"
#include "net/time/server_controller.h"
#include "progression/mechanics/mechanic_type.h"
#include "progression/tasks/task_records.h"
#include "services/ads/advertising_controller.h"
#include "shell/time/time_utility.h"
#include "state/config/configs_controller.h"
#include "state/player/user_controller.h"

namespace bw::Game {
namespace {

using Core::TimeUtility::SecondsInDay;
using Currency = Core::CurrencyData::Types;

template <class Placement>
bool CanWatch(Core::IAdvertisingController& ads) {
  return ads.AdPlacementAvailable(ads.GetPlacementState<Placement>());
}

}  // namespace

void ShopController::OnInit() {
  _ads->LoadedAction.Subscribe(*this, [this](Core::AdType, bool loaded) {
    if (loaded) RaiseNotificationStatusChanged();
  });
  for (const Currency keys : {Currency::SilverKeys, Currency::GoldKeys}) {
    _userController->User().UserCurrencyData->GetCurrencyDataByType(keys).MoneyAmountChanged.Subscribe(
        *this, &ShopController::RaiseNotificationStatusChanged);
  }
}

bool ShopController::CalculateFreeCommonChest() const {
  const std::int64_t claimed = _userController->User().ShopData->CommonChestFreeClaimedTime;
  // With days of 86400 seconds, a refresh at 18000 and Now at 200000, today's refresh is 172800 +
  // 18000 = 190800. A claim at 180000 lies before it, so the chest is free after only 20000
  // seconds. A claim at 190800 exactly counts as taken after the refresh.
  return Now() - claimed >= SecondsInDay || (claimed < TodaysRefresh() && TodaysRefresh() <= Now());
}

std::int64_t ShopController::SecondsToRefresh() const {
  const std::int64_t left = TodaysRefresh() - Now();
  // With the refresh at 190800 and Now at 200000, left is -9200, and adding a day gives 77200. At
  // the very second of the refresh the answer is a whole day, not 0.
  return left > 0 ? left : left + SecondsInDay;
}

void ShopController::MarkFreeCommonChestClaimed() {
  _userController->User().ShopData->CommonChestFreeClaimedTime = Now();
}

// All four placements are asked every time: analytics counts the answers.
bool ShopController::NeedShowNotification() const {
  // Kept in locals because `||` would stop at the first true answer and skip the rest.
  const bool commonAd = CanWatch<Core::ShopCommonChestAdState>(*_ads);
  const bool rareAd = CanWatch<Core::ShopRareChestAdState>(*_ads);
  const bool gemAd = CanWatch<Core::ShopGemAdState>(*_ads);
  const bool goldAd = CanWatch<Core::ShopGoldAdState>(*_ads);

  const Core::UserData& user = _userController->User();
  const Core::UserCurrencyData& wallet = *user.UserCurrencyData;
  const bool hasKeys = wallet.GetValue(Currency::SilverKeys) > 0 || wallet.GetValue(Currency::GoldKeys) > 0;
  const bool hasChest = commonAd || rareAd || hasKeys || CalculateFreeCommonChest();
  // Chests count only once the Equip mechanic is open, whereas the gem and gold ads count
  // regardless.
  return (hasChest && user.OpenMechanicsData->Contains(MechanicType::Equip)) || gemAd || goldAd;
}

void ShopController::RaiseNotificationStatusChanged() const {
  // With nobody listening the placements are not asked, so analytics counts no answers for
  // nothing.
  if (NotificationStatusChanged.HasSubscribers()) NotificationStatusChanged(Tab(), NeedShowNotification());
}

std::int64_t ShopController::Now() const { return _serverController->GetServerTimeInSeconds().ServerLocalTime; }

std::int64_t ShopController::TodaysRefresh() const {
  // The integer division drops the time of day, which leaves midnight in server local time.
  return Now() / SecondsInDay * SecondsInDay + _configsController->SystemModel().DailyQuestsModel->RefreshTimeInSeconds;
}

}  // namespace bw::Game
