// Reports every wallet change to analytics and keeps a one-line text of all balances for its events.
#pragma once

#include "engine/core/inject.h"
#include "shell/startup/base_controller.h"

namespace bw::Core {
class IUserController;
class StatisticActionsController;
}  // namespace bw::Core

namespace bw::Game {

class BalanceController : public Core::BaseController {
 public:
  void OnInit() override;

 private:
  void UpdateCurrencyString();

  Inject<Core::IUserController> _userController;
  Inject<Core::StatisticActionsController> _statistics;
};

}  // namespace bw::Game
