// The purchase service's rows of the composition root.
#pragma once

#include <concepts>

#include "engine/core/container.h"
#include "services/purchases/purchase_analytics.h"
#include "services/purchases/purchase_delegate.h"
#include "services/purchases/purchase_service.h"

namespace bw::Core::PurchaseServiceInstaller {

// Install<PurchaseDelegate, MockPurchaseAnalytics>(container), for example, keeps the real grants
// and sends no purchase analytics.
template <class Delegate, class Analytics>
void Install(Container& container) {
  // Checked at compile time, so a wrong type stops the build with a readable message. The
  // inheritance must be public.
  static_assert(std::derived_from<Delegate, IPurchaseDelegate>, "purchaseDelegate must be of type IPurchaseDelegate");
  static_assert(std::derived_from<Analytics, IPurchaseAnalytics>,
                "purchaseAnalyticsProvider must be of type IPurchaseAnalytics");
  container.BindInterface<IPurchaseDelegate, Delegate>();
  container.BindInterface<IPurchaseAnalytics, Analytics>();
  // Needed by the analytics as well, which reads prices from the same model.
  container.BindInterface<IPurchaseModel, PurchaseModel>();
  container.BindInterface<IPurchaseService, PurchaseService>();
}

// The same with objects that outlive the container.
inline void Install(Container& container, IPurchaseDelegate& purchaseDelegate, IPurchaseAnalytics& analytics) {
  // The parameters are already typed as the interfaces, so this form needs no checks on
  // inheritance.
  container.BindInstance(purchaseDelegate);
  container.BindInstance(analytics);
  container.BindInterface<IPurchaseModel, PurchaseModel>();
  container.BindInterface<IPurchaseService, PurchaseService>();
}

}  // namespace bw::Core::PurchaseServiceInstaller
