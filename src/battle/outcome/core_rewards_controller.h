// Presents what the hero has earned in a run: a won fight's gold and experience, and a choice of cards for every level
// gained. It grants nothing itself. It lives as long as the application and attaches itself to each run.
#pragma once

#include <vector>

#include "engine/async/task.h"
#include "engine/core/inject.h"
#include "engine/core/ptr.h"
#include "engine/core/ref.h"
#include "shell/scenes/scene.h"
#include "shell/startup/base_controller.h"

namespace bw::Core {
class ISceneFlowManager;
}
namespace bw::UI {
class CoreMoneyCounter;
class ViewManager;
}  // namespace bw::UI

namespace bw::Game {

class BaseCoreSceneBehaviour;
class IElixirsController;
struct CardModel;

class CoreRewardsController final : public Core::BaseController {
 public:
  void OnInit() override;

  // A failure is logged, and never reaches the caller.
  Task<> OnBattleWin() { return PresentWin(_run); }
  // Plays every level that has not been rewarded yet. While it does, asking again gives the same task.
  Task<> VisualizeExpLevelsAndCardsAsync();

 private:
  void OnAfterShow(Core::Scene scene);
  void OnHide(Core::Scene scene);
  void OnExpChanged();

  Task<> PresentWin(Scope& run);
  Task<> ShowPay(Scope& run, Ref<UI::CoreMoneyCounter> counter);
  Task<> PlayLevels(Scope& run);
  Task<> ShowExp(Scope& run, int level, int64_t exp, bool isFirstUpdate);
  Task<> OfferCards(Scope& run, int level);
  std::vector<Ptr<CardModel>> DrawCards(int level) const;

  Inject<Core::ISceneFlowManager> _sceneFlowManager;
  Inject<UI::ViewManager> _viewManager;
  Inject<IElixirsController> _elixirsController;

  Ref<BaseCoreSceneBehaviour> _coreSceneBehaviour;
  // Cleared when the run is left.
  Scope _run{GetScope()};
  Task<> _visualization;
};

}  // namespace bw::Game
