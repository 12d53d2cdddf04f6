/*
 * Turns each step of a purchase into a statistics event. Most steps pass through LogStep, which
 * files them under the name Purchase with the store first and one detail second. Clicks and
 * confirmed orders go out under Payment instead, with currency and price. SendRealPurchase takes
 * another path: it hands the order to the purchase statistics with a test flag, and to the
 * marketing bridges only when that flag is false.
 */
#include "services/purchases/purchase_analytics.h"

#include <fmt/format.h>

#include "services/analytics/statistic_actions_controller.h"
#include "services/analytics/statistic_producers.h"
#include "services/bridges/external_controller.h"
#include "services/purchases/purchase_model.h"
#include "shell/version_origin.h"

namespace bw::Core {
namespace {

namespace Name = StatisticEventActionsName;
namespace Action = StatisticEventActionsAction;

// A cart flattened into single values, as the events have fields for text and not for lists.
struct StataOrderInfo {
  std::string InternalId;
  std::string StoreId;
  float Price = 0;
  std::string Currency;
};

// Joins the ids with commas and adds up the prices. Two items with the ids "a" and "b" give "a,b",
// and a single item gives its id unchanged. An empty cart gives empty texts and a price of zero.
StataOrderInfo Summarise(const std::vector<StoreProduct>& items) {
  StataOrderInfo info;
  std::int64_t micros = 0;
  // The separator starts empty and becomes a comma after the first item, so no comma leads or
  // trails.
  for (const char* separator = ""; const StoreProduct& item : items) {
    info.InternalId += separator + item.Definition.Id;
    info.StoreId += separator + item.Definition.StoreSpecificId;
    info.Currency += item.IsoCurrencyCode;
    // Summed as whole micros, so that adding many items gathers no floating-point error.
    micros += item.PriceMicros;
    separator = ",";
  }
  info.Price = static_cast<float>(micros / StoreProduct::MicrosPerUnit);
  return info;
}

// One sign is enough: a development build, the fake store, or a receipt that is empty or an empty
// JSON object. An order with a full receipt still counts as a test in a development build.
bool IsTestPurchase(const Order& order, AppStore store) {
  return VersionOrigin::IsDevVersion() || store == AppStore::fake || order.Receipt.empty() || order.Receipt == "{}";
}

}  // namespace

void StatisticPurchaseAnalytics::LogInitializeStart(AppStore store) { LogStep(Action::StoreConnect, store); }
void StatisticPurchaseAnalytics::LogInitializeEnd(AppStore store) { LogStep(Action::InitEnd, store); }
void StatisticPurchaseAnalytics::LogPurchasesFetched(AppStore store) { LogStep(Action::PurchasesFetched, store); }
void StatisticPurchaseAnalytics::LogRestoreCall(AppStore store) { LogStep(Action::Restore, store); }

void StatisticPurchaseAnalytics::LogSkipProductInfo(AppStore store, const std::string& productId) {
  LogStep(Action::SkipProductInfo, store, productId);
}

void StatisticPurchaseAnalytics::LogProductsFetched(AppStore store, const std::vector<StoreProduct>& products) {
  // Only the joined store ids are used here. The temporary summary lives until the call returns,
  // so the view that LogStep takes of it stays valid.
  LogStep(Action::ProductsFetched, store, Summarise(products).StoreId);
}

// Unlike its neighbours, this event names the store second.
void StatisticPurchaseAnalytics::LogProductsFetchFailed(AppStore store, const std::string& reason) {
  _actionsController->SendActionsEvent(
      {.name1 = Name::Purchase, .action = Action::ProductFetchFailed, .str1 = reason, .str2 = EnumName(store)});
}

void StatisticPurchaseAnalytics::LogPurchasePending(AppStore store, const Order& pending) {
  LogStep(Action::GetPurchasesPending, store, Summarise(pending.Cart).StoreId);
}

// Shares the name Payment with the click event and keeps currency and price in the same two
// fields, but its first field is the store where the click has the product id.
void StatisticPurchaseAnalytics::LogPurchaseConfirmed(AppStore store, const Order& order) {
  const StataOrderInfo info = Summarise(order.Cart);
  _actionsController->SendActionsEvent({.name1 = Name::Payment,
                                        .action = Action::Real,
                                        .str1 = EnumName(store),
                                        .str2 = info.Currency,
                                        .str3 = fmt::to_string(info.Price),
                                        .str6 = order.TransactionId});
}

void StatisticPurchaseAnalytics::LogPurchaseFailed(AppStore store, const FailedOrder& failed) {
  LogStep(Action::GetPurchasesFail, store, EnumName(failed.FailureReason));
}

void StatisticPurchaseAnalytics::LogStoreDisconnected(AppStore store, const std::string& reason) {
  LogStep(Action::DisconnectBilling, store, reason);
}

void StatisticPurchaseAnalytics::LogRestoreTransactionsSuccessful(AppStore store) {
  LogStep(Action::RestoreSuccess, store);
}

void StatisticPurchaseAnalytics::LogRestoreTransactionsFailed(AppStore store, const std::string& message) {
  LogStep(Action::RestoreFail, store, message);
}

void StatisticPurchaseAnalytics::GiveProduct(AppStore store, const std::string& id) {
  LogStep(Action::GiveProduct, store, id);
}

// The statistics receive test purchases too, marked as such, with both kinds of id. The marketing
// side gets the store ids alone.
void StatisticPurchaseAnalytics::SendRealPurchase(const Order& pending, AppStore store) {
  const StataOrderInfo info = Summarise(pending.Cart);
  const bool isTest = IsTestPurchase(pending, store);
  _purchaseController->SendPurchaseEvent(info.Price, info.Currency, info.StoreId, info.InternalId, isTest);
  if (!isTest) _externalController->SendPurchase(info.Price, info.Currency, info.StoreId);
}

// The id is taken by value because the coroutine may be suspended long after the caller's string
// is gone.
Task<> StatisticPurchaseAnalytics::LogBuyOneCall(std::string productId) {
  // If the store has not delivered the product yet, the event waits here until it does.
  const PurchaseProductInfo product = co_await _purchaseModel->GetProductDataAsync(productId);
  _actionsController->SendActionsEvent({.name1 = Name::Payment,
                                        .action = Action::Click,
                                        .str1 = productId,
                                        .str2 = product.IsoCode,
                                        .str3 = fmt::to_string(product.PriceValue)});
}

void StatisticPurchaseAnalytics::LogStep(std::string_view action, AppStore store, std::string_view detail) {
  _actionsController->SendActionsEvent(
      {.name1 = Name::Purchase, .action = action, .str1 = EnumName(store), .str2 = detail});
}

}  // namespace bw::Core
