// The moments of start-up that controllers can act on. Each comes once, to the controllers in binding order, and an
// exception from any of them ends start-up.
#pragma once

#include "engine/core/hooks.h"
#include "engine/events/event.h"

namespace bw::Core {

// Raised by the runner, in this order.
namespace LifecycleEvents {
inline Event<> OnStateLoaded, OnInit, OnAfterInit, OnGdpr;
}

class BaseController : public Scoped, public IInitializable {
 public:
  void Initialize() final {
    LifecycleEvents::OnInit.Subscribe(*this, &BaseController::OnInit);
    LifecycleEvents::OnAfterInit.Subscribe(*this, &BaseController::OnAfterInit);
    LifecycleEvents::OnStateLoaded.Subscribe(*this, &BaseController::OnStateLoaded);
    LifecycleEvents::OnGdpr.Subscribe(*this, &BaseController::OnGdpr);
  }

  // The save has been read, but neither migrated nor joined by the configuration: keep no part of it yet.
  virtual void OnStateLoaded() {}
  // The player record and the configuration are final.
  virtual void OnInit() {}
  virtual void OnAfterInit() {}
  // The player's consent is settled.
  virtual void OnGdpr() {}
};

}  // namespace bw::Core
