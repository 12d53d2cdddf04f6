// The scene of a run. `Show` builds all of it, in a fixed order: the run's record, the island, the board, the hero and
// the systems. It then shows either the board or the stage on which fights and events play.
#pragma once

#include "run/board/board_statistics.h"
#include "run/scene/base_core_scene_behaviour.h"
#include "run/scene/fight_stage.h"
#include "tutorial/tutorial_contracts.h"

namespace bw {
class Camera;
class IDevice;
}  // namespace bw
namespace bw::Core {
class IResourceManager;
class ISceneFlowManager;
class IUserController;
}  // namespace bw::Core
namespace bw::UI {
class CameraManager;
class CoreTooltip;
class ISoundManager;
class ViewManager;
}  // namespace bw::UI

namespace bw::Game {

class CameraGestureMoveController;
class CellView;
class FieldViewController;
class LocationController;

class CoreSceneBehaviour final : public BaseCoreSceneBehaviour,
                                 public ITutorialSceneTarget,
                                 public ITutorialActionController {
 public:
  // The stage, and the board.
  struct Parts : FightStage {
    Ref<Node> fieldRefPoint;
    Ref<CameraGestureMoveController> cameraController;
    Ref<UI::CoreTooltip> chipTooltip;
  };

  explicit CoreSceneBehaviour(Parts parts);

  Task<> Show() override;
  Task<> Hide() override;

  void MoveBattleBackground() override;
  void ShowCorePanel(bool show, bool isBattle) override;
  void SetPause(bool value, bool showScreen) override;
  void ShowChipTooltip(const CellView& cellView);

  // Knows "stopCell".
  std::optional<TutorialPos> GetTutorialPos(const std::string& elementName) override;
  // Knows "Pause" and "Resume".
  Task<> CustomTutorialAction(std::string param) override;

 private:
  void OnDestroy() override;

  void CreateRunRecord();
  void CheckMechanics();
  Task<> LoadResources();
  Task<> LoadTemplates();
  std::vector<Task<>> LoadEnemies();
  std::vector<Task<>> LoadEvents();
  void CreateHero();
  void CreateSystems();
  template <class T, class... Args>
  T& Register(Args&&... args);
  void StartRun();
  Task<> OpenRun();
  Task<> LoadingEnd();
  Task<> ShowObjectivePopup();

  void ShowBattlePanels(bool show);
  Camera& MainCamera() const;

  Inject<Core::IResourceManager> _resourceManager;
  Inject<Core::ISceneFlowManager> _sceneFlowManager;
  Inject<Core::IUserController> _userController;
  Inject<UI::CameraManager> _cameraManager;
  Inject<UI::ISoundManager> _soundManager;
  Inject<UI::ViewManager> _viewManager;
  Inject<LocationController> _locationController;
  Inject<SystemFactory> _systemFactory;
  Inject<IDevice> _device;
  BoardStatistics _statistics;

  Parts _parts;
  Ref<FieldViewController> _fieldViewController;
};

}  // namespace bw::Game
