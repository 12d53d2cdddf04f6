// The app store, as the game needs it. Every answer comes through an event, on the main thread and in a later frame.
// A paid order is delivered again at every start until it has been confirmed.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/task.h"
#include "engine/core/enum.h"
#include "engine/events/event.h"

namespace bw {

BW_ENUM(AppStore, NotSpecified, GooglePlay, MacAppStore, AppleAppStore, fake);

BW_ENUM(ProductType, Consumable, NonConsumable, Subscription, Unknown);

BW_ENUM(PurchaseFailureReason, UserCancelled, PaymentDeclined, ProductUnavailable, DuplicateTransaction,
        ExistingPurchasePending, StoreNotConnected, PurchaseMissing, Unknown);

struct ProductDefinition {
  std::string Id;  // the game's
  std::string StoreSpecificId;
  ProductType Type = ProductType::Consumable;
  bool Enabled = true;
};

struct StoreProduct {
  static constexpr double MicrosPerUnit = 1e6;

  ProductDefinition Definition;
  std::string Title;
  std::string Description;
  std::string PriceString;
  std::string IsoCurrencyCode;
  std::int64_t PriceMicros = 0;  // millionths of the currency's unit, so that sums are exact
};

struct Order {
  std::string TransactionId;
  std::string Receipt;  // empty while the payment is not complete
  std::vector<StoreProduct> Cart;
};

struct FailedOrder : Order {
  PurchaseFailureReason FailureReason = PurchaseFailureReason::Unknown;
};

// Decides whether, and when, the store tries to connect again.
class IRetryPolicy {
 public:
  virtual ~IRetryPolicy() = default;
  virtual Task<bool> ShouldRetry(int attemptsMade) = 0;
};

class IStoreSdk {
 public:
  using RestoreCallback = std::function<void(bool success, const std::string& message)>;

  virtual ~IStoreSdk() = default;

  virtual void SetReconnectionPolicy(std::shared_ptr<IRetryPolicy> policy) = 0;
  // Throws when the store cannot be reached.
  virtual Task<> Connect() = 0;
  virtual void FetchProducts(std::vector<ProductDefinition> definitions) = 0;
  // Orders that are still unconfirmed arrive through PurchasePending.
  virtual void FetchPurchases() = 0;
  virtual void PurchaseProduct(std::string productId) = 0;
  virtual void ConfirmPurchase(Order order) = 0;
  virtual void RestoreTransactions(RestoreCallback callback) = 0;

  Event<const std::vector<StoreProduct>&> ProductsFetched;
  Event<const std::vector<ProductDefinition>&, const std::string&> ProductsFetchFailed;  // and the reason
  Event<const std::vector<Order>&> PurchasesFetched;
  Event<const Order&> PurchasePending;
  Event<const Order&> PurchaseConfirmed;
  Event<const FailedOrder&> PurchaseFailed;
  Event<const std::string&> Disconnected;  // the reason
};

}  // namespace bw
