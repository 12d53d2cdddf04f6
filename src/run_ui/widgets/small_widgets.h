// Small components that a template may put on a screen. No rule of the game calls them.
#pragma once

#include "engine/core/inject.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "ui/views/base_ui_controller.h"

namespace bw::UI {

class ViewManager;

class BaseProgressBar final : public Component {
 public:
  explicit BaseProgressBar(ui::Slider& slider) : _slider(slider) {}

  void SetValue(float value) { _slider->SetValue(value); }
  void SetValueAnimation(float value, float time);

 private:
  Ref<ui::Slider> _slider;
};

// A padlock that rattles and bursts open.
class LockComponent final : public Component {
 public:
  explicit LockComponent(ui::Image& lock) : _lock(lock) {}

  void SetState(bool open) { _lock->Tint = open ? Transparent : White; }
  Sequence OpenAnimation();

 private:
  Ref<ui::Image> _lock;
};

// Adapts elements to the shape of the screen, once, as its view is created.
class RatioViewFilter final : public Component {
 public:
  // On a safe area whose width over height lies in the range, the element is scaled and moved; given neither a scale
  // nor an offset, it is removed.
  struct RatioViewFilterData {
    Ref<ui::RectTransform> Element;
    float MinRemoveRatio = 0.1f, MaxRemoveRatio = 5;
    Vec2 Scale, AnchorOffset;
  };

  explicit RatioViewFilter(std::vector<RatioViewFilterData> filterDatas) : _filterDatas(std::move(filterDatas)) {}

  static bool IsElemRatioInRange(const RatioViewFilterData& data, float screenRatio) {
    return data.MinRemoveRatio <= screenRatio && screenRatio <= data.MaxRemoveRatio;
  }

 private:
  void OnCreate() override;
  void Apply(const RatioViewFilterData& data) const;

  Inject<ViewManager> _viewManager;
  std::vector<RatioViewFilterData> _filterDatas;
};

// A line of text that fades in and out.
class HCText final : public BaseUIController {
 public:
  explicit HCText(ui::Label& text) : _text(text) {}

  void SetText(std::string text) { _text->SetText(std::move(text)); }

 private:
  void MakeShowAnimation(Sequence& sequence) override;
  void MakeHideAnimation(Sequence& sequence) override;

  Ref<ui::Label> _text;
};

// Three reels and a caption, which flicker for a while and then show a given result.
class SlotMachine final : public Component {
 public:
  struct Parts {
    std::array<Ref<ui::Image>, 3> slotImages;
    Ref<ui::Label> text;
    std::vector<std::string> strings;  // The captions.
    std::vector<std::string> symbols;  // The names of sprites.
    float spinDuration = 2, spinSpeed = 0.1f;
  };
  // The first reel, the caption, the second reel and the third. One that the machine does not have shows as nothing.
  using Results = std::array<std::string, 4>;

  explicit SlotMachine(Parts parts) : _parts(std::move(parts)) {}

  // During a spin, this only replaces its result.
  void StartSpin(Results results);
  bool IsSpinning() const { return !_spin.Done(); }

 private:
  Task<> Spin();
  void ShowResults(const Results& results);

  Parts _parts;
  Results _results;
  Task<> _spin;
};

}  // namespace bw::UI
