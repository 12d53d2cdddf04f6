// The currencies in the home screen's top bar. Each counts along with the wallet, and a tap leads to more of it.
#pragma once

#include "engine/core/inject.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/builder.h"
#include "engine/ui/button.h"
#include "state/wallet/user_currency_data.h"
#include "ui/views/base_ui_controller.h"

namespace bw::Core {
class IConfigsController;
class IUserController;
}  // namespace bw::Core

namespace bw::Game {
class EnergyController;
}

namespace bw::UI {

class ViewManager;

// Gold, and the base of the others.
class MetaValuePanel : public BaseUIController {
 public:
  using Currency = Core::CurrencyData::Types;

  struct Parts {
    Ref<ui::Label> valueText;
    Ref<ui::Button> button;
    Ref<ParticleSystem> particles;
  };

  void Bind(Parts parts) { _parts = std::move(parts); }
  virtual Currency CurrencyType() const { return Currency::Hard; }

 protected:
  void PrepareLinks() override;
  virtual void SetValue(int64_t value);
  virtual void OnPanelClick();
  Core::UserCurrencyData& Wallet() const;

  Inject<ViewManager> _viewManager;
  Parts _parts;

 private:
  void MoneyAmountChanged(int64_t oldValue, int64_t newValue, Game::RewardSource source);

  Inject<Core::IUserController> _userController;
};

class MetaGemsPanel final : public MetaValuePanel {
 public:
  Currency CurrencyType() const override { return Currency::Gems; }
};

// What the shop does not sell: a tap tells where it is found.
template <Core::CurrencyData::Types Material>
class MetaMaterialPanel final : public MetaValuePanel {
 public:
  Currency CurrencyType() const override { return Material; }

 private:
  void OnPanelClick() override { Wallet().InvokeNeedResourcesWindow(Material); }
};

using MetaRunesPanel = MetaMaterialPanel<Core::CurrencyData::Types::Runes>;
using MetaScrollsPanel = MetaMaterialPanel<Core::CurrencyData::Types::Scrolls>;

// Also shows the maximum, and the time to the next unit.
class MetaEnergyPanel final : public MetaValuePanel {
 public:
  void BindCooldown(Ref<ui::Label> text) { _cooldownText = std::move(text); }
  Currency CurrencyType() const override { return Currency::Energy; }

 private:
  void PrepareLinks() override;
  void SetValue(int64_t value) override;
  void OnPanelClick() override;
  void ChangeCooldownText(int seconds);

  Inject<Core::IConfigsController> _configsController;
  Inject<Game::EnergyController> _energyController;
  Ref<ui::Label> _cooldownText;
};

void BuildCurrencyPill(MetaValuePanel& view, ui::Builder& ui);
void BuildEnergyPanel(MetaEnergyPanel& view, ui::Builder& ui);

template <class Panel>
void BuildCurrencyPanel(Panel& view, ui::Builder& ui) {
  BuildCurrencyPill(view, ui);
}

}  // namespace bw::UI
