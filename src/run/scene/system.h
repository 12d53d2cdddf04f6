// The parts that drive a run. The scene owns its systems and calls them all in the order of their registration.
#pragma once

#include <memory>

#include "engine/async/scope.h"
#include "engine/core/type_name.h"
#include "shell/logging/logger.h"

namespace bw::Game {

// Its scope ends with the scene's.
class ISystem : public Scoped {
 public:
  // Once, when every system of the run exists.
  virtual void Start() {}
  // In every frame while the run is neither paused, won nor lost.
  virtual void OnUpdate() {}
  virtual void Pause() {}
  virtual void UnPause() {}
  virtual void Stop() {}
  // Ends its subscriptions and waits. Twice: when the scene is left, and when it is destroyed.
  virtual void Dispose() { GetScope().End(); }
};

class SystemFactory {
 public:
  // The arguments are what belongs to the run. A system's services and its logger are fields of its own.
  template <class T, class... Args>
  std::unique_ptr<T> Create(Args&&... args) {
    _logger.Log("Creating {}", TypeName<T>());
    return std::make_unique<T>(std::forward<Args>(args)...);
  }

 private:
  Core::TypedLogger<SystemFactory> _logger;
};

}  // namespace bw::Game
