/*
 * Show sets up the camera, the particle pools and the map panel, then plays the reveals that are
 * due. DecideAnimations settles which ones from the saved progress and the location controller,
 * and uses up those requests so that they do not repeat. Stars come before a new location, and
 * whichever reveal runs last brings in the play button. One flag tracks the held input and also
 * blocks queued actions.
 */
#include "progression/home/meta_scene_behaviour.h"

#include "engine/async/wait.h"
#include "engine/core/finally.h"
#include "engine/core/strings.h"
#include "engine/render/camera.h"
#include "home_ui/map/meta_location_panel.h"
#include "home_ui/map/meta_location_panel_service.h"
#include "home_ui/play/play_button_controller.h"
#include "home_ui/tabs/meta_bottom_panel.h"
#include "progression/locations/location_controller.h"
#include "progression/star_quests/quests_controller.h"
#include "shell/scenes/scene_flow.h"
#include "state/player/user_controller.h"
#include "state/resources/resource_manager.h"
#include "ui/camera/camera_manager.h"
#include "ui/input/input_controller.h"
#include "ui/sound/sound_manager_interface.h"
#include "ui/views/view_manager.h"

namespace bw::Game {
namespace {

constexpr float CameraSize = 300;
constexpr int NoLocation = -1;
// The pauses of the reveals, in seconds.
constexpr float BeforeReveal = 0.5f, AfterStars = 0.3f, WhileScrolling = 0.3f, WhileUnlocking = 0.7f,
                WhileLanding = 0.6f;

}  // namespace

Task<> MetaSceneBehaviour::Show() {
  _cameraManager->SwitchCamera(_cameraManager->WorldCameraSettings);
  _cameraManager->MainCamera->OrthographicSize = CameraSize;
  const Ref<Node> canvas = _viewManager->Canvas().GetNode();
  _poolManager = Make<MetaPoolManager>(*canvas);

  DecideAnimations();
  // Held before the first wait, so that the player cannot act while the panel loads.
  if (_nextOpenAnimation || _starsOpenAnimation) HoldInput(true);
  // Runs however the coroutine ends, an exception included; otherwise the input could stay off.
  // The flag keeps it from releasing what was not held.
  const Finally release([this] {
    if (_animationIsPlaying) HoldInput(false);
  });

  _panel = _resourceManager->InstantiatePrefabByName<UI::MetaLocationPanel>("MetaLocationPanel",
                                                                            Core::ResourceGroup::gui, canvas.Get());
  // Under the panels; of them only the sky, which comes later, goes further back.
  _panel->GetNode().SetSiblingIndex(0);
  co_await _panel->Show();
  co_await _sceneFlowManager->EndLoadAsync(Core::Scene::Meta);
  ReopenStartWindow();
  _soundManager->PlayGameMusicAndAmbient();

  if (_starsOpenAnimation) co_await RevealStars();
  if (_nextOpenAnimation) co_await RevealLocation();
}

Task<> MetaSceneBehaviour::Hide() {
  // The pools and the panel hang from the canvas and not from this node, so each has to be
  // destroyed by itself. The pool manager is created in Show, which must have run; the panel may
  // still be absent.
  _poolManager->Dispose();
  if (_panel) _panel->GetNode().Destroy();
  GetNode().Destroy();
  return {};
}

void MetaSceneBehaviour::ShowPanels() {
  SetActive(_panel, true);
  _panel->VerticalSnapScroll->SnapToIndex(Progress().CurrentLocationIndex, false, true);
  _panel->HideButtons();
}

void MetaSceneBehaviour::HidePanels() { SetActive(_panel, false); }

Task<> MetaSceneBehaviour::CustomTutorialAction(std::string param) {
  const auto parts = Split(param, '_');
  // "open_metaBottom_Upgrades" splits into exactly three parts, the last naming the tab. Any other
  // form, an unknown tab or an absent tab bar leaves everything as it was.
  if (parts.size() != 3 || parts[0] != "open" || parts[1] != "metaBottom") return {};
  const auto tab = ParseEnum<UI::MetaTabs>(parts[2]);
  const auto tabBar = _viewManager->Get<UI::MetaBottomPanelController>(UI::UiPanel::MetaBottomPanel);
  if (tab && tabBar) tabBar->OpenIcon(*tab);
  return {};
}

void MetaSceneBehaviour::DecideAnimations() {
  // Reading the request also clears it, so the next visit does not reveal the same location again.
  _nextOpenAnimation = std::exchange(_locationController->NeedNextLocationAnimation, false);

  const Core::UserData& user = _userController->User();
  Core::UserGameData& progress = Progress();
  _starsOpenAnimation = user.OpenMechanicsData->Contains(MechanicType::LevelCap) && progress.StarsAnimation > 0 &&
                        user.LevelStartFromWindow == UI::Window::Empty;
  if (!_starsOpenAnimation) {
    // Stars that cannot be shown on this visit are dropped, not kept for a later one.
    progress.StarsAnimation = 0;
  } else if (progress.LocationForAnimation == NoLocation) {
    // The stars belong to the location just played. After a win the current index has usually
    // moved on, so with 5 current they go to 4; on the last location the index stays, and nothing
    // is subtracted.
    progress.LocationForAnimation = progress.CurrentLocationIndex - (progress.UserOnLastLocation() ? 0 : 1);
  }
}

void MetaSceneBehaviour::HoldInput(bool held) {
  _animationIsPlaying = held;
  _inputController->SetInputEnabled(UI::InputSource::MetaAnimation, !held);
}

void MetaSceneBehaviour::ReopenStartWindow() {
  const UI::Window window = _userController->User().LevelStartFromWindow;
  if (window == UI::Window::MetaQuestsWindow) {
    // Quests open through their own controller, other windows directly by id.
    _questsController->ShowQuestsWindow();
  } else if (window != UI::Window::Empty) {
    _viewManager->Show(window);
  }
}

Task<> MetaSceneBehaviour::RevealStars() {
  const int starred = std::exchange(Progress().LocationForAnimation, NoLocation);
  co_await Delay(BeforeReveal);
  co_await _metaLocationPanelService->StarsAnimation(Progress().StarsAnimation);
  Progress().StarsAnimation = 0;
  // RevealLocation follows, and does the scrolling and shows the play button itself.
  if (_nextOpenAnimation) co_return;
  co_await Delay(AfterStars);
  // The play button must not appear under an island other than the one that it starts.
  if (starred != NoLocation && starred != Progress().CurrentLocationIndex) {
    _metaLocationPanelService->ScrollTo(Progress().CurrentLocationIndex, false);
    _metaLocationPanelService->HeroAnimation();
  }
  ShowPlayButton();
}

Task<> MetaSceneBehaviour::RevealLocation() {
  co_await Delay(BeforeReveal);
  // Without a star reveal nothing has cleared this yet, and SetNextLocation sets it on a first
  // win.
  Progress().LocationForAnimation = NoLocation;
  _metaLocationPanelService->SetAnimationState(true);
  _metaLocationPanelService->ScrollTo(Progress().CurrentLocationIndex, false);
  _metaLocationPanelService->HeroJumpOut();
  co_await Delay(WhileScrolling);
  _metaLocationPanelService->PlayOpenAnimation();
  co_await Delay(WhileUnlocking);
  _metaLocationPanelService->SetAnimationState(false);
  _metaLocationPanelService->HeroAnimation();
  ShowPlayButton();
  // The button is already entering, but this wait keeps Show from finishing and so the input held.
  // The four pauses add up to 0.5 + 0.3 + 0.7 + 0.6 = 2.1 seconds.
  co_await Delay(WhileLanding);
}

void MetaSceneBehaviour::ShowPlayButton() {
  // There may be no start panel, in which case no button is animated.
  const auto playButton = _metaLocationPanelService->GetStartPanel();
  if (!playButton) return;
  Sequence entrance(*playButton);
  playButton->ShowAnimation(entrance);
}

Core::UserGameData& MetaSceneBehaviour::Progress() const { return *_userController->User().GameData; }

}  // namespace bw::Game
