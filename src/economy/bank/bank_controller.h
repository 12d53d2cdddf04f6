// The bank's stall: six items a day, priced in gold, drawn anew when the server's UTC day changes.
#pragma once

#include <cstdint>
#include <vector>

#include "economy/bank/bank_records.h"
#include "engine/core/container.h"

namespace bw::Core {
class IConfigsController;
class IServerController;
class IUserController;
struct BankData;
}  // namespace bw::Core

namespace bw::Game {

class RewardController;

class BankController {
 public:
  using Items = std::vector<Ptr<BankItemModel>>;

  // Today's selection. When it has to be drawn and cannot be, this throws and the save stays as it was.
  Items GetItems();
  Items GetRandomItems() const;

  // Empties the stall if a new day has begun, and says whether one has.
  bool CheckShopTime();
  std::int64_t ShopTimeLeft() const;  // in milliseconds

  bool CanBuy(const IPurchasable& item) const;
  bool TryPurchaseVirtualItem(const IPurchasable& item);
  void GiveReward(const IPurchasable& item);

  std::int64_t CheatOffset = 0;  // milliseconds by which a developer has moved the bank's day

 private:
  bool IsNewDay() const;
  std::int64_t ServerTime() const;
  Core::BankData& Data() const;

  Inject<Core::IUserController> _userController;
  Inject<Core::IConfigsController> _configsController;
  Inject<Core::IServerController> _serverController;
  Inject<RewardController> _rewardController;
};

}  // namespace bw::Game
