/*
 * Turns touches on a stat card into purchase requests and animates the result. A press raises
 * Clicked at once, and OnUpdate raises it again while the finger stays down. The card buys nothing
 * itself: its owner answers with a new Setup or with StopRepeating. The frame is separate: it is
 * told the old value and the gain and plays them as one sequence.
 */
#include "home_ui/upgrades/upgrade_card.h"

#include "engine/async/loop.h"
#include "engine/ui/tweens.h"
#include "home_ui/hero/stat_look.h"
#include "shell/util/display_names.h"
#include "shell/util/numbers.h"
#include "tutorial/tutorial_controller.h"
#include "ui/kit/kit.h"
#include "ui/sound/audio_clip_type.h"
#include "ui/sound/sound_manager_interface.h"

namespace bw::UI {

using Core::DigitExtensions::FormatNumber;

void UpgradeCard::Setup(const Offer& offer) {
  _parts.bonusText->SetText("+" + Core::StatsHelper::StatText(Stat, offer.currentValue));
  _parts.levelText->SetText(offer.level);
  _parts.priceText->SetText(FormatNumber(offer.price));
  _parts.priceText->Tint = offer.enoughMoney ? White : theme::Coral;
  _parts.normalState->Grey = !offer.enoughMoney;
  SetActive(_parts.normalState, !offer.isMax);
  SetActive(_parts.maxState, offer.isMax);
  _parts.button->Interactable(!offer.isMax && offer.enoughMoney);
}

void UpgradeCard::OnPointerDown(const ui::PointerEvent&) {
  // Set before Click, because a listener may call StopRepeating during it, and that must win.
  _isHolding = true;
  _untilRepeat = HoldDelay;
  Click();
}

void UpgradeCard::OnUpdate() {
  if (!_isHolding) return;
  if (Game::TutorialController::IsTutorialActive()) {
    _parts.button->PlayPointerUpAnimProgrammatically(true);
    return StopRepeating();
  }
  _untilRepeat -= Time::Delta();
  if (_untilRepeat > 0) return;
  // Set afresh, without carrying the overshoot, so a frame gives one click at most: frames of 1/30
  // s give 15 clicks a second, not 20.
  _untilRepeat = UpgradeInterval;
  Click();
}

void UpgradeCard::Click() {
  Clicked(Stat);
  _soundManager->Play(AudioClipType::Sound_Button_02);
}

void UpgradeFrame::Show(Game::StatName stat, float value, float gain) {
  constexpr float FadeSeconds = 0.1f, CountSeconds = 0.8f, LeaveAt = 1.2f;
  // It counts between the two values as they read, so that the one it starts from and the gain add up to the one it
  // ends on; in plain digits, however large.
  const float from = Core::StatsHelper::Shown(value), by = Core::StatsHelper::ShownGain(value, value + gain);
  const auto digits = [](float stat) { return std::to_string(RoundToLong(stat)); };
  // From 100 with a gain of 20, halfway reads 110 with 10 left, and the end reads 120 with 0.
  const auto count = [this, from, by, digits](float done) {
    _parts.statValue->SetText(digits(from + by * done));
    _parts.statNewValue->SetText(digits(by * (1 - done)));
  };
  _statSeq.Kill();
  _parts.statImage->SetSprite(StatIconOf(stat));
  // A sequence killed during its pop could leave the label scaled.
  _parts.statValue->GetNode().SetLocalScale(1);
  count(0);
  GetNode().SetAsLastSibling();

  _statSeq = Sequence(*this);
  // Fades in over 0.1 s, counts until 0.9 s, pops, and starts to fade out 1.2 s after the start.
  _statSeq.Append(tween::Fade(*_parts.canvasGroup, 1, FadeSeconds).From(0))
      .Append(tween::Progress(*this, CountSeconds, count))
      .Append(Pop(_parts.statValue))
      .Insert(LeaveAt, tween::Fade(*_parts.canvasGroup, 0, FadeSeconds));
}

}  // namespace bw::UI
