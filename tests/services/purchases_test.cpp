/*
 * Drives the purchase service between a hand-operated store and a hand-operated disk. A test
 * pushes orders or products into the store, steps frames, and reads the outcome from the
 * delegate's ids, the grant count and the confirmation count. The fixture initializes the service
 * without a product listener, so each test chooses when granting becomes possible.
 */
#include "services/purchases/purchase_installer.h"
#include "support/engine_test.h"

namespace bw::Core {
namespace {

// Grants only through its listeners, and has a disk that is as slow as the test wants.
struct OfferDelegate : IPurchaseDelegate {
  bool CanGiveProduct(const std::string&) const override { return OnGiveProduct.HasSubscribers(); }
  void GiveProduct(const std::string& productId) override { OnGiveProduct(productId); }
  std::vector<std::string> ProcessedTransactionIds() const override { return Ids; }
  void SetProcessedTransactionIds(std::vector<std::string> ids) override { Ids = std::move(ids); }
  // The change is applied at once, while the returned task stays pending until a test settles
  // Disk; that keeps "recorded" apart from "saved".
  Task<> Commit(std::function<void()> change) override { return change(), Disk.GetTask(); }

  std::vector<std::string> Ids;
  TaskSource<> Disk;
};

struct ManualStore : IStoreSdk {
  void SetReconnectionPolicy(std::shared_ptr<IRetryPolicy>) override {}
  Task<> Connect() override { return {}; }
  void FetchProducts(std::vector<ProductDefinition>) override {}
  void FetchPurchases() override {}
  void PurchaseProduct(std::string) override {}
  void ConfirmPurchase(Order) override { ++Confirmations; }
  void RestoreTransactions(RestoreCallback) override {}

  int Confirmations = 0;
};

class Orders : public EngineTest {
 protected:
  Orders() {
    container.BindInstance<IStoreSdk>(store);
    PurchaseServiceInstaller::Install(container, delegate, analytics);
    Resolve<IPurchaseService>().Initialize({});
  }
  ~Orders() override { container.Shutdown(); }
  void Listen() {
    delegate.OnGiveProduct.Subscribe(scope, [this] { ++grants; });
  }

  const Order offer{.TransactionId = "1", .Receipt = "paid", .Cart = {{.Definition = {.Id = "offer"}}}};
  ManualStore store;
  OfferDelegate delegate;
  MockPurchaseAnalytics analytics;
  int grants = 0;
};

TEST_F(Orders, AnOfferWaitsForItsListenerAndItsConfirmationForTheDisk) {
  store.PurchasePending(offer);
  // The same transaction arrives twice, yet must lead to a single grant.
  store.PurchasePending(offer);
  Step(3);
  EXPECT_TRUE(delegate.Ids.empty());

  Listen();
  Step();
  EXPECT_EQ(grants, 1);
  EXPECT_EQ(store.Confirmations, 0);
  delegate.Disk.SetResult();
  // Not an exact count, because the order was delivered twice and may be confirmed for each
  // delivery.
  EXPECT_GT(store.Confirmations, 0);
}

TEST_F(Orders, AnOrderThatCouldNotBeSavedStaysUnconfirmed) {
  Listen();
  store.PurchasePending(offer);
  delegate.Disk.SetError(std::make_exception_ptr(std::runtime_error("disk full")));
  Step();
  EXPECT_EQ(store.Confirmations, 0);
  EXPECT_EQ(TakeErrors().size(), 1);
}

TEST_F(Orders, OneTokenCancelsASharedWaitForAProductAndTheNextBeginsAnew) {
  auto& model = Resolve<IPurchaseModel>();
  const CancellationSource source;
  const auto patient = model.GetProductDataAsync("offer");
  // This call joins the wait that patient already holds, so cancelling its token ends patient too.
  model.GetProductDataAsync("offer", source.Token());
  source.Cancel();
  EXPECT_THROW(patient.Result(), Cancelled);

  const auto again = model.GetProductDataAsync("offer");
  store.ProductsFetched({{.Definition = {.Id = "offer"}, .PriceMicros = 1'990'000}});
  // 1,990,000 micros divided by a million is 1.99.
  EXPECT_EQ(again.Result().PriceValue, 1.99f);
}

}  // namespace
}  // namespace bw::Core
