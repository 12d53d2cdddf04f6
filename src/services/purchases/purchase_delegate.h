// The game's side of a purchase: it knows what a product is worth. It grants the gem packs itself and announces every
// product, so that the offers can grant theirs.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/async/task.h"
#include "engine/core/inject.h"
#include "engine/events/event.h"
#include "shell/logging/logger.h"

namespace bw::Game {
class RewardController;
}

namespace bw::Core {

class IConfigsController;
class IUserController;

class IPurchaseDelegate {
 public:
  virtual ~IPurchaseDelegate() = default;

  // Raised once for each granted product, after the delegate's own grant.
  Event<const std::string&> OnGiveProduct;

  // False for a product that only a listener of OnGiveProduct can grant, while there is none.
  virtual bool CanGiveProduct(const std::string& productId) const = 0;
  virtual void GiveProduct(const std::string& productId) = 0;

  // The orders that have been granted, oldest first. Setting them saves the player record.
  virtual std::vector<std::string> ProcessedTransactionIds() const = 0;
  virtual void SetProcessedTransactionIds(std::vector<std::string> ids) = 0;

  // Makes the change at once. It reaches the disk whole or not at all, and the task ends when it has.
  virtual Task<> Commit(std::function<void()> change) = 0;
};

class PurchaseDelegate final : public IPurchaseDelegate {
 public:
  bool CanGiveProduct(const std::string& productId) const override;
  void GiveProduct(const std::string& productId) override;
  std::vector<std::string> ProcessedTransactionIds() const override;
  void SetProcessedTransactionIds(std::vector<std::string> ids) override;
  Task<> Commit(std::function<void()> change) override;

 private:
  void GiveGemPack(const std::string& productId);

  Inject<IUserController> _userController;
  Inject<IConfigsController> _configsController;
  Inject<Game::RewardController> _rewardController;
  TypedLogger<PurchaseDelegate> _logger;
};

}  // namespace bw::Core
