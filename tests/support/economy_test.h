// A fixture with the real rules of the economy and of progression on a small configuration of its own. The save is a
// string, the clock a number, and windows and analytics are only written down.
#pragma once

#include <gmock/gmock.h>

#include <any>
#include <optional>

#include "economy/rewards/reward.h"
#include "progression/equipment/equip_data.h"
#include "services/analytics/action_event.h"
#include "state/config/system_model.h"
#include "state/player/user_data.h"
#include "support/engine_test.h"
#include "ui/views/view_ids.h"

namespace bw {

class EconomyTest : public EngineTest {
 protected:
  using Currency = Core::CurrencyData::Types;
  static constexpr int64_t Day = 86400;
  static constexpr int64_t Midnight = 20000 * Day;

  struct ShownWindow {
    UI::Window Id;
    std::any Argument;
  };

  EconomyTest();
  ~EconomyTest() override;

  // Starts the game anew from what was last saved.
  void Restart();
  // The same, after the save that leaving the game makes.
  void SaveAndRestart();

  Core::UserData& User() const;
  Core::UserGameData& Progress() const { return *User().GameData; }
  Core::UserCurrencyData& Wallet() const { return *User().UserCurrencyData; }
  int64_t Balance(Currency currency) const { return Wallet().GetValue(currency); }
  void Give(Currency currency, int64_t amount) const { Wallet().Add({currency, amount}); }
  Ptr<Game::EquipData> GiveItem(const std::string& id, Game::Rarity rarity = Game::Rarity::Common, int level = 1);
  // The content of a "rewards" list, as JSON.
  static Game::RewardModel Rewards(const std::string& elements);
  std::vector<Core::ActionEvent> Sent(std::string_view name, std::string_view action) const;
  void SetLocationCount(int count);

  Ptr<Core::SystemModel> config;
  int64_t now = Midnight + Day / 2;
  std::vector<std::string> saves;
  std::vector<ShownWindow> windows;
  std::vector<Core::ActionEvent> events;

 private:
  struct Surroundings;
  std::unique_ptr<Surroundings> _surroundings;
  std::optional<Container> _game;
};

}  // namespace bw
