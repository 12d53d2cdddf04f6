// Lets a run play itself, ten times as fast: once in every second of game time it makes the move that a player would
// make next. Reaching home switches it off.
#pragma once

#include "engine/async/scope.h"
#include "engine/core/inject.h"
#include "shell/scenes/scene.h"

namespace bw::UI {
class ViewManager;
}

namespace bw::Core {

class CheatActions;

class AutoPlay final : public Scoped {
 public:
  AutoPlay();

  bool IsAutoPlay() const { return _isAutoPlay; }
  void Toggle();
  // In every frame.
  void Update();

 private:
  void OnSceneChanged(Scene scene);
  void TickAutoplay();
  bool RollDice();
  void PlayLuckTreasure();
  bool TakeMerchantPrizeOrRoll();
  void PlayWheel();
  void PlayTreasure();
  void PlayChoice();
  void PlayLevelUp();
  void PlayElixirs();
  // Of two cards, the second while the hero has more than half of his health.
  size_t CardByHealth() const;

  Inject<UI::ViewManager> _viewManager;
  Inject<CheatActions> _actions;
  bool _isAutoPlay = false;
  float _timer = 0;
};

}  // namespace bw::Core
