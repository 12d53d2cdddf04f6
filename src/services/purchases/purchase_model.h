// The products that the store has delivered, and the purchases that wait for its answer. Anyone may await the data
// of a product that has not arrived yet.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/async/cancellation.h"
#include "engine/sdk/store_sdk.h"

namespace bw::Core {

struct PurchaseProductInfo {
  PurchaseProductInfo() = default;
  explicit PurchaseProductInfo(const StoreProduct& product);

  bool operator==(const PurchaseProductInfo& other) const { return Id == other.Id; }

  std::string Id;
  ProductType Type = ProductType::Unknown;
  std::string Title;
  std::string Description;
  std::string IsoCode;
  std::string PriceString;
  float PriceValue = 0;
};

enum class PurchaseState { Succeeded, Failed, Pending };

struct PurchaseResult {
  PurchaseState State = PurchaseState::Failed;
  std::optional<bw::Order> Order;     // when it succeeded
  std::optional<FailedOrder> Failed;  // only when the store itself reported the failure
  std::optional<bw::Order> Pending;   // when it awaits payment
};

class IPurchaseModel {
 public:
  virtual ~IPurchaseModel() = default;

  virtual bool HasProduct(const std::string& productId) const = 0;
  // Callers of one id share a wait, which any of their tokens cancels.
  virtual Task<PurchaseProductInfo> GetProductDataAsync(std::string id, CancellationToken token = {}) = 0;
  virtual bool IsProductFetched() const = 0;
  virtual void AddProduct(const StoreProduct& product) = 0;

  // Callers of one id share a result.
  virtual Task<PurchaseResult> AddWaitingPurchaseOne(const std::string& productId) = 0;
  // Ends the purchase that waits for that product, if one does.
  virtual void CompleteWaitingPurchase(const std::string& productId, const PurchaseResult& result) = 0;
  virtual void FailAllWaiting() = 0;
};

class PurchaseModel final : public IPurchaseModel {
 public:
  bool HasProduct(const std::string& productId) const override { return _products.contains(productId); }
  Task<PurchaseProductInfo> GetProductDataAsync(std::string id, CancellationToken token = {}) override;
  bool IsProductFetched() const override { return !_products.empty(); }
  void AddProduct(const StoreProduct& product) override;

  Task<PurchaseResult> AddWaitingPurchaseOne(const std::string& productId) override;
  void CompleteWaitingPurchase(const std::string& productId, const PurchaseResult& result) override;
  void FailAllWaiting() override;

 private:
  std::map<std::string, PurchaseProductInfo> _products;
  std::map<std::string, TaskSource<PurchaseProductInfo>> _productWaiters;
  std::map<std::string, TaskSource<PurchaseResult>> _waitingPurchases;
};

}  // namespace bw::Core
