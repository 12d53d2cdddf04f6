/*
 * Fills the energy panel from the configuration and handles its buttons. Both ways to get energy
 * run alike: the ad or the wallet has to agree first, then the energy controller grants the amount
 * and the panel is hidden. Init must run before anything else, since it sets the panel that the
 * other methods use.
 */
#include "economy/energy/buy_energy_panel_service.h"

#include "economy/energy/energy_controller.h"
#include "home_ui/energy/buy_energy_panel.h"
#include "services/ads/advertising_controller.h"
#include "state/config/configs_controller.h"
#include "state/config/system_model.h"
#include "state/locale/localization.h"
#include "state/player/user_controller.h"
#include "ui/views/view_manager.h"

namespace bw::Game {

void BuyEnergyPanelService::Init(UI::BuyEnergyPanel& panel) {
  _panel = panel;
  panel.AdEnergyValue->SetText(Format("x{0}", Model().EnergyAdReward));
  panel.GemEnergyValue->SetText(Format("x{0}", Model().EnergyGemReward));
  panel.GemEnergyPrice->SetText(ToText(Model().EnergyGemPrice));
  ShowAdChances();

  // Drops the handlers of an earlier Init; with the same panel opened twice, one click would
  // otherwise buy twice.
  _subscriptions.Clear();
  panel.WatchAd->Clicked.Subscribe(_subscriptions, [this] { OnWatchAd(); });
  panel.BuyWithGems->Clicked.Subscribe(_subscriptions, [this] { OnBuyEnergyWithGems(); });
  panel.CloseButton->Clicked.Subscribe(_subscriptions, [this] { ClosePanel(); });
}

// A watched ad is paid for even when the panel has gone by then.
Task<> BuyEnergyPanelService::OnWatchAd() {
  Core::BaseAdResult result;
  try {
    result = co_await _ads->Watch(_ads->GetPlacementState<Core::FreeEnergyAdState>());
  } catch (const std::exception&) {
    // The result keeps its default value here and still has to pass the check below.
    Log::Error("Cant show AD");
  }
  if (!result.IsRewarded()) co_return;

  _energyController->AddEnergyWithRewardWindow(Model().EnergyAdReward);
  // The panel may have gone during the wait, and ShowAdChances uses it without asking.
  if (_panel) ShowAdChances();
  ClosePanel();
}

void BuyEnergyPanelService::OnBuyEnergyWithGems() {
  const Core::CurrencyData price(Core::CurrencyData::Types::Gems, Model().EnergyGemPrice);
  auto& wallet = *_userController->User().UserCurrencyData;
  // A refused payment grants nothing and leaves the panel open.
  if (!wallet.SpendMoney(price, "Energy_buy", 0, RewardSource::ENERGY_SHOP, true)) return;

  _energyController->AddEnergyWithRewardWindow(Model().EnergyGemReward);
  ClosePanel();
}

void BuyEnergyPanelService::ShowAdChances() {
  const auto placement = _ads->GetPlacementState<Core::FreeEnergyAdState>();
  _panel->SetLocked(!_ads->AdPlacementAvailable(placement));
  // Without a placement the count shown is 0.
  _panel->AdCountLeft->SetText(Localize("ChancesLeftToday_count", placement ? placement->DayWatchedLeft() : 0));
}

void BuyEnergyPanelService::ClosePanel() { _viewManager->Hide(UI::UiPanel::MetaBuyEnergyPanel); }

const EnergyModel& BuyEnergyPanelService::Model() const { return *_configsController->SystemModel().EnergyModel; }

}  // namespace bw::Game
