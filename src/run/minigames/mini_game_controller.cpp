/*
 * Plays a cell's mini-game in a window and waits for it to end. The window is given a callback
 * that raises a flag; the waiting task sees it, puts the board back and closes the window.
 * Construct has to come first, as the scene is reached through the reference it stores. The flag
 * belongs to the controller, so it serves one game at a time.
 */
#include "run/minigames/mini_game_controller.h"

#include "engine/async/wait.h"
#include "run/cells/cell_effects.h"
#include "run/minigames/mini_game_models.h"
#include "run/scene/base_core_scene_behaviour.h"
#include "run/views/event_views.h"
#include "ui/sound/sound_manager_interface.h"
#include "ui/views/view_manager.h"

namespace bw::Game {
namespace {

using UI::Window;

// Gold_Chest has no entry, so it has to be turned away before Play looks up the window.
const OrderedMap<MiniGameEventType, Window> Windows{
    {MiniGameEventType::Match_3_Card, Window::TreasureWindow},
    {MiniGameEventType::Gold_Slots, Window::LuckTreasure},
    {MiniGameEventType::Skills_3_Slots, Window::LuckyMerchant},
    {MiniGameEventType::Wheel_Skills, Window::WheelOfFortune},
};

}  // namespace

void MiniGameController::Construct(BaseCoreSceneBehaviour& sceneBehaviour) { _sceneBehaviour = sceneBehaviour; }

Task<> MiniGameController::HandleMiniGameAsync(Ptr<ICellProperty> cellProperty) {
  const Ptr<MiniGameModel> model = cellProperty.As<MiniGameModel>();
  // A gold chest has no game to it.
  if (!model || model->Type == MiniGameEventType::Gold_Chest) return {};
  return Play(*_sceneBehaviour, model);
}

Task<> MiniGameController::Play(Scope&, Ptr<MiniGameModel> model) {
  BaseCoreSceneBehaviour& scene = *_sceneBehaviour;
  const Window window = Windows.at(model->Type);
  // Lowered before the window is shown, or the flag left up by the previous game would end the
  // wait at once.
  _isRewardingState = false;
  _soundManager->Play(UI::AudioClipType::Sound_LudoEvent);
  CellPropertyProcessorUtils::TryShowTopEvent(scene, model->TopViews);
  _viewManager->Show(window, MiniGameRequest{model, [this] { RewardingHandler(); }}, {.blockSwitchPanel = true});
  if (const auto view = scene.LevelData().EventsManager.ActiveEvent) view->OnSelect();

  co_await WaitUntil([this] { return _isRewardingState; });
  co_await CellPropertyProcessorUtils::FinishTopEventAsync(scene);
  // The second argument also puts away whichever battle panels are showing.
  scene.ShowCorePanel(false, true);
  co_await _viewManager->AsyncHide(window);
}

}  // namespace bw::Game
