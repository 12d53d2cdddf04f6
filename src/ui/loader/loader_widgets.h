// The small moving parts of the loading screens.
#pragma once

#include <string>

#include "engine/core/inject.h"
#include "engine/tween/tween.h"
#include "shell/util/random_choice.h"

namespace bw::Core {
class LocaleController;
}
namespace bw::ui {
class Label;
class Slider;
}  // namespace bw::ui

namespace bw::UI {

// A bar that never moves backwards, over a hint that changes every few seconds.
class ProgressBar final : public Component {
 public:
  struct Parts {
    Ref<ui::Slider> slider;
    // The percentage, and what stands in its place during a download.
    Ref<ui::Label> loaderText, sizeLoaderText;
    Ref<ui::Label> randomText;
  };
  void Bind(Parts parts) { _parts = std::move(parts); }

  float CurrentProgress() const { return _progressValue; }
  void ResetProgress();
  void SetSize(float size);
  // Both take a share of 1. The smooth one glides there, and skips steps too small to see.
  void SetAccuratePercent(float percent);
  void SetSmoothPercent(float percent);
  void UpdateProgress(float percent);

 private:
  void OnEnable() override;
  void OnDisable() override { _hintRoutine.Cancel(); }
  Task<> ShowHints(Core::RandomList<std::string> hints);

  Inject<Core::LocaleController> _localeController;
  Parts _parts;
  float _progressValue = 0;
  Tween _glide;
  Task<> _hintRoutine;
};

// Counts up to three dots behind the text of the label on its node.
class DotsAnimations final : public Component {
 private:
  void OnUpdate() override;

  std::string _baseText, _shown;
  size_t _currentDotsCount = 0;
  double _currentUpdateTime = 0;
};

// Enlarges a background drawn for a 9:20 screen so that it covers one of any shape.
class LoaderBackgroundScaler final : public Component {
 private:
  void OnStart() override;
};

}  // namespace bw::UI
