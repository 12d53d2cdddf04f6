// Hands the run over to the window of a cell's mini-game, and takes it back once that has granted its prize.
#pragma once

#include "engine/core/inject.h"
#include "engine/core/ref.h"
#include "run/minigames/mini_game_interface.h"

namespace bw::UI {
class ISoundManager;
class ViewManager;
}  // namespace bw::UI

namespace bw::Game {

struct MiniGameModel;

class MiniGameController final : public IMiniGameController {
 public:
  void Construct(BaseCoreSceneBehaviour& sceneBehaviour) override;
  Task<> HandleMiniGameAsync(Ptr<ICellProperty> cellProperty) override;

 private:
  // Ends with `run`, as this controller outlives it.
  Task<> Play(Scope& run, Ptr<MiniGameModel> model);
  void RewardingHandler() { _isRewardingState = true; }

  Inject<UI::ViewManager> _viewManager;
  Inject<UI::ISoundManager> _soundManager;
  Ref<BaseCoreSceneBehaviour> _sceneBehaviour;
  bool _isRewardingState = false;
};

}  // namespace bw::Game
