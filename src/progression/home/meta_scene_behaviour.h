// The home scene. It puts up the island map and, with the input held, reveals what the last run has earned: stars, and
// a new island.
#pragma once

#include <memory>

#include "engine/core/inject.h"
#include "progression/home/meta_pool_manager.h"
#include "shell/popups/action_service.h"
#include "tutorial/tutorial_contracts.h"
#include "ui/views/base_viewer_controller.h"

namespace bw::Core {
class IResourceManager;
class IUserController;
struct UserGameData;
}  // namespace bw::Core

namespace bw::UI {
class CameraManager;
class IInputController;
class ISoundManager;
class MetaLocationPanel;
class MetaLocationPanelService;
class ViewManager;
}  // namespace bw::UI

namespace bw::Game {

class IQuestsController;
class LocationController;

class MetaSceneBehaviour final : public UI::BaseViewerController,
                                 public ITutorialActionController,
                                 public Core::IActionBlocker {
 public:
  Task<> Show() override;
  Task<> Hide() override;

  // The island map comes back, on the current location, or gives way to a tab's window.
  void ShowPanels();
  void HidePanels();

  // "open_metaBottom_Upgrades" makes that tab usable.
  Task<> CustomTutorialAction(std::string param) override;
  bool BlocksActions() const override { return _animationIsPlaying; }

  const Ref<UI::MetaLocationPanel>& Panel() const { return _panel; }
  MetaPoolManager& PoolManager() const { return *_poolManager; }
  bool AnimationIsPlaying() const { return _animationIsPlaying; }

 private:
  void DecideAnimations();
  void HoldInput(bool held);
  void ReopenStartWindow();
  Task<> RevealStars();
  Task<> RevealLocation();
  void ShowPlayButton();
  Core::UserGameData& Progress() const;

  Inject<UI::CameraManager> _cameraManager;
  Inject<UI::ISoundManager> _soundManager;
  Inject<UI::ViewManager> _viewManager;
  Inject<UI::IInputController> _inputController;
  Inject<UI::MetaLocationPanelService> _metaLocationPanelService;
  Inject<Core::ISceneFlowManager> _sceneFlowManager;
  Inject<Core::IResourceManager> _resourceManager;
  Inject<Core::IUserController> _userController;
  Inject<LocationController> _locationController;
  Inject<IQuestsController> _questsController;

  Ref<UI::MetaLocationPanel> _panel;
  Ptr<MetaPoolManager> _poolManager;
  bool _nextOpenAnimation = false, _starsOpenAnimation = false, _animationIsPlaying = false;
};

}  // namespace bw::Game
