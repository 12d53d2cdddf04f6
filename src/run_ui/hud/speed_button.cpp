/*
 * Steps through the configured fight speeds and applies the chosen one to the run's time settings.
 * Speeds marked ForAd are skipped until a rewarded ad sets SpeedUpAdShown in the level state,
 * which both the cycle and the ad button consult. The choice is kept in TimeConfig, from which a
 * later Show takes it up again.
 */
#include "run_ui/hud/speed_button.h"

#include "battle/machine/battle_state_machine.h"
#include "engine/core/finally.h"
#include "run_ui/current_run.h"
#include "services/ads/advertising_controller.h"
#include "state/config/system_model.h"
#include "ui/kit/kit.h"

namespace bw::UI {

Task<> SpeedButton::Show() {
  // Comes first, because everything below reads the run through it.
  _coreBehaviour = CurrentRun();
  _speedMultipliers = _coreBehaviour->SystemModel().CoreModel->FightSpeedMultipliers;
  _parts.button->Clicked.Subscribe(*this, &SpeedButton::ChangeMultiplier);
  _parts.adButton->Clicked.Subscribe(*this, &SpeedButton::ShowAd);
  CheckAd();
  const auto remembered = _coreBehaviour->LevelData().TimeConfig.FightSpeedMultiplier;
  // Without a remembered speed the first in the list is taken, as _index starts at 0.
  SetMultiplier(remembered ? remembered : _speedMultipliers.at(_index));
  return BaseUIController::Show();
}

void SpeedButton::ChangeMultiplier() {
  std::vector<int> candidates;
  for (int i = 0; i < std::ssize(_speedMultipliers); ++i) {
    if (IsAdWatched() || !_speedMultipliers[i]->ForAd) candidates.push_back(i);
  }
  // With nothing to choose from, the speed stays as it is.
  if (candidates.empty()) return;
  auto next = std::ranges::find(candidates, _index);
  // Wraps round at the end, and also starts over when the current speed is no candidate. With
  // three speeds of which the last is ForAd, index 1 is followed by 0 before the ad, and by 2
  // after it.
  if (next == candidates.end() || ++next == candidates.end()) next = candidates.begin();
  SetMultiplier(_speedMultipliers.at(*next));
}

void SpeedButton::SetMultiplier(const Ptr<Game::FightSpeedMultiplier>& multiplier) {
  // ChangeMultiplier compares this with positions in the list, so each multiplier's Index has to
  // equal its place there.
  _index = multiplier->Index;
  _parts.text->SetText("x" + multiplier->Text);
  // During a pause the cached multiplier is replaced too, or it would still hold the speed chosen
  // before.
  if (_coreBehaviour->IsPause()) _coreBehaviour->CachedTimeMultiplier = multiplier->Multiplier;
  Game::TimeConfig& time = _coreBehaviour->LevelData().TimeConfig;
  time.SetTimeMultiplier(multiplier->Multiplier);
  time.FightSpeedMultiplier = multiplier;
  SendStata(multiplier->Text);
}

void SpeedButton::CheckAd() {
  const auto placement = _advertisingController->GetPlacementState<Core::SpeedUpPlacementState>();
  SetActive(_parts.adButton, !IsAdWatched() && _advertisingController->AdPlacementAvailable(placement));
}

Task<> SpeedButton::ShowAd() {
  _coreBehaviour->SetPause(true, true);
  // Ends the pause on every way out, an exception included. It holds its own reference to the run
  // and tests it, since the run may be gone by the time the ad is over.
  const Finally resume([run = _coreBehaviour] {
    if (run) run->SetPause(false, true);
  });
  try {
    const auto placement = _advertisingController->GetPlacementState<Core::SpeedUpPlacementState>();
    AdShown(co_await _advertisingController->Watch(placement));
  } catch (const std::exception&) {
    Log::Error("Can't show ad");
  }
}

void SpeedButton::AdShown(const Core::BaseAdResult& result) {
  // Being shown and being rewarded are separate: an ad that was shown without a reward takes the
  // button away but opens no speed.
  if (result.Shown) SetActive(_parts.adButton, false);
  if (!result.IsRewarded()) return;
  // Set before the speed is chosen, so that from here on ChangeMultiplier counts the ForAd speeds
  // among its candidates.
  _coreBehaviour->LevelData().LevelState.SpeedUpAdShown = true;
  // The first ForAd speed is applied at once, without a further tap.
  const auto unlocked = std::ranges::find_if(_speedMultipliers, [](const auto& speed) { return speed->ForAd; });
  if (unlocked != _speedMultipliers.end()) SetMultiplier(*unlocked);
  SendStata("ad_shown");
}

bool SpeedButton::IsAdWatched() const { return _coreBehaviour->LevelData().LevelState.SpeedUpAdShown; }

void SpeedButton::SendStata(const std::string& text) const {
  // Without a battle system there is nothing to report to, and the event is dropped.
  if (auto* battle = _coreBehaviour->GetSystem<Game::BaseBattleSystem>()) battle->SendStata("speed", text);
}

void BuildSpeedButton(SpeedButton& view, ui::Builder& ui) {
  const auto row = ui.Row({.gap = theme::SmallGap}).At(ui::BottomRight, {-24, 280});
  const auto ad = kit::IconButton(row, "icon_ad", kit::Purple).Named("SpeedAd").Width(140).Hidden();
  kit::Tag(ad, "SpeedAd_text", theme::Green).Around(ui::Top, {0, 16}).Scale(0.85f);
  // Built without a text: SetMultiplier writes the label when the button is shown.
  const auto button = kit::Button(row, {}, kit::Blue).Named("Speed").MinSize(0, 0).Size(230, 128);
  button.Image("hud_fast_forward").Size(60).GetNode().SetSiblingIndex(0);
  view.Bind({.text = button.Find("Label"), .button = button, .adButton = ad});
}

}  // namespace bw::UI
