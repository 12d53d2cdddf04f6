// Saves whenever the application is paused, which it also is just before it quits.
#pragma once

#include "engine/core/inject.h"
#include "engine/platform/lifecycle.h"
#include "shell/logging/logger.h"
#include "state/player/user_controller.h"

namespace bw::Core {

class CoreApplication final : public Scoped {
 public:
  CoreApplication() {
    _lifecycle->PauseChanged.Subscribe(*this, [this](bool paused) {
      if (paused) _userController->SaveUserData(true, false);
    });
    _lifecycle->Quitting.Subscribe(*this, [this] { _logger.Log("Application Quit"); });
  }

 private:
  Inject<Lifecycle> _lifecycle;
  Inject<IUserController> _userController;
  TypedLogger<CoreApplication> _logger;
};

}  // namespace bw::Core
