// Sells the game's products through the store. A paid order is granted exactly once, wherever the game is stopped: its
// id and its goods are saved together, and the store hears the confirmation only after that.
#pragma once

#include <string>
#include <vector>

#include "engine/async/task.h"
#include "engine/core/inject.h"
#include "services/purchases/iap_skus_model.h"
#include "services/purchases/purchase_model.h"
#include "shell/logging/logger.h"

namespace bw::Core {

class IPurchaseAnalytics;
class IPurchaseDelegate;

class IPurchaseService {
 public:
  virtual ~IPurchaseService() = default;

  // The store is connected and has delivered its products and earlier purchases.
  virtual bool IsInitialized() const = 0;
  // Ends when the earlier purchases have been fetched.
  virtual Task<> GetFullInitWaitTask() = 0;
  // Connects and asks for the products; ends before they arrive. Throws when the store cannot be reached.
  virtual Task<> Initialize(std::vector<ProductInfo> skusInfo) = 0;
  // Grants a product without a purchase.
  virtual void GiveProduct(const std::string& id) = 0;
  // False when the store is not ready to be asked.
  virtual bool Restore() = 0;
  virtual Task<PurchaseResult> BuyOne(std::string productId) = 0;
};

// Lets the store try again so many times, each after the same pause.
class FixedIntervalRetryPolicy final : public IRetryPolicy, public Scoped {
 public:
  FixedIntervalRetryPolicy(float intervalSeconds, int maxAttempts);
  Task<bool> ShouldRetry(int attemptsMade) override;

 private:
  float _interval;
  int _maxAttempts;
};

class PurchaseService final : public IPurchaseService, public Scoped {
 public:
  bool IsInitialized() const override { return _isInitialized && _isConnected; }
  Task<> GetFullInitWaitTask() override { return _fullInit.GetTask(); }
  Task<> Initialize(std::vector<ProductInfo> skusInfo) override;
  void GiveProduct(const std::string& id) override;
  bool Restore() override;
  Task<PurchaseResult> BuyOne(std::string productId) override;

 private:
  static constexpr AppStore StoreKind = AppStore::GooglePlay;

  void SubscribeToStore();
  std::vector<ProductDefinition> BuildDefinitions(const std::vector<ProductInfo>& skusInfo);

  void OnProductsFetched(const std::vector<StoreProduct>& products);
  void OnPurchasesFetched();
  void OnPurchaseFailed(const FailedOrder& order);
  void OnStoreDisconnected(const std::string& reason);

  Task<> HandlePendingOrder(Order order);
  bool CanGrant(const Order& order) const;
  bool IsProcessed(const Order& order) const;
  void Grant(const Order& order);
  void RecordAsProcessed(const std::string& transactionId);
  void CompleteWaiting(const Order& order, const PurchaseResult& result);

  Inject<IStoreSdk> _store;
  Inject<IPurchaseAnalytics> _analytics;
  Inject<IPurchaseDelegate> _delegate;
  Inject<IPurchaseModel> _model;
  TypedLogger<PurchaseService> _logger;
  TaskSource<> _fullInit;
  bool _isInitialized = false;
  bool _isConnected = false;
};

}  // namespace bw::Core
