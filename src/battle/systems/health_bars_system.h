// Keeps a bar under every fighter's feet, in step with its health, shield, rage and buffs.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "abilities/characters/character_controller.h"
#include "run/scene/system.h"

namespace bw::UI {
class EnemyHealthBar;
class HealthBarCanvas;
}  // namespace bw::UI

namespace bw::Game {

struct ActiveBuff;

class HealthBarsSystem final : public ISystem {
 public:
  HealthBarsSystem(UI::HealthBarCanvas& healthBarCanvas, LevelData& levelData);
  void OnUpdate() override;
  void HideAllBars();
  // Clears the stage for a window that stands over the fighters' feet. Bars that a lost fight hid stay hidden.
  void KeepBarsAway(bool away);

 private:
  // A bar on loan to one character; its subscriptions to the character's stats end with it.
  struct Loan : Scoped {
    using Scoped::Scoped;
    Ref<UI::EnemyHealthBar> Bar;
  };

  void GiveBar(const Ptr<IBaseCharacterController>& character);
  void TakeBar(const Ptr<IBaseCharacterController>& character);
  UI::EnemyHealthBar* BarOf(const Ptr<IBaseCharacterController>& character) const;
  void SubscribeToBuff(const std::string& key, const Ptr<ActiveBuff>& buff);
  void UnsubscribeFromBuff(const std::string& key, const Ptr<ActiveBuff>& buff);

  UI::HealthBarCanvas& _healthBarCanvas;
  LevelData& _levelData;
  bool _rageIsOpen;
  bool _allHidden = false, _keptAway = false;
  OrderedMap<Ptr<IBaseCharacterController>, Ptr<Loan>> _charactersBars;
  // To each buff's remaining rounds, by the buff's key.
  std::map<std::string, Subscription> _subscriptions;
};

}  // namespace bw::Game
