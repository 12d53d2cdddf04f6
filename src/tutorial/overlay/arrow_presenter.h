// An arrow that pokes at a target, or goes round several. Unturned it points up; its distances are in its own units.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/ptr.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace bw::ui {
class Builder;
class Image;
}  // namespace bw::ui

namespace bw::Game {

struct PointerConfig;

class ArrowPresenter final : public Component {
 public:
  void Bind(Ref<ui::Image> arrow) { _arrow = std::move(arrow); }

  // Goes on until it is hidden. A single pointer's target is followed, but never again after the first hide.
  void ShowArrow(std::vector<Ptr<PointerConfig>> config, float scale);
  Task<> HideArrow();

 private:
  void OnLateUpdate() override;
  void AppendPoke(int offset, float pullBack, float scale, float squash);

  Ref<ui::Image> _arrow;
  std::vector<Ptr<PointerConfig>> _config;
  Sequence _arrowAnimation;
  Tween _fade;
  bool _hideInProcess = false;
};

void BuildArrow(ArrowPresenter& view, ui::Builder& ui);

// Beside an arrow that starts inactive: shows it after a while, and has it removed at the first touch anywhere or when
// the node that it watches is gone.
class AutohideArrowPresenter final : public Component {
 public:
  void SetCheckObject(Node& node) { _gameObjectToCheck = node; }
  // Without a `destroyAction` the arrow is simply destroyed.
  Task<> StartCountDown(float time, std::function<void()> onShow, std::function<void()> destroyAction = {});

 private:
  void OnUpdate() override;
  void RequestRemoval();

  std::optional<Ref<Node>> _gameObjectToCheck;
  std::function<void()> _destroyAction;
  bool _destroyRequested = false;
};

}  // namespace bw::Game
