#include "economy/bank/bank_controller.h"

#include <map>

#include "economy/rewards/reward_controller.h"
#include "engine/core/random.h"
#include "net/time/server_controller.h"
#include "shell/time/time_utility.h"
#include "state/config/configs_controller.h"
#include "state/player/user_controller.h"

namespace bw::Game {
namespace {

using Core::InventoryItemType;
using Core::TimeUtility::MillisecondsInDay;
using Items = BankController::Items;

constexpr int RecipePicks = 3;
constexpr int ItemsBeforeTheKey = 5;

Items Containing(const Items& items, InventoryItemType type) {
  Items pool;
  std::ranges::copy_if(items, std::back_inserter(pool), [type](const Ptr<BankItemModel>& item) {
    return std::ranges::any_of(item->Items, [type](const auto& content) { return content->Type() == type; });
  });
  return pool;
}

// Adds any item of the pool that the selection does not yet hold as often as it may.
void Pick(Items& selection, Items pool) {
  const auto identity = [](const Ptr<BankItemModel>& item) {
    return std::tie(item->NameKey, item->Price, item->MaxLots);
  };
  std::erase_if(
      pool, [&](const auto& item) { return std::ranges::count(selection, identity(item), identity) >= item->MaxLots; });
  if (pool.empty()) throw std::runtime_error("No more available items to choose from.");
  selection.push_back(pool.at(Random::Int(0, static_cast<int>(pool.size()))));
}

}  // namespace

std::string FillsADaysSelection::Lacks(const std::vector<Ptr<BankItemModel>>& items) {
  constexpr int KeyLots = ItemsBeforeTheKey - RecipePicks + 1;
  std::map<InventoryItemType, int> lots;
  for (const auto& item : items) {
    for (const auto& held : item->Items) lots[held->Type()] += std::max(item->MaxLots, 0);
  }
  if (lots[InventoryItemType::Recipes] >= RecipePicks && lots[InventoryItemType::Keys] >= KeyLots) return {};
  return Format("a day's selection draws {0} lots of recipes and {1} of keys from it", RecipePicks, KeyLots);
}

Items BankController::GetItems() {
  const bool isFirstDay = Data().LastUpdateTime == 0;
  if (!isFirstDay && !IsNewDay()) return Data().Items;

  const Items selection = isFirstDay ? _configsController->SystemModel().BankModel->FirstItems : GetRandomItems();
  CheckShopTime();
  Data().Items = selection;
  _userController->SaveUserData();
  return selection;
}

Items BankController::GetRandomItems() const {
  const Items& all = _configsController->SystemModel().BankModel->Items;
  Items selection;

  // Stones have no record to be read into, so a catalogue may well be without them.
  if (const Items stones = Containing(all, InventoryItemType::XpStone); !stones.empty()) Pick(selection, stones);
  for (int pick = 0; pick < RecipePicks; ++pick) Pick(selection, Containing(all, InventoryItemType::Recipes));
  while (std::ssize(selection) < ItemsBeforeTheKey) Pick(selection, all);
  Pick(selection, Containing(all, InventoryItemType::Keys));
  return selection;
}

bool BankController::CheckShopTime() {
  if (!IsNewDay()) return false;
  Data().Reset(ServerTime() + CheatOffset);
  _userController->SaveUserData();
  return true;
}

bool BankController::IsNewDay() const {
  return Data().LastUpdateTime / MillisecondsInDay < (ServerTime() + CheatOffset) / MillisecondsInDay;
}

std::int64_t BankController::ShopTimeLeft() const {
  constexpr std::int64_t LastSecondOfDay = MillisecondsInDay - Core::TimeUtility::MillisecondsInSecond;
  return LastSecondOfDay - ServerTime() % MillisecondsInDay;
}

bool BankController::CanBuy(const IPurchasable& item) const {
  return _userController->User().UserCurrencyData->EnoughMoney(Core::CurrencyData(item.GetPrice()));
}

bool BankController::TryPurchaseVirtualItem(const IPurchasable& item) {
  if (!_userController->User().UserCurrencyData->SpendMoney(Core::CurrencyData(item.GetPrice()), "bank")) return false;
  GiveReward(item);
  return true;
}

// The player record has no inventory for patterns and keys, so the grant is empty and only saves.
void BankController::GiveReward(const IPurchasable&) {
  _rewardController->ApplyRewardWithWindow({}, RewardSource::REWARD_WINDOW, {.blockSwitchPanel = false});
}

std::int64_t BankController::ServerTime() const { return _serverController->GetServerTimeInMilliseconds().ServerTime; }

Core::BankData& BankController::Data() const { return *_userController->User().BankData; }

}  // namespace bw::Game
