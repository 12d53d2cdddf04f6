/*
 * Draws, keeps and sells the day's selection. GetItems hands out the saved items while the day
 * lasts; on a new day it draws others, resets the bank's record and saves. Every random draw goes
 * through Pick, which throws when its pool runs dry, and FillsADaysSelection checks a catalogue
 * against the same constants. A sale charges the wallet before GiveReward is called.
 */
#include "economy/bank/bank_controller.h"

#include <map>
#include <tuple>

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

// Items alike in these share their lots.
auto Identity(const Ptr<BankItemModel>& item) { return std::tie(item->NameKey, item->Price, item->MaxLots); }

bool Holds(const BankItemModel& item, InventoryItemType type) {
  return std::ranges::any_of(item.Items, [type](const auto& content) { return content->Type() == type; });
}

Items Containing(const Items& items, InventoryItemType type) {
  Items pool;
  std::ranges::copy_if(items, std::back_inserter(pool),
                       [type](const Ptr<BankItemModel>& item) { return Holds(*item, type); });
  return pool;
}

// Adds any item of the pool that the selection does not yet hold as often as it may.
void Pick(Items& selection, Items pool) {
  // Counts by Identity, not by pointer: with MaxLots 2 and two such items selected, every item
  // alike leaves the pool. The pool is a copy, so the catalogue keeps them.
  std::erase_if(
      pool, [&](const auto& item) { return std::ranges::count(selection, Identity(item), Identity) >= item->MaxLots; });
  if (pool.empty()) throw std::runtime_error("No more available items to choose from.");
  selection.push_back(pool.at(Random::Int(0, static_cast<int>(pool.size()))));
}

}  // namespace

// However the picks fall: the recipes may all be drawn from items that hold keys too, and the free picks may all be
// keys.
std::string FillsADaysSelection::Lacks(const std::vector<Ptr<BankItemModel>>& items) {
  // Up to 5 - 3 = 2 picks besides the recipes come before the key and may use up key lots, so one
  // more is needed: 3.
  constexpr int KeyLots = ItemsBeforeTheKey - RecipePicks + 1;
  struct Kinds {
    int Lots = 0;
    bool Recipes = false, Keys = false;
  };
  std::map<std::tuple<std::string, int, int>, Kinds> alike;
  for (const auto& item : items) {
    Kinds& kinds = alike[Identity(item)];
    // Assigned, not added, because items alike share one allowance and have the same MaxLots. A
    // negative MaxLots counts as none, just as Pick never chooses such an item.
    kinds.Lots = std::max(item->MaxLots, 0);
    kinds.Recipes |= Holds(*item, InventoryItemType::Recipes);
    kinds.Keys |= Holds(*item, InventoryItemType::Keys);
  }
  int recipes = 0, keys = 0, both = 0;
  for (const auto& [identity, kinds] : alike) {
    if (kinds.Recipes) recipes += kinds.Lots;
    if (kinds.Keys) (kinds.Recipes ? both : keys) += kinds.Lots;
  }
  // The recipe picks may use up three of the lots that hold both kinds. With 1 lot of keys alone
  // and 5 of both, 1 + 2 = 3 is enough; with 4 of both, 1 + 1 = 2 is not.
  if (recipes >= RecipePicks && keys + std::max(both - RecipePicks, 0) >= KeyLots) return {};
  return Format("a day's selection draws {0} lots of recipes and then {1} of keys from it", RecipePicks, KeyLots);
}

Items BankController::GetItems() {
  const bool isFirstDay = Data().LastUpdateTime == 0;
  if (!isFirstDay && !IsNewDay()) return Data().Items;

  // Drawn before CheckShopTime touches the record, because Pick may throw.
  const Items selection = isFirstDay ? _configsController->SystemModel().BankModel->FirstItems : GetRandomItems();
  CheckShopTime();
  // Set after CheckShopTime, whose reset would otherwise empty the new selection.
  Data().Items = selection;
  _userController->SaveUserData();
  return selection;
}

Items BankController::GetRandomItems() const {
  const Items& all = _configsController->SystemModel().BankModel->Items;
  Items selection;

  // Stones have no record to be read into, so a catalogue may well be without them.
  if (const Items stones = Containing(all, InventoryItemType::XpStone); !stones.empty()) Pick(selection, stones);
  // A stone takes one of the free places: 1 stone, 3 recipes, 1 free pick and the key make six, as
  // do 3 recipes, 2 free picks and the key.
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
  // Compares whole days, not hours passed: an update at 86,399,999 ms is day 0, and one
  // millisecond later day 1 begins. A last update ahead of the clock is no new day.
  return Data().LastUpdateTime / MillisecondsInDay < (ServerTime() + CheatOffset) / MillisecondsInDay;
}

std::int64_t BankController::ShopTimeLeft() const {
  // Counts down to the start of the day's last second: 86,399,000 at midnight, and below zero
  // within that second.
  constexpr std::int64_t LastSecondOfDay = MillisecondsInDay - Core::TimeUtility::MillisecondsInSecond;
  return LastSecondOfDay - ServerTime() % MillisecondsInDay;
}

bool BankController::CanBuy(const IPurchasable& item) const {
  return _userController->User().UserCurrencyData->EnoughMoney(Core::CurrencyData(item.GetPrice()));
}

bool BankController::TryPurchaseVirtualItem(const IPurchasable& item) {
  // The wallet decides and charges in one step, so a refusal leaves without a reward.
  if (!_userController->User().UserCurrencyData->SpendMoney(Core::CurrencyData(item.GetPrice()), "bank")) return false;
  GiveReward(item);
  return true;
}

// The player record has no inventory for patterns and keys, so the grant is empty and only saves.
void BankController::GiveReward(const IPurchasable&) {
  _rewardController->ApplyRewardWithWindow({}, RewardSource::REWARD_WINDOW, {.blockSwitchPanel = false});
}

std::int64_t BankController::ServerTime() const { return _serverController->GetServerTimeInMilliseconds().ServerTime; }

// A reference into the player's record, so what is written through it is what SaveUserData finds
// there.
Core::BankData& BankController::Data() const { return *_userController->User().BankData; }

}  // namespace bw::Game
