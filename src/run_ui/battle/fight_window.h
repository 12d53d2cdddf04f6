// The "versus" card before a fight with a mini-boss or a boss. It keeps moving until whoever opened it hides it.
#pragma once

#include "engine/core/inject.h"
#include "engine/rig/rig.h"
#include "engine/ui/builder.h"
#include "ui/views/base_ui_controller.h"

namespace bw::Game {
class EnemyCharacterController;
class EquipController;
}  // namespace bw::Game

namespace bw::UI {

class MetaHeroComponent;

class FightWindow final : public BaseUIControllerOf<Ptr<Game::EnemyCharacterController>> {
 public:
  struct Parts {
    Ref<ui::RectTransform> topRect, botRect;
    // Each drifts, and its child shakes.
    std::vector<Ref<Node>> zigZags;
    Ref<ui::Image> vsImage;
    Ref<MetaHeroComponent> hero;
    Ref<Node> enemy;
    Ref<Rig> enemySkeleton;
  };

  void Bind(Parts parts) { _parts = std::move(parts); }

 private:
  void HandleArguments(Ptr<Game::EnemyCharacterController> enemy) override;
  void MakeShowAnimation(Sequence& sequence) override;
  void MakeHideAnimation(Sequence& sequence) override;
  float BandTravel() const;

  Inject<Game::EquipController> _equipController;
  Parts _parts;
};

void BuildFightWindow(FightWindow& view, ui::Builder& ui);

}  // namespace bw::UI
