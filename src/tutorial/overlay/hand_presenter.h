// A hand that taps a target, or drags from one to another and draws a line behind it.
#pragma once

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace bw::ui {
class Image;
}

namespace bw::Game {

struct PointerConfig;

// Beside a sliced image that lies along its x axis.
class PointLine final : public Component {
 public:
  // Grows from where it stands until it reaches that point of the world.
  Sequence Move(Vec2 to, float duration);
  ui::Image& Image() const;

 private:
  void OnCreate() override;

  Vec2 _startSize;
};

class HandPresenter final : public Component {
 public:
  struct Parts {
    Ref<PointLine> line;
    // The container stands and turns on the target; the hand moves inside it.
    Ref<Node> handContainer;
    Ref<ui::Image> hand;
  };
  void Bind(Parts parts) { _parts = std::move(parts); }

  // Both go on until the hand is hidden. The one that taps follows its target.
  void ShowHand(const PointerConfig& at, float scale);
  void ShowHand(const PointerConfig& from, const PointerConfig& to, float scale);
  Task<> HideHand();

  // In the world.
  Vec2 PointedAt() const { return _parts.handContainer->Position(); }

 private:
  void OnLateUpdate() override;
  void Begin(const PointerConfig& pointer, Vec2 place);

  Parts _parts;
  Sequence _entrance, _gesture;
  Ref<Node> _followTo;
  Vec2 _offset;
};

}  // namespace bw::Game
