/*
 * Keeps the hero's rank and power current on the top bar and builds the portrait beside them. Rank
 * and power have separate triggers, a change of level and a change of stats, and each handler asks
 * its controller for the present value instead of storing one.
 */
#include "home_ui/top_bar/hero_panels.h"

#include "abilities/characters/character_data.h"
#include "progression/stats/stats_controller.h"
#include "progression/upgrades/upgrades_controller.h"
#include "shell/util/numbers.h"
#include "state/player/user_controller.h"
#include "ui/kit/kit.h"

namespace bw::UI {

void MetaPowerPanel::PrepareLinks() {
  BaseUIController::PrepareLinks();
  _userController->User().CharacterData->StatsChanged.Subscribe(*this, &MetaPowerPanel::UpdatePower);
  _upgradesController->CurrentLevelChanged.Subscribe(*this, &MetaPowerPanel::TranslateTerms);
  // The events report only later changes, so both labels are filled once by hand.
  TranslateTerms();
  UpdatePower();
}

void MetaPowerPanel::TranslateTerms() { _parts.rankText->SetText(_upgradesController->GetCurrentRank()); }

void MetaPowerPanel::UpdatePower() {
  _parts.valueText->SetText(Core::DigitExtensions::FormatNumber(_statsController->GetPower()));
}

void BuildProfilePanel(MetaProfilePanel&, ui::Builder& ui) {
  ui.Image("home_portrait").Named("Portrait").Size(124).Around(ui::TopLeft, {76, -76});
}

void BuildPowerPanel(MetaPowerPanel& view, ui::Builder& ui) {
  // Of the plate's 108 units, the rank takes 46 at the top and the pill 58 at the bottom.
  const auto plate = ui.Box("Power").Size(196, 108).At(ui::TopLeft, {150, -22});
  const auto pill = plate.Image("kit_pill").Dock(ui::Bottom, 58, {18, 0, 10, 2});
  pill.Image("icon_power").Size(58).Around(ui::Left, {12, 0});
  view.Bind(
      {.rankText = plate.Label("", theme::SmallNumber.Sized(32).Aligned(ui::Left)).Named("Rank").Dock(ui::Top, 46),
       .valueText = pill.Label("", theme::Number.Sized(38).Colored(theme::Gold)).Fill({44, 4, 16, 4})});
}

}  // namespace bw::UI
