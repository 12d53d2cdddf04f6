// The offer of one more life for a rewarded ad. The fight waits on the service until the player has answered.
#pragma once

#include "battle/machine/revive_controller.h"
#include "engine/core/inject.h"
#include "engine/ui/builder.h"
#include "engine/ui/button.h"
#include "shell/logging/logger.h"
#include "ui/views/base_ui_controller.h"

namespace bw::Core {
class IAdvertisingController;
class IUserController;
}  // namespace bw::Core

namespace bw::UI {

class AdReviveWindow;
class ViewManager;

class AdReviveWindowService final : public Scoped, public Game::IReviveOffer {
 public:
  void Init(AdReviveWindow& window);

 private:
  void DieHandler();
  Task<> AdWatchHandler(Scope& panel);

  Inject<Core::IAdvertisingController> _advertisingController;
  Inject<Core::IUserController> _userController;
  Inject<ViewManager> _viewManager;
  Core::TypedLogger<AdReviveWindowService> _logger;
};

class AdReviveWindow final : public BaseUIController {
 public:
  Task<> Show() override;

  Ref<ui::Button> DieButton, WatchAdButton;
  Ref<ui::Label> ReviveNotifText;

 private:
  Inject<AdReviveWindowService> _windowService;
};

void BuildAdReviveWindow(AdReviveWindow& view, ui::Builder& ui);

}  // namespace bw::UI
