/*
 * Runs the currency counters of the top bar and lays them out. On linking, a panel writes its
 * balance at once and then follows the wallet's change event, keeping only the changes of its own
 * currency. Those roll the number through the virtual SetValue, which lets energy add its maximum.
 * The Build functions have to bind the parts before PrepareLinks runs, because it writes to them
 * straight away.
 */
#include "home_ui/top_bar/currency_panels.h"

#include "economy/energy/energy_controller.h"
#include "economy/energy/energy_records.h"
#include "home_ui/tabs/meta_bottom_panel.h"
#include "shell/util/numbers.h"
#include "state/config/configs_controller.h"
#include "state/player/user_controller.h"
#include "ui/kit/kit.h"
#include "ui/rewards/reward_tile.h"
#include "ui/views/view_manager.h"

namespace bw::UI {
namespace {

using Core::DigitExtensions::FormatNumber;
using Currency = MetaValuePanel::Currency;

constexpr float CountSeconds = 0.5f;

// The bar has three places, counted from the right. Currencies that share one are never shown together.
constexpr float PillWidth = 220, PillPitch = 236;
// Place 0 puts a pill's centre at -20 - 110 = -130, place 1 at -366 and place 2 at -602, which
// leaves 16 units between neighbours. BuildCurrencyPill looks places up with at(), which throws
// for a currency without an entry here.
const std::map<Currency, float> Places{
    {Currency::Energy, 0}, {Currency::Gems, 1}, {Currency::Hard, 2}, {Currency::Scrolls, 0}, {Currency::Runes, 1},
};

}  // namespace

void MetaValuePanel::PrepareLinks() {
  BaseUIController::PrepareLinks();
  Wallet().MoneyAmountChanged.Subscribe(
      *this, [this](Currency type, int64_t oldValue, int64_t newValue, const std::string&, Game::RewardSource source,
                    const std::string&) {
        if (type == CurrencyType()) MoneyAmountChanged(oldValue, newValue, source);
      });
  // The event tells only of later changes, so the first value is written here, without a count or
  // a burst.
  SetValue(Wallet().GetValue(CurrencyType()));
  _parts.button->Clicked.Subscribe(*this, &MetaValuePanel::OnPanelClick);
}

// Counts may overlap. They are all as long, so the latest has the last word.
void MetaValuePanel::MoneyAmountChanged(int64_t oldValue, int64_t newValue, Game::RewardSource source) {
  // A burst marks a gain: 50 to 80 plays it, 80 to 50 does not, nor does a rise that comes from
  // ENERGY_RESTORE.
  if (newValue > oldValue && source != Game::RewardSource::ENERGY_RESTORE) _parts.particles->Play();
  tween::Count(*this, oldValue, newValue, CountSeconds, [this](int64_t value) { SetValue(value); });
}

void MetaValuePanel::SetValue(int64_t value) { _parts.valueText->SetText(FormatNumber(value)); }

// Serves gold and gems; energy, runes and scrolls override it. The bottom panel must already
// exist.
void MetaValuePanel::OnPanelClick() {
  const auto tabBar = _viewManager->Get<MetaBottomPanelController>(UiPanel::MetaBottomPanel);
  tabBar->ChangeTab(MetaTabs::Shop);
  tabBar->SnapShopTo(CurrencyType());
}

Core::UserCurrencyData& MetaValuePanel::Wallet() const { return *_userController->User().UserCurrencyData; }

void MetaEnergyPanel::PrepareLinks() {
  MetaValuePanel::PrepareLinks();
  _energyController->SecondsToNextRegen().Subscribe(*this, &MetaEnergyPanel::ChangeCooldownText);
}

void MetaEnergyPanel::SetValue(int64_t value) {
  const auto maximum = _configsController->SystemModel().EnergyModel->EnergyMaximum;
  _parts.valueText->SetText(
      Core::DigitExtensions::OfMaximum(static_cast<float>(value), static_cast<float>(maximum)).Text("/"));
}

void MetaEnergyPanel::OnPanelClick() { _viewManager->Show(UiPanel::MetaBuyEnergyPanel); }

void MetaEnergyPanel::ChangeCooldownText(int seconds) {
  SetActive(_cooldownText, seconds > 0);
  // Minutes are not split into hours: 125 seconds read 02:05, and 3900 read 65:00.
  _cooldownText->SetText(Format("{0:00}:{1:00}", seconds / 60, seconds % 60));
}

void BuildCurrencyPill(MetaValuePanel& view, ui::Builder& ui) {
  const auto pill = kit::Pill(ui, CurrencyIcon(view.CurrencyType())).Width(PillWidth);
  pill.Around(ui::TopRight, {-20 - PillWidth / 2 - Places.at(view.CurrencyType()) * PillPitch, -76});
  kit::Pressable(pill).GetRect().TouchMargin = theme::SmallGap;
  pill.Find("Back").Fill({26, 16, 0, 16});
  pill.Find("Amount").Fill({80, 18, 16, 16}).Get<ui::Label>().SetFontSize(40);
  const auto icon = pill.Find("Icon").Size(76).Around(ui::Left, {38, 0});
  icon.Image("kit_knob_green").Size(40).Around(ui::BottomRight, {-14, 10}).Image("icon_plus").Size(22);
  view.Bind({.valueText = pill.Find("Amount"),
             .button = pill,
             .particles = icon.Box("Sparkle").Add<ParticleSystem>("sparkle_burst")});
}

void BuildEnergyPanel(MetaEnergyPanel& view, ui::Builder& ui) {
  BuildCurrencyPill(view, ui);
  // Looks up the pill that the call above has just made, so the two cannot change places.
  view.BindCooldown(ui.Find("Pill")
                        .Label("", theme::SmallNumber.Sized(32))
                        .Named("Cooldown")
                        .Size(140, 40)
                        .Around(ui::Bottom, {30, -2}));
}

}  // namespace bw::UI
