/*
 * Runs three independent pieces of a loading screen. The bar's two setters refuse any value that
 * would take it back, move the slider, and end in `UpdateProgress`, which stores the share and
 * writes the text. A hint routine runs beside them from enabling until disabling. The dots and the
 * background scale work on their own nodes and share no state with the bar.
 */
#include "ui/loader/loader_widgets.h"

#include "engine/async/wait.h"
#include "engine/platform/screen.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/tweens.h"
#include "state/locale/locale_controller.h"

namespace bw::UI {
namespace {

constexpr const char* HintTermPrefix = "Preloader_text_";
constexpr int HintLimit = 100;
constexpr float SecondsPerHint = 5;
constexpr float SmallestStep = 0.01f, GlideSeconds = 0.2f;

constexpr size_t MostDots = 3;
constexpr float SecondsPerDot = 0.2f;

constexpr float DesignAspect = 0.45f;

}  // namespace

void ProgressBar::OnEnable() {
  std::vector<std::string> hints;
  // Hints are numbered from 1 without gaps: the first missing term ends the search, so one that
  // follows a gap is not found.
  for (int number = 1; number < HintLimit; ++number) {
    auto hint = _localeController->TryGetTranslation(HintTermPrefix + std::to_string(number));
    if (!hint) break;
    hints.push_back(std::move(*hint));
  }
  // Without hints no routine starts, as there would be nothing to pick from.
  if (!hints.empty()) _hintRoutine = ShowHints(Core::RandomList(std::move(hints)));
}

Task<> ProgressBar::ShowHints(Core::RandomList<std::string> hints) {
  while (true) {
    _parts.randomText->SetText(hints.GetRandomElement());
    co_await Delay(SecondsPerHint);
  }
}

void ProgressBar::ResetProgress() {
  // Set directly, since both setters refuse a value below the current one.
  _progressValue = 0;
  _parts.slider->SetValue(0);
  SetActive(_parts.loaderText, true);
  SetActive(_parts.sizeLoaderText, false);
}

void ProgressBar::SetSize(float) {
  SetActive(_parts.loaderText, false);
  SetActive(_parts.sizeLoaderText, true);
}

void ProgressBar::SetAccuratePercent(float percent) {
  if (_progressValue > Clamp01(percent)) return;
  _parts.slider->SetValue(percent);
  UpdateProgress(percent);
}

void ProgressBar::SetSmoothPercent(float percent) {
  const bool isAtEnd = std::abs(percent - 1) <= SmallestStep;
  // From 0.50, a call with 0.505 is dropped and one with 0.52 glides. Values within 0.01 of the
  // end are exempt, so that 0.995 can still go on to 1.
  if ((percent - _progressValue <= SmallestStep && !isAtEnd) || Clamp01(percent) < _progressValue) return;
  // The old glide must stop first, or two would drive one slider. The text takes the new value at
  // once, ahead of the slider.
  _glide.Kill();
  _glide = tween::Fill(*_parts.slider, Clamp01(percent), GlideSeconds);
  UpdateProgress(percent);
}

void ProgressBar::UpdateProgress(float percent) {
  _progressValue = percent;
  _parts.loaderText->SetText(Format("{0}%", percent * 100));
}

void DotsAnimations::OnUpdate() {
  if (Time::Now() < _currentUpdateTime) return;
  auto& label = GetNode().Get<ui::Label>();
  // A text other than the last one written here came from elsewhere, such as a new translation,
  // and becomes the base. Without this test dots would pile up on dots.
  if (label.Text() != _shown) _baseText = label.Text();
  // The dots still to come are there but clear, so that centred text stands still.
  _shown = Format("{0}{1}<color=#00000000>{2}</color>", _baseText, std::string(_currentDotsCount, '.'),
                  std::string(MostDots - _currentDotsCount, '.'));
  label.SetText(_shown);
  _currentUpdateTime = Time::Now() + SecondsPerDot;
  // Runs 0, 1, 2, 3 and back to 0, so the unsigned subtraction above cannot wrap.
  _currentDotsCount = (_currentDotsCount + 1) % (MostDots + 1);
}

void LoaderBackgroundScaler::OnStart() {
  const float aspect = Screen::Size().x / Screen::Size().y;
  // The ratios are reciprocals, so the larger is at least 1: an aspect of 0.5625 gives 1.25, and
  // so does 0.36.
  GetNode().SetLocalScale(std::max(aspect / DesignAspect, DesignAspect / aspect));
}

}  // namespace bw::UI
