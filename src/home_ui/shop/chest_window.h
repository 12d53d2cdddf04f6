// The show of a chest: it bursts open, and one prize rises from it or ten pop up. The prizes are the player's already.
#pragma once

#include "economy/shop/chest_window_service.h"
#include "engine/tween/tween.h"
#include "home_ui/shop/shop_cards.h"
#include "ui/views/base_ui_controller.h"

namespace bw {
class Rig;
}

namespace bw::Game {
class RewardTooltipsController;
}

namespace bw::UI {

class ISoundManager;

class ChestWindow final : public BaseUIControllerOf<Game::ChestOpening> {
 public:
  struct Parts {
    Ref<ui::Button> close;
    Ref<ChestPriceButton> again;
    Ref<Rig> chest, itemGlow;
    Ref<ui::Image> rays;
    Ref<ui::Label> itemName, rarity;
    Ref<ui::CanvasGroup> nameGroup, prizeGroup, tapToContinue;
    Ref<Node> rewardParent, sparks;
  };
  void Bind(Parts parts) { _parts = std::move(parts); }

  Task<> Show() override;
  Task<> Hide() override;

  // In place of the show before it. The button for the same again comes in at the end, if it is switched on.
  void PlayAnimation(const Game::ChestOpening& opening);
  bool CanClose() const { return _canClose; }

  ui::Button& CloseButton() const { return *_parts.close; }
  ChestPriceButton& AgainButton() const { return *_parts.again; }

 private:
  void ResetStage(const Game::ChestOpening& opening);
  Node& AddPrize(const Ptr<Game::IReward>& reward, float size);
  void NamePrize(const Ptr<Game::IReward>& reward);
  void OneItemAnimation(const Game::RewardList& rewards);
  void MultiplyItemAnimation(const Game::RewardList& rewards);
  void OpenChestAt(float openTime, float idleTime);
  void BounceIn(float time, Node& node, float peak = 1.2f);

  Inject<Game::ChestWindowService> _service;
  Inject<Game::RewardTooltipsController> _tooltipsController;
  Inject<ISoundManager> _soundManager;

  Parts _parts;
  Sequence _sequence;
  bool _canClose = false;
};

void BuildChestWindow(ChestWindow& view, ui::Builder& ui);

}  // namespace bw::UI
