// A store that charges nothing. It behaves as a real one does: it answers in a later frame, gives every order an id
// of its own, and keeps a paid order on disk, delivering it at every start, until the game confirms it.
#pragma once

#include <optional>

#include "engine/core/inject.h"
#include "engine/json/record.h"
#include "engine/sdk/store_sdk.h"

namespace bw {

class IClock;
class IFileSystem;
class ISandboxScreens;

class SandboxStore final : public IStoreSdk, public Scoped {
 public:
  // What a test can make go wrong.
  struct {
    bool CannotConnect = false;
    bool CannotFetchProducts = false;
    std::optional<PurchaseFailureReason> Payment;
  } Faults;

  void SetReconnectionPolicy(std::shared_ptr<IRetryPolicy> policy) override { _reconnection = std::move(policy); }
  Task<> Connect() override;
  void FetchProducts(std::vector<ProductDefinition> definitions) override { DeliverProducts(std::move(definitions)); }
  void FetchPurchases() override { DeliverPurchases(); }
  void PurchaseProduct(std::string productId) override { Sell(std::move(productId)); }
  void ConfirmPurchase(Order order) override { Finish(std::move(order)); }
  void RestoreTransactions(RestoreCallback callback) override { Restore(std::move(callback)); }

  // Drops the connection, and then tries to connect again as the policy allows.
  Task<> Disconnect(std::string reason);

 private:
  // What a publisher would enter in the store's console, by the store's product id. The words are text terms.
  struct Listing {
    std::string TitleKey, DescriptionKey;
    int Cents = 0;
    std::string Picture;  // the game's own picture of what is on sale
    BW_RECORD(TitleKey, DescriptionKey, Cents, Picture);
  };
  struct PaidOrder {
    std::string TransactionId, ProductId;
    BW_RECORD(TransactionId, ProductId);
  };
  struct Ledger {
    int OrderCount = 0;
    std::vector<PaidOrder> Unconfirmed;
    BW_RECORD(OrderCount, Unconfirmed);
  };

  // A store words its listings in the player's language, as it stands when the store is asked.
  static StoreProduct MakeProduct(const ProductDefinition& definition, const Listing& listing);
  Task<> DeliverProducts(std::vector<ProductDefinition> definitions);
  Task<> DeliverPurchases();
  Task<> Sell(std::string productId);
  Task<std::optional<PurchaseFailureReason>> TakePayment(std::string productId);
  // Nothing when the order cannot be kept on disk.
  std::optional<PaidOrder> Book(const std::string& productId);
  Task<> Finish(Order order);
  Task<> Restore(RestoreCallback callback);

  std::vector<Order> RedeliverUnconfirmed();
  Order OrderOf(const PaidOrder& paid) const;
  std::string LedgerPath() const;
  Ledger ReadLedger() const;
  void WriteLedger(const Ledger& ledger);

  Inject<IClock> _clock;
  Inject<IFileSystem> _files;
  Inject<ISandboxScreens> _screens;
  std::shared_ptr<IRetryPolicy> _reconnection;
  OrderedMap<std::string, StoreProduct> _products;
  OrderedMap<std::string, Listing> _listings;  // by product id
  std::optional<std::string> _productOnSheet;
  bool _isConnected = false;
};

}  // namespace bw
