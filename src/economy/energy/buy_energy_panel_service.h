// The logic of the panel that sells energy: for a rewarded ad, a few times a day, or for gems.
#pragma once

#include "economy/energy/energy_records.h"
#include "engine/async/task.h"
#include "engine/core/inject.h"
#include "engine/core/ref.h"

namespace bw::Core {
class IAdvertisingController;
class IConfigsController;
class IUserController;
}  // namespace bw::Core
namespace bw::UI {
class BuyEnergyPanel;
class IViewManager;
}  // namespace bw::UI

namespace bw::Game {

class EnergyController;

class BuyEnergyPanelService : public Scoped {
 public:
  void Init(UI::BuyEnergyPanel& panel);
  void Dispose() { _subscriptions.Clear(); }

 private:
  Task<> OnWatchAd();
  void OnBuyEnergyWithGems();
  void ShowAdChances();
  void ClosePanel();
  const EnergyModel& Model() const;

  Inject<Core::IUserController> _userController;
  Inject<Core::IConfigsController> _configsController;
  Inject<Core::IAdvertisingController> _ads;
  Inject<UI::IViewManager> _viewManager;
  Inject<EnergyController> _energyController;
  Ref<UI::BuyEnergyPanel> _panel;
  Scope _subscriptions{GetScope()};
};

}  // namespace bw::Game
