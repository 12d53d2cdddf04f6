// The damage numbers that rise over one fighter.
#pragma once

#include "abilities/characters/damage_info.h"
#include "engine/tween/tween.h"
#include "run_ui/overlays/overlay_canvas.h"
#include "run_ui/overlays/text_queue.h"

namespace bw::ui {
class Label;
}

namespace bw::UI {

enum class DamageType { Normal, Crit, Rage };

// One number.
class EnemyDamage final : public Component {
 public:
  EnemyDamage(Ref<ui::Label> text, Ref<ui::CanvasGroup> group) : _text(std::move(text)), _group(std::move(group)) {}

  void Init(const Game::DamageInfo& hit, Color color, float fontSize);
  void PlayAppearAnimation();
  void Hide() { _group->Alpha = 0; }

 private:
  void OnCreate() override { _originalPosition = GetNode().LocalPosition(); }

  Ref<ui::Label> _text;
  Ref<ui::CanvasGroup> _group;
  Vec2 _originalPosition;
  Sequence _animation;
  bool _isRage = false;
};

// Uses its numbers in turn, whether or not they have finished.
class DamagePanel final : public TextQueue<Game::DamageInfo> {
 public:
  static constexpr float DelayBetweenTexts = 0.2f;

  DamagePanel() : TextQueue(DelayBetweenTexts) {}
  void Bind(std::vector<Ref<EnemyDamage>> items) { _damageItems = std::move(items); }
  void ShowText(Game::DamageInfo hit) { Enqueue(std::move(hit)); }

 private:
  void Present(const Game::DamageInfo& hit) override;

  std::vector<Ref<EnemyDamage>> _damageItems;
  size_t _damageIndex = 0;
};

class DamageCanvas final : public OverlayCanvas<DamagePanel> {
 public:
  DamageCanvas();
};

}  // namespace bw::UI
