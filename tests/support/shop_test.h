// A fixture for journeys through the shop and the offers: a player at home, with a wallet of the test's choosing.
#pragma once

#include "drive/home_steps.h"
#include "economy/offers/offers_controller.h"
#include "progression/equipment/equip_data.h"
#include "state/player/user_controller.h"
#include "support/journey_test.h"

namespace bw {

class ShopTest : public JourneyTest {
 protected:
  using Currency = Core::CurrencyData::Types;

  static constexpr int Hour = 3600;
  // By this island the shop has all its tabs; "island_2", "island_4" and the ads-free offer are on sale.
  static constexpr int FifthIsland = 4;

  // What is not named is 0, but for energy.
  void Begin(std::map<Currency, int64_t> wallet = {}, const std::function<void(Core::UserData&)>& change = {}) {
    drive::ReachHome(game, FifthIsland, [&](Core::UserData& user) {
      for (auto& [currency, balance] : user.UserCurrencyData->Currencies) {
        if (currency != Currency::Energy) balance.SetValue(wallet[currency]);
      }
      if (change) change(user);
    });
  }

  void Restart() {
    game.Restart();
    drive::SettleAtHome(game);
  }

  void OpenShop(const std::string& tab) {
    game.Tap("ShopTab");
    game.Tap("ShopWindow/" + tab + "Tab");
    game.Step();
  }

  void PayAndCollect(std::string_view button) {
    game.Tap(button);
    game.Tap("StoreSheet/Buy");
    Collect();
  }

  void Collect() {
    game.Until("RewardWindow");
    game.Wait(1.5);
    game.Tap("RewardWindow/Collect");
    game.UntilGone("RewardWindow");
    game.Wait(0.5);
  }

  static Core::UserData& User() { return Resolve<Core::IUserController>().User(); }
  static int64_t Balance(Currency currency) { return User().UserCurrencyData->GetValue(currency); }
  static size_t ItemCount() { return User().GameData->EquipsData->GetEquips().size(); }
  static Game::OffersController& Offers() { return Resolve<Game::OffersController>(); }
};

}  // namespace bw
