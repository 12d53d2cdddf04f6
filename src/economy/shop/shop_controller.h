// Knows when the daily free chest is due, and lights the Shop tab while there is something to take.
#pragma once

#include <cstdint>

#include "engine/core/container.h"
#include "home_ui/tabs/notifiable_controller.h"
#include "shell/startup/base_controller.h"

namespace bw::Core {
class IAdvertisingController;
class IConfigsController;
class IServerController;
class IUserController;
}  // namespace bw::Core

namespace bw::Game {

class ShopController final : public Core::BaseController, public UI::INotifiableController {
 public:
  void OnInit() override;

  // It is free again at the daily refresh, or a whole day after it was taken, whichever comes first.
  bool CalculateFreeCommonChest() const;
  std::int64_t SecondsToRefresh() const;
  // Does not save.
  void MarkFreeCommonChestClaimed();

  UI::MetaTabs Tab() const override { return UI::MetaTabs::Shop; }
  bool NeedShowNotification() const override;
  void RaiseNotificationStatusChanged() const;

 private:
  // Both in server local seconds. Today's refresh may still be to come.
  std::int64_t Now() const;
  std::int64_t TodaysRefresh() const;

  Inject<Core::IUserController> _userController;
  Inject<Core::IAdvertisingController> _ads;
  Inject<Core::IServerController> _serverController;
  Inject<Core::IConfigsController> _configsController;
};

}  // namespace bw::Game
