/*
 * Drives a few independent widgets. The progress bar, the lock and the fading text hand their
 * motion to tweens, while the filter by screen shape acts once, on creation. The slot machine runs
 * a coroutine that redraws random results and ends on the stored one.
 */
#include "run_ui/widgets/small_widgets.h"

#include "engine/async/wait.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/ui/tweens.h"
#include "ui/views/view_manager.h"

namespace bw::UI {
namespace {

constexpr float TextFadeSeconds = 0.3f;

// A vector shorter than about 0.00001 counts as not given.
bool IsSet(Vec2 vector) { return Dot(vector, vector) >= 1e-10f; }

const std::string& AnyOf(const std::vector<std::string>& names) {
  // `at` throws on an empty list, so a spin needs at least one symbol and one caption.
  return names.at(Random::Cosmetic().Int(0, static_cast<int>(names.size())));
}

std::string IfAmong(const std::vector<std::string>& names, const std::string& name) {
  return std::ranges::count(names, name) > 0 ? name : "";
}

}  // namespace

void BaseProgressBar::SetValueAnimation(float value, float time) { tween::Fill(*_slider, value, time); }

Sequence LockComponent::OpenAnimation() {
  constexpr int Swings = 9;
  // Nine swings of 0.1 and a burst of 0.15 make 1.05 seconds, which at 1.5 times the pace take
  // 0.7.
  constexpr float SwingDegrees = 15, SwingSeconds = 0.1f, BurstScale = 1.4f, BurstSeconds = 0.15f, Pace = 1.5f;
  Sequence sequence(*this);
  sequence.SetTimeScale(Pace);
  for (int i = 0; i < Swings; ++i) {
    sequence.Append(tween::Rotate(*this, i % 2 == 0 ? SwingDegrees : -SwingDegrees, SwingSeconds));
  }
  return sequence.Append(tween::Fade(*_lock, 0, BurstSeconds)).Join(tween::Scale(*this, BurstScale, BurstSeconds));
}

void RatioViewFilter::OnCreate() {
  try {
    const float ratio = _viewManager->SafeAreaAspect();
    // Every entry in range is applied, not just the first. An exception ends the loop and is
    // logged, so the entries after it are left out.
    for (const RatioViewFilterData& data : _filterDatas) {
      if (IsElemRatioInRange(data, ratio)) Apply(data);
    }
  } catch (const std::exception& error) {
    Log::Error(std::string("Ошибка в RatioViewFilter: ") + error.what());
  }
}

void RatioViewFilter::Apply(const RatioViewFilterData& data) const {
  if (!data.Element) {
    return Log::Error("RatioViewFilter: Поставьте поле Element в " + GetNode().Name() + " или уберите компонент!");
  }
  ui::RectTransform& element = *data.Element;
  if (IsSet(data.Scale)) element.GetNode().SetLocalScale(data.Scale);
  // Added to the present position, so two matching entries for one element add up.
  if (IsSet(data.AnchorOffset)) element.SetAnchoredPosition(element.AnchoredPosition() + data.AnchorOffset);
  if (!IsSet(data.Scale) && !IsSet(data.AnchorOffset)) element.GetNode().SetActive(false);
}

void HCText::MakeShowAnimation(Sequence& sequence) {
  sequence.Insert(0, tween::Fade(*CanvasGroup(), 1, TextFadeSeconds).From(0));
  BaseUIController::MakeShowAnimation(sequence);
}

void HCText::MakeHideAnimation(Sequence& sequence) {
  sequence.Insert(0, tween::Fade(*CanvasGroup(), 0, TextFadeSeconds).From(1));
  BaseUIController::MakeHideAnimation(sequence);
}

void SlotMachine::StartSpin(Results results) {
  // Stored before the check, since a running spin reads `_results` only at its end.
  _results = std::move(results);
  if (!IsSpinning()) _spin = Spin();
}

Task<> SlotMachine::Spin() {
  for (const auto& reel : _parts.slotImages) reel->Tint = White;
  // With the defaults this makes about 2 / 0.1 = 20 flickers. `spinSpeed` must be above zero for
  // `elapsed` to reach the end.
  for (float elapsed = 0; elapsed < _parts.spinDuration; elapsed += _parts.spinSpeed) {
    ShowResults({AnyOf(_parts.symbols), AnyOf(_parts.strings), AnyOf(_parts.symbols), AnyOf(_parts.symbols)});
    co_await Delay(_parts.spinSpeed);
  }
  ShowResults(_results);
}

void SlotMachine::ShowResults(const Results& results) {
  const auto& [first, caption, second, third] = results;
  _parts.slotImages[0]->SetSprite(IfAmong(_parts.symbols, first));
  _parts.slotImages[1]->SetSprite(IfAmong(_parts.symbols, second));
  _parts.slotImages[2]->SetSprite(IfAmong(_parts.symbols, third));
  _parts.text->SetText(IfAmong(_parts.strings, caption));
}

}  // namespace bw::UI
