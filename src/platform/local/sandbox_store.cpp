/*
 * Sells the products of a JSON listing and keeps the orders in a ledger file. DeliverProducts must
 * have run first, as it fills the two maps in which a sale looks up its product. A sale goes
 * through TakePayment, then Book, then the PurchasePending event, and its order stays in the
 * ledger until Finish erases it. DeliverPurchases and Restore announce again whatever is still
 * there.
 */
#include "platform/local/sandbox_store.h"

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/async/wait.h"
#include "engine/core/finally.h"
#include "engine/json/serialize.h"
#include "engine/platform/clock.h"
#include "engine/platform/file_system.h"
#include "platform/local/sandbox_screens.h"
#include "state/locale/localization.h"

namespace bw {
namespace {

// The multiplication is done in 64 bits: 499 cents become 4,990,000 micros.
constexpr std::int64_t MicrosPerCent = 10'000;
// What stores send for a purchase that cost nothing.
constexpr const char* TestReceipt = "{}";

}  // namespace

// The cents are padded to two digits, so 1205 reads $12.05 and not $12.5.
StoreProduct SandboxStore::MakeProduct(const ProductDefinition& definition, const Listing& listing) {
  return {.Definition = definition,
          .Title = Localize(listing.TitleKey),
          .Description = Localize(listing.DescriptionKey),
          .PriceString = fmt::format("${}.{:02}", listing.Cents / 100, listing.Cents % 100),
          .IsoCurrencyCode = "USD",
          .PriceMicros = listing.Cents * MicrosPerCent};
}

Task<> SandboxStore::Connect() {
  co_await NextFrame();
  if (Faults.CannotConnect) throw std::runtime_error("The store cannot be reached");
  _isConnected = true;
}

Task<> SandboxStore::Disconnect(std::string reason) {
  _isConnected = false;
  Disconnected(reason);
  // Without a policy the store stays disconnected until Connect is called. A policy that allows
  // two retries while CannotConnect is set is asked with 0, 1 and 2, and its refusal of the third
  // ends the loop.
  for (int attempts = 0; !_isConnected && _reconnection; ++attempts) {
    if (!co_await _reconnection->ShouldRetry(attempts)) break;
    _isConnected = !Faults.CannotConnect;
  }
}

Task<> SandboxStore::DeliverProducts(std::vector<ProductDefinition> definitions) {
  co_await NextFrame();
  if (Faults.CannotFetchProducts) co_return ProductsFetchFailed(definitions, "The products are unavailable");
  const auto listings = FromJson<OrderedMap<std::string, Listing>>(ReadTextAsset("sandbox_store"), "sandbox_store");
  std::vector<StoreProduct> products;
  // The listing is found by the store's id, but both maps are keyed by the game's own id. A
  // product that is unlisted or disabled is left out without an error, so the result can be
  // shorter than the request, or empty.
  for (const ProductDefinition& definition : definitions) {
    const Listing* listing = listings.Find(definition.StoreSpecificId);
    if (!listing || !definition.Enabled) continue;
    products.push_back(_products[definition.Id] = MakeProduct(definition, *listing));
    _listings[definition.Id] = *listing;
  }
  ProductsFetched(products);
}

Task<> SandboxStore::DeliverPurchases() {
  co_await NextFrame();
  PurchasesFetched(RedeliverUnconfirmed());
}

Task<> SandboxStore::Restore(RestoreCallback callback) {
  co_await NextFrame();
  if (!_isConnected) co_return callback(false, "The store is not connected");
  RedeliverUnconfirmed();
  callback(true, "");
}

Task<> SandboxStore::Sell(std::string productId) {
  co_await NextFrame();
  if (_productOnSheet == productId) co_return;  // a double tap: the open sheet answers both
  if (const auto failure = co_await TakePayment(productId))
    co_return PurchaseFailed({OrderOf({.ProductId = productId}), *failure});

  // The order is on disk before the game hears of it, so if the game ends in between, the next
  // fetch of purchases still delivers it.
  const std::optional<PaidOrder> paid = Book(productId);
  co_await NextFrame();
  if (!paid) co_return PurchaseFailed({OrderOf({.ProductId = productId}), PurchaseFailureReason::Unknown});
  PurchasePending(OrderOf(*paid));
}

std::optional<SandboxStore::PaidOrder> SandboxStore::Book(const std::string& productId) {
  try {
    Ledger ledger = ReadLedger();
    // The count is saved with the ledger and does not fall when orders are confirmed, so two
    // orders in the same millisecond still get different ids.
    ledger.Unconfirmed.push_back(
        {fmt::format("SANDBOX.{}.{}", _clock->UnixMilliseconds(), ++ledger.OrderCount), productId});
    WriteLedger(ledger);
    return ledger.Unconfirmed.back();
  } catch (const std::exception& error) {
    Log::Warning(error.what());
    return std::nullopt;
  }
}

Task<std::optional<PurchaseFailureReason>> SandboxStore::TakePayment(std::string productId) {
  if (!_isConnected) co_return PurchaseFailureReason::StoreNotConnected;
  if (!_products.contains(productId)) co_return PurchaseFailureReason::ProductUnavailable;
  if (_productOnSheet) co_return PurchaseFailureReason::ExistingPurchasePending;
  // Set only after the checks above, so that a refused purchase cannot clear the mark of the sheet
  // that is open. The Finally clears it even on an exception; otherwise every later sale would be
  // refused as pending.
  _productOnSheet = productId;
  const Finally closed([this] { _productOnSheet.reset(); });
  const Listing& listing = _listings.at(productId);
  // The product is worded anew from its listing, as the language may have changed since the fetch.
  if (!co_await _screens->AskToBuy(MakeProduct(_products.at(productId).Definition, listing), listing.Picture))
    co_return PurchaseFailureReason::UserCancelled;
  // Empty means that the payment went through.
  co_return Faults.Payment;
}

Task<> SandboxStore::Finish(Order order) {
  co_await NextFrame();
  Ledger ledger = ReadLedger();
  std::erase_if(ledger.Unconfirmed, [&](const PaidOrder& paid) { return paid.TransactionId == order.TransactionId; });
  WriteLedger(ledger);
  PurchaseConfirmed(order);
}

std::vector<Order> SandboxStore::RedeliverUnconfirmed() {
  std::vector<Order> orders;
  // The loop walks a copy read once from disk, so a handler that confirms its order at once does
  // not disturb it.
  for (const PaidOrder& paid : ReadLedger().Unconfirmed) PurchasePending(orders.emplace_back(OrderOf(paid)));
  return orders;
}

Order SandboxStore::OrderOf(const PaidOrder& paid) const {
  // An order can outlast the session that fetched its product; it then carries a bare definition
  // with the id alone.
  const StoreProduct* product = _products.Find(paid.ProductId);
  return {.TransactionId = paid.TransactionId,
          .Receipt = paid.TransactionId.empty() ? "" : TestReceipt,
          .Cart = {product ? *product : StoreProduct{.Definition = {.Id = paid.ProductId}}}};
}

std::string SandboxStore::LedgerPath() const { return _files->GameFolder() + "/store_orders.json"; }

SandboxStore::Ledger SandboxStore::ReadLedger() const {
  try {
    if (_files->FileExists(LedgerPath())) return FromJson<Ledger>(_files->Read(LedgerPath()), LedgerPath());
  } catch (const JsonError& error) {
    Log::Warning(error.what());
  }
  return {};
}

void SandboxStore::WriteLedger(const Ledger& ledger) { _files->WriteAtomically(LedgerPath(), ToJson(ledger)); }

}  // namespace bw
