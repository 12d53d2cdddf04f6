// A journey that begins at home, with short ways to what the player owns.
#pragma once

#include "drive/home_steps.h"
#include "state/player/user_controller.h"
#include "state/wallet/user_currency_data.h"
#include "support/journey_test.h"
#include "ui/views/view_manager.h"

namespace bw {

class HomeTest : public JourneyTest {
 protected:
  explicit HomeTest(drive::Options options = {}) : JourneyTest(std::move(options)) {}

  using Currency = Core::CurrencyData::Types;

  // Looked up on each call rather than kept in a field, so that nothing here holds on to an object
  // from before a restart.
  static Core::UserData& User() { return Resolve<Core::IUserController>().User(); }
  static Core::UserCurrencyData& Wallet() { return *User().UserCurrencyData; }
  static UI::ViewManager& Views() { return Resolve<UI::ViewManager>(); }

  void Open(std::string_view name) { drive::OpenByTap(game, name); }

  // The window must have been up for 1.5 seconds before the tap, and the call returns only once it
  // is gone, so that the next tap does not land on it.
  void Collect(const std::string& window = "RewardWindow") {
    game.Until(window);
    game.Wait(1.5);
    game.Tap(window + "/Collect");
    game.UntilGone(window);
  }

  void RestartAtHome() {
    game.Restart();
    drive::SettleAtHome(game);
  }
};

}  // namespace bw
