/*
 * Runs the purchase flow from connecting to the store through to confirming an order. Initialize()
 * subscribes, connects and asks for products; their arrival asks for earlier purchases, and the
 * arrival of those marks the service ready. BuyOne() registers a waiting purchase in the model,
 * and whichever store event answers it completes that wait by product id. Paid orders pass through
 * HandlePendingOrder(), which grants inside the delegate's commit and confirms afterwards. The
 * delegate's list of processed transaction ids is what makes a repeated delivery recognisable.
 */
#include "services/purchases/purchase_service.h"

#include <algorithm>

#include "engine/async/wait.h"
#include "engine/core/ptr.h"
#include "services/purchases/purchase_analytics.h"
#include "services/purchases/purchase_delegate.h"

namespace bw::Core {
namespace {

constexpr float ReconnectSeconds = 2;
constexpr int ReconnectAttempts = 8;
constexpr std::size_t MaxProcessedIds = 1000;
constexpr int ForgottenIds = 100;

}  // namespace

// A limit of zero or less becomes 1.
FixedIntervalRetryPolicy::FixedIntervalRetryPolicy(float intervalSeconds, int maxAttempts)
    : _interval(intervalSeconds), _maxAttempts(std::max(1, maxAttempts)) {}

// Answers after the pause, so the wait happens inside this call. With a limit of 8, a count of 7
// waits and returns true, while 8 returns false at once.
Task<bool> FixedIntervalRetryPolicy::ShouldRetry(int attemptsMade) {
  if (attemptsMade >= _maxAttempts) co_return false;
  co_await Delay(_interval);
  co_return true;
}

Task<> PurchaseService::Initialize(std::vector<ProductInfo> skusInfo) {
  _logger.Log("Start initializing...");
  // A fresh source, so that a task taken from here on waits for this initialization and not for an
  // earlier one.
  _fullInit = {};
  _analytics->LogInitializeStart(StoreKind);
  // Subscribing comes before connecting, so that no event raised during the connection is missed.
  SubscribeToStore();
  _store->SetReconnectionPolicy(Make<FixedIntervalRetryPolicy>(ReconnectSeconds, ReconnectAttempts));
  co_await _store->Connect();
  _isConnected = true;
  _store->FetchProducts(BuildDefinitions(skusInfo));
}

void PurchaseService::SubscribeToStore() {
  _store->PurchaseConfirmed.Subscribe(
      *this, [this](const Order& order) { _analytics->LogPurchaseConfirmed(StoreKind, order); });
  _store->PurchaseFailed.Subscribe(*this, &PurchaseService::OnPurchaseFailed);
  _store->PurchasePending.Subscribe(*this, &PurchaseService::HandlePendingOrder);
  _store->ProductsFetched.Subscribe(*this, &PurchaseService::OnProductsFetched);
  _store->ProductsFetchFailed.Subscribe(
      *this, [this](const auto&, const std::string& reason) { _analytics->LogProductsFetchFailed(StoreKind, reason); });
  _store->PurchasesFetched.Subscribe(*this, &PurchaseService::OnPurchasesFetched);
  _store->Disconnected.Subscribe(*this, &PurchaseService::OnStoreDisconnected);
}

// Products without an id are dropped silently, and those without an entry for this store are
// dropped with a log. A disabled entry is still passed on, with its flag.
std::vector<ProductDefinition> PurchaseService::BuildDefinitions(const std::vector<ProductInfo>& skusInfo) {
  std::vector<ProductDefinition> definitions;
  for (const ProductInfo& info : skusInfo) {
    if (info.Id.empty()) continue;
    if (const StoreSku* sku = info.StoreSkuMap.Find(StoreKind)) {
      definitions.push_back({info.Id, sku->Sku, info.ProductType, sku->Enabled});
    } else {
      _analytics->LogSkipProductInfo(StoreKind, info.Id);
    }
  }
  return definitions;
}

// Touches neither the processed ids nor the waiting purchases.
void PurchaseService::GiveProduct(const std::string& id) {
  _analytics->GiveProduct(StoreKind, id);
  _delegate->GiveProduct(id);
}

// True means that the request was sent, not that it succeeded; the outcome goes to the analytics
// alone.
bool PurchaseService::Restore() {
  if (!IsInitialized() || !_model->IsProductFetched()) return false;
  _analytics->LogRestoreCall(StoreKind);
  _store->RestoreTransactions([this](bool success, const std::string& message) {
    if (success)
      _analytics->LogRestoreTransactionsSuccessful(StoreKind);
    else
      _analytics->LogRestoreTransactionsFailed(StoreKind, message);
  });
  return true;
}

Task<PurchaseResult> PurchaseService::BuyOne(std::string productId) {
  _analytics->LogBuyOneCall(productId);
  if (!IsInitialized()) co_return PurchaseResult{.State = PurchaseState::Failed};
  // The wait is registered before the store is asked, so that even an immediate answer finds it.
  Task<PurchaseResult> result = _model->AddWaitingPurchaseOne(productId);
  _store->PurchaseProduct(productId);
  co_return co_await result;
}

void PurchaseService::OnProductsFetched(const std::vector<StoreProduct>& products) {
  _analytics->LogProductsFetched(StoreKind, products);
  for (const StoreProduct& product : products) _model->AddProduct(product);
  // Earlier purchases are requested after the products are in the model. This request leads to
  // OnPurchasesFetched(), which ends the initialization.
  _store->FetchPurchases();
}

void PurchaseService::OnPurchasesFetched() {
  // Set before the result, so that whoever wakes from GetFullInitWaitTask() already finds the flag
  // up.
  _isInitialized = true;
  _analytics->LogPurchasesFetched(StoreKind);
  _analytics->LogInitializeEnd(StoreKind);
  _fullInit.SetResult();
}

void PurchaseService::OnPurchaseFailed(const FailedOrder& order) {
  _analytics->LogPurchaseFailed(StoreKind, order);
  CompleteWaiting(order, {.State = PurchaseState::Failed, .Failed = order});
}

// IsInitialized() turns false here, so BuyOne() and Restore() refuse from now on. Purchases still
// waiting are failed, so that their callers do not hang on a lost connection.
void PurchaseService::OnStoreDisconnected(const std::string& reason) {
  _isConnected = false;
  _analytics->LogStoreDisconnected(StoreKind, reason);
  _model->FailAllWaiting();
}

// The order is taken by value because the coroutine uses it after its waits, when the event's own
// argument may be gone.
Task<> PurchaseService::HandlePendingOrder(Order order) {
  const bool isPaid = !order.Receipt.empty();
  // The store can deliver an offer during start-up, before the offers listen.
  if (isPaid && !IsProcessed(order) && !CanGrant(order)) co_await WaitUntil([&] { return CanGrant(order); });

  // Asked again after the wait: another delivery of the same order may have been granted
  // meanwhile.
  if (IsProcessed(order)) {
    _logger.Log("Skipping duplicate transaction: {0}", order.TransactionId);
    co_await _delegate->Commit([] {});  // the first delivery may still be on its way to the disk
    _store->ConfirmPurchase(order);
    co_return;
  }

  _analytics->LogPurchasePending(StoreKind, order);
  // Without a receipt nothing is granted, confirmed or recorded. The buyer's wait ends as Pending,
  // and a later delivery with a receipt still counts as new.
  if (!isPaid) {
    CompleteWaiting(order, {.State = PurchaseState::Pending, .Pending = order});
    co_return;
  }
  co_await _delegate->Commit([&] { Grant(order); });
  // Were this to come before the commit, a stop in between could lose the goods of an order the
  // store holds as finished.
  _store->ConfirmPurchase(order);
  // Duplicates have returned above, so they do not report revenue a second time.
  _analytics->SendRealPurchase(order, StoreKind);
}

bool PurchaseService::CanGrant(const Order& order) const {
  // Every item must be grantable, because Grant() hands out the whole cart in one go.
  return std::ranges::all_of(order.Cart,
                             [&](const StoreProduct& item) { return _delegate->CanGiveProduct(item.Definition.Id); });
}

bool PurchaseService::IsProcessed(const Order& order) const {
  // An empty id never counts as processed, and Grant() does not record one.
  return !order.TransactionId.empty() &&
         std::ranges::count(_delegate->ProcessedTransactionIds(), order.TransactionId) > 0;
}

void PurchaseService::Grant(const Order& order) {
  if (!order.TransactionId.empty()) RecordAsProcessed(order.TransactionId);
  for (const StoreProduct& item : order.Cart) {
    _delegate->GiveProduct(item.Definition.Id);
    _model->CompleteWaitingPurchase(item.Definition.Id, {.State = PurchaseState::Succeeded, .Order = order});
  }
}

// Appends to a copy and hands the whole list back. New ids go to the end, so trimming forgets the
// oldest: the 1001st id brings the list down to 901.
void PurchaseService::RecordAsProcessed(const std::string& transactionId) {
  std::vector<std::string> ids = _delegate->ProcessedTransactionIds();
  ids.push_back(transactionId);
  if (ids.size() > MaxProcessedIds) {
    ids.erase(ids.begin(), ids.begin() + ForgottenIds);
    _logger.Log("Cleaned up {0} old transaction IDs", ForgottenIds);
  }
  _delegate->SetProcessedTransactionIds(std::move(ids));
}

void PurchaseService::CompleteWaiting(const Order& order, const PurchaseResult& result) {
  for (const StoreProduct& item : order.Cart) _model->CompleteWaitingPurchase(item.Definition.Id, result);
}

}  // namespace bw::Core
