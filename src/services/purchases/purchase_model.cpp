/*
 * Matches requests with answers that come later, using one map of products and two maps of waits
 * keyed by product id. A store answer for an id that nobody awaits ends no wait.
 */
#include "services/purchases/purchase_model.h"

namespace bw::Core {

PurchaseProductInfo::PurchaseProductInfo(const StoreProduct& product)
    : Id(product.Definition.Id),
      Type(product.Definition.Type),
      Title(product.Title),
      Description(product.Description),
      IsoCode(product.IsoCurrencyCode),
      PriceString(product.PriceString),
      PriceValue(static_cast<float>(product.PriceMicros / StoreProduct::MicrosPerUnit)) {}

Task<PurchaseProductInfo> PurchaseModel::GetProductDataAsync(std::string id, CancellationToken token) {
  if (HasProduct(id)) return FromResult(_products.at(id));
  // The first caller creates the wait and later ones find it.
  TaskSource<PurchaseProductInfo>& waiter = _productWaiters[id];
  if (waiter.Done()) waiter = {};  // the earlier wait was cancelled
  const Task<PurchaseProductInfo> task = waiter.GetTask();
  token.Attach(task);
  return task;
}

// Each wait is taken out of its map before it ends, since whoever it wakes may start the next.
void PurchaseModel::AddProduct(const StoreProduct& product) {
  const PurchaseProductInfo info(product);
  // A repeated id keeps the product stored first.
  _products.emplace(info.Id, info);
  if (const auto waiter = _productWaiters.extract(info.Id)) waiter.mapped().SetResult(info);
}

// Call this before the store can answer, because a result that finds no wait is not kept.
Task<PurchaseResult> PurchaseModel::AddWaitingPurchaseOne(const std::string& productId) {
  return _waitingPurchases[productId].GetTask();
}

void PurchaseModel::CompleteWaitingPurchase(const std::string& productId, const PurchaseResult& result) {
  if (const auto waiting = _waitingPurchases.extract(productId)) waiting.mapped().SetResult(result);
}

void PurchaseModel::FailAllWaiting() {
  // The map is emptied before the loop, so a purchase begun by a woken caller is not failed along
  // with the old ones.
  for (const auto& [productId, waiting] : std::exchange(_waitingPurchases, {}))
    waiting.SetResult(PurchaseResult{.State = PurchaseState::Failed});
}

}  // namespace bw::Core
