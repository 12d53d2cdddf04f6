// The gold earned in the run. It slides in when the amount changes, counts as the coins arrive, and slides out again.
#pragma once

#include "engine/core/inject.h"
#include "engine/particles/particle_system.h"
#include "engine/tween/tween.h"
#include "engine/ui/builder.h"
#include "ui/views/base_ui_controller.h"

namespace bw::UI {

class ISoundManager;
class ViewManager;

class CoreMoneyCounter final : public BaseUIController {
 public:
  struct Parts {
    Ref<ui::RectTransform> counter;
    Vec2 hiddenPoint;
    Ref<ui::Label> text;
    Ref<ParticleSystem> particleSystem;
    Ref<ParticleAttractor> attractor;
  };

  void Bind(Parts parts) { _parts = std::move(parts); }

  void UpdateMoney(int64_t oldMoney, int64_t newMoney, bool showAnim);
  void HideCounter(float delay);

 private:
  void PrepareLinks() override;
  void OnMoneyChanged(int64_t oldMoney, int64_t newMoney);
  void UpdateCounter(bool playSound);
  void Write(int64_t money);

  Inject<ISoundManager> _soundManager;
  Inject<ViewManager> _viewManager;
  Parts _parts;
  int64_t _oldMoney = 0, _newMoney = 0, _targetMoney = 0;
  Tween _count, _slide;
  Vec2 _initialPosition;
};

void BuildMoneyCounter(CoreMoneyCounter& view, ui::Builder& ui);

}  // namespace bw::UI
