// Every step of the purchase service, as analytics. Only real purchases reach the marketing SDKs.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/async/task.h"
#include "engine/core/inject.h"
#include "engine/sdk/store_sdk.h"

namespace bw::Core {

// Names are enough here, since the members hold these types through Inject. Code that calls them
// needs their headers.
class IExternalController;
class IPurchaseModel;
class StatisticActionsController;
class StatisticPurchaseController;

// The purchase service's view of analytics. The installer chooses which implementation stands
// behind it. A new pure method must be overridden in both classes below, or they become abstract
// and can no longer be created.
class IPurchaseAnalytics {
 public:
  virtual ~IPurchaseAnalytics() = default;

  virtual void LogInitializeStart(AppStore store) = 0;
  virtual void LogInitializeEnd(AppStore store) = 0;
  // The id travels as the detail of the event, after the store.
  virtual void LogSkipProductInfo(AppStore store, const std::string& productId) = 0;
  // The whole list becomes one event, with the store ids joined by commas.
  virtual void LogProductsFetched(AppStore store, const std::vector<StoreProduct>& products) = 0;
  virtual void LogProductsFetchFailed(AppStore store, const std::string& reason) = 0;
  virtual void LogPurchasesFetched(AppStore store) = 0;
  virtual void LogPurchasePending(AppStore store, const Order& pending) = 0;
  // Reports the payment to the action statistics only. It does not call SendRealPurchase, so a
  // caller that wants both reports must make both calls.
  virtual void LogPurchaseConfirmed(AppStore store, const Order& order) = 0;
  // Of the failed order, only the reason is reported.
  virtual void LogPurchaseFailed(AppStore store, const FailedOrder& failed) = 0;
  virtual void LogStoreDisconnected(AppStore store, const std::string& reason) = 0;
  virtual void LogRestoreCall(AppStore store) = 0;
  virtual void LogRestoreTransactionsSuccessful(AppStore store) = 0;
  virtual void LogRestoreTransactionsFailed(AppStore store, const std::string& message) = 0;
  // Records that a product was given and grants nothing. The grant itself is
  // IPurchaseDelegate::GiveProduct, which has the same name.
  virtual void GiveProduct(AppStore store, const std::string& id) = 0;
  // Takes the order before the store, the reverse of the methods above. Test purchases may be
  // passed in as well: the implementation sorts them out.
  virtual void SendRealPurchase(const Order& pending, AppStore store) = 0;
  // Reports the press of a buy button, as soon as the product's price is known.
  virtual Task<> LogBuyOneCall(std::string productId) = 0;
};

// Keeps no record of earlier steps, so it neither checks their order nor removes repeats: a step
// reported twice is sent twice.
class StatisticPurchaseAnalytics final : public IPurchaseAnalytics, public Scoped {
 public:
  void LogInitializeStart(AppStore store) override;
  void LogInitializeEnd(AppStore store) override;
  void LogSkipProductInfo(AppStore store, const std::string& productId) override;
  void LogProductsFetched(AppStore store, const std::vector<StoreProduct>& products) override;
  void LogProductsFetchFailed(AppStore store, const std::string& reason) override;
  void LogPurchasesFetched(AppStore store) override;
  void LogPurchasePending(AppStore store, const Order& pending) override;
  void LogPurchaseConfirmed(AppStore store, const Order& order) override;
  void LogPurchaseFailed(AppStore store, const FailedOrder& failed) override;
  void LogStoreDisconnected(AppStore store, const std::string& reason) override;
  void LogRestoreCall(AppStore store) override;
  void LogRestoreTransactionsSuccessful(AppStore store) override;
  void LogRestoreTransactionsFailed(AppStore store, const std::string& message) override;
  void GiveProduct(AppStore store, const std::string& id) override;
  void SendRealPurchase(const Order& pending, AppStore store) override;
  Task<> LogBuyOneCall(std::string productId) override;

 private:
  // The common form of a step. A step with nothing to add leaves the detail empty.
  void LogStep(std::string_view action, AppStore store, std::string_view detail = {});

  Inject<StatisticActionsController> _actionsController;
  // Reached only from SendRealPurchase, after the test check.
  Inject<IExternalController> _externalController;
  // Gets each order given to SendRealPurchase, with the test flag beside it.
  Inject<StatisticPurchaseController> _purchaseController;
  // Consulted only for a click, when there is no order yet to read the price and currency from.
  Inject<IPurchaseModel> _purchaseModel;
};

// Reports nothing.
class MockPurchaseAnalytics : public IPurchaseAnalytics {
 public:
  void LogInitializeStart(AppStore) override {}
  void LogInitializeEnd(AppStore) override {}
  void LogSkipProductInfo(AppStore, const std::string&) override {}
  void LogProductsFetched(AppStore, const std::vector<StoreProduct>&) override {}
  void LogProductsFetchFailed(AppStore, const std::string&) override {}
  void LogPurchasesFetched(AppStore) override {}
  void LogPurchasePending(AppStore, const Order&) override {}
  void LogPurchaseConfirmed(AppStore, const Order&) override {}
  void LogPurchaseFailed(AppStore, const FailedOrder&) override {}
  void LogStoreDisconnected(AppStore, const std::string&) override {}
  void LogRestoreCall(AppStore) override {}
  void LogRestoreTransactionsSuccessful(AppStore) override {}
  void LogRestoreTransactionsFailed(AppStore, const std::string&) override {}
  void GiveProduct(AppStore, const std::string&) override {}
  void SendRealPurchase(const Order&, AppStore) override {}
  // Looks up no product, so it does not depend on the store having delivered any.
  Task<> LogBuyOneCall(std::string) override { return {}; }
};

}  // namespace bw::Core
