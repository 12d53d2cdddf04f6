// The damage numbers that rise over one fighter.
#pragma once

#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "abilities/characters/damage_info.h"
#include "engine/tween/tween.h"
#include "run_ui/overlays/overlay_canvas.h"
#include "run_ui/overlays/text_queue.h"

namespace bw::ui {
class Label;
}

namespace bw::UI {

enum class DamageType { Normal, Crit, Rage };

// One number. It rises from where it is put and fades as it goes.
class EnemyDamage final : public Component {
 public:
  EnemyDamage(Ref<ui::Label> text, Ref<ui::CanvasGroup> group) : _text(std::move(text)), _group(std::move(group)) {}

  void Init(const Game::DamageInfo& hit, Color color, float fontSize);
  void PlayAppearAnimation(Vec2 from);
  void Hide() { _group->Alpha = 0; }
  // Moves it and the place it rises from, as it goes on rising.
  void Shift(Vec2 by);
  // Gone before its time, to make room.
  void Leave();

  Vec2 OriginalPosition() const { return _originalPosition; }
  // Where it rose from when last shown.
  Vec2 From() const { return _from; }
  // Seconds since it was last shown, and for how long it is seen.
  float Age() const;
  float Life() const;
  // Its letters in the panel, at that age, had it risen from `from`.
  Rect AreaAt(float age, Vec2 from) const;
  // Its letters in the space of `space` while it is seen; none once it has faded.
  std::optional<Rect> AreaIn(const Node& space) const;

 private:
  void OnCreate() override { _originalPosition = _from = GetNode().LocalPosition(); }
  float Linger() const { return _isRage ? 2 : 1; }
  void Place();

  Ref<ui::Label> _text;
  Ref<ui::CanvasGroup> _group;
  Vec2 _originalPosition, _from;
  float _risen = 0;
  // Around its own position.
  Rect _letters;
  double _shownAt = -std::numeric_limits<double>::infinity();
  Sequence _animation;
  bool _isRage = false;
};

// Uses its numbers in turn, whether or not they have finished, and puts each where it meets none of those still seen.
class DamagePanel final : public TextQueue<Game::DamageInfo> {
 public:
  static constexpr float DelayBetweenTexts = 0.2f;

  DamagePanel() : TextQueue(DelayBetweenTexts) {}
  void Bind(std::vector<Ref<EnemyDamage>> items) { _damageItems = std::move(items); }
  void ShowText(Game::DamageInfo hit) { Enqueue(std::move(hit)); }
  // Over a fighter that stands there now, in the world.
  void MoveTo(Vec2 position);

 private:
  void Present(const Game::DamageInfo& hit) override;
  Vec2 ClearPlaceFor(const EnemyDamage& number);

  std::vector<Ref<EnemyDamage>> _damageItems;
  size_t _damageIndex = 0;
  // The places looked at for a number whose own is taken, kept from one to the next.
  std::vector<std::pair<float, Vec2>> _shifts;
};

class DamageCanvas final : public OverlayCanvas<DamagePanel> {
 public:
  DamageCanvas();
};

}  // namespace bw::UI
