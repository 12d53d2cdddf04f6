/*
 * Builds a run, opens it on the board, and switches the camera between board and stage. Show goes
 * from the new record through resources, models and templates to the hero and the systems, each
 * step using what the earlier ones stored. From then on ShowCorePanel is the switch: it flips the
 * camera's layers, the hero, the pin, the click blocker and the panels together. Hide ends the
 * run's scope before the node is destroyed.
 */
#include "run/scene/core_scene_behaviour.h"

#include "abilities/characters/character_controller.h"
#include "abilities/characters/character_view.h"
#include "engine/async/wait.h"
#include "engine/core/random.h"
#include "engine/platform/clock.h"
#include "engine/platform/device.h"
#include "engine/render/camera.h"
#include "progression/locations/location_controller.h"
#include "progression/mechanics/mechanic_records.h"
#include "run/board/camera_gesture_move_controller.h"
#include "run/board/field_view_controller.h"
#include "run/level/core_constants.h"
#include "run/level/models_controller.h"
#include "run/scene/run_hero.h"
#include "run/scene/scenery_systems.h"
#include "run/views/background_parallax.h"
#include "run/views/cell_view.h"
#include "run/views/player_pin_view.h"
#include "run_ui/dice/dice_panel.h"
#include "run_ui/hud/objectives_panel.h"
#include "run_ui/widgets/core_tooltip.h"
#include "shell/scenes/scene_flow.h"
#include "state/config/conf_content.h"
#include "state/config/system_model.h"
#include "state/player/user_controller.h"
#include "state/player/user_data.h"
#include "state/resources/resource_manager.h"
#include "ui/camera/camera_manager.h"
#include "ui/sound/sound_manager_interface.h"
#include "ui/views/view_manager.h"

namespace bw::Game {
namespace {

using UI::UiPanel;
using UI::Window;

constexpr float ObjectivePopupDelay = 0.1f;

}  // namespace

// The base class has its own references to these three, and its accessors read those, so they are
// copied out of the parts.
CoreSceneBehaviour::CoreSceneBehaviour(Parts parts) : _parts(std::move(parts)) {
  _characterSpawnPoint = _parts.characterSpawnPoint;
  _coinsVfx = _parts.coinsVfx;
  _rageBackground = _parts.rageBackground;
}

Task<> CoreSceneBehaviour::Show() {
  _device->SetKeepAwake(true);
  // The run opens on the board, so the stage's layer stays undrawn until ShowCorePanel asks for
  // it.
  MainCamera().SetDraws(Layer::Fight, false);
  _cameraManager->SwitchCamera(_cameraManager->WorldCameraSettings);
  // When the run opens with the skills window, the objectives wait for that window to close. The
  // opening without ChooseWeapon calls the popup itself.
  _viewManager->WindowHidden.Subscribe(*this, [this](Window window) {
    if (window == Window::StartSkillsWindow) ShowObjectivePopup();
  });
  // A cell's card is drawn over the HUD, and would be over what comes up in front of the board too.
  _viewManager->WindowShowing.Subscribe(*this, [this] { _parts.chipTooltip->Hide(); });
  _viewManager->PanelShown.Subscribe(*this, [this] { _parts.chipTooltip->Hide(); });

  CreateRunRecord();
  CheckMechanics();
  co_await LoadResources();
  co_await _modelsController->LoadModelsAsync(_userController->User(), SystemModel());
  co_await LoadTemplates();
  // Needs the board that LoadResources has instantiated, so it cannot move above that step.
  co_await _gamePlayController->ConstructAsync(*this, *_fieldViewController, *_parts.cameraController);
  CreateHero();
  CreateSystems();
  StartRun();
  co_await OpenRun();
}

Task<> CoreSceneBehaviour::Hide() {
  _device->SetKeepAwake(false);
  // The systems are disposed while the scope they are nested in is still alive.
  DisposeSystems();
  // Nothing of the run may stir between now and the end of the frame, when it is freed.
  GetScope().End();
  GetNode().Destroy();
  // If the run is left while the stage is up, ShowCorePanel has turned this layer off, and the
  // camera would go on without it.
  MainCamera().SetDraws(Layer::Default, true);
  return {};
}

// The base goes first, so the systems are already disposed and freed when the gameplay controller
// is disposed.
void CoreSceneBehaviour::OnDestroy() {
  BaseCoreSceneBehaviour::OnDestroy();
  _gamePlayController->Dispose();
}

void CoreSceneBehaviour::CreateRunRecord() {
  // A reference to the user's own pointer, so the assignment at the end replaces the record there
  // as well. The level's configuration has to be copied out before that; nothing else is carried
  // over from the old record.
  Ptr<Game::LevelData>& current = _userController->User().LevelData;
  _levelData = Make<Game::LevelData>();
  _levelData->LevelConfig = current->LevelConfig;
  _levelData->LevelConfig.LevelGuid = Random::NewGuid();
  _levelData->LevelConfig.StartTime = Resolve<IClock>().UnixSeconds();
  _levelData->CoreModel = SystemModel().CoreModel;
  current = _levelData;
}

void CoreSceneBehaviour::CheckMechanics() {
  if (!SystemModel().MechanicConfig) return;
  const int location = _locationController->CurrentLocationIndex();
  for (const MechanicUnlockModel& unlock : SystemModel().MechanicConfig->Configs) {
    // The bound is inclusive: at location index 2, an unlock with CompletedLocationIndex 2 is
    // active and one with 3 is not.
    if (location >= unlock.CompletedLocationIndex) _levelData->LevelState.ActiveMechanics.insert(unlock.Type);
  }
}

Task<> CoreSceneBehaviour::LoadResources() {
  const Core::ConfLocation* location = _locationController->CurrentConfLocation();
  if (!location) throw std::out_of_range("The current location is not in the configuration");
  const LevelConfig& level = _levelData->LevelConfig;
  // Both groups have to be loaded before anything is instantiated: the background comes from the
  // location's group, the board from the level's.
  for (const Core::ResourceGroup group : {location->ResourceGroup, level.ResourceGroup}) {
    co_await _resourceManager->LoadGroup(group, Core::ResourceSource::Location).LoadingTask();
  }

  _background = _resourceManager->InstantiatePrefabByName<Game::BackgroundParallax>(
      "Background", location->ResourceGroup, _parts.stage.Get());
  _fieldViewController = _resourceManager->InstantiatePrefabByName<FieldViewController>(
      level.FieldName, level.ResourceGroup, _parts.fieldRefPoint.Get());
  _fieldViewController->CellTouched.Subscribe(*this, [this](const Ref<CellView>& cell) { ShowChipTooltip(*cell); });
}

void CoreSceneBehaviour::CreateHero() {
  auto& view = Resolve<TemplateRegistry>().Get("CoreCharacter").Instantiate<CoreCharacter>(*_characterSpawnPoint);
  _levelData->LevelState.Character = CreateRunHero(*this, view);
  _levelData->LevelState.SceneTransform = _parts.stage;
  view.SortingOrder.Set(CoreConstants::FightSortingOrder);
}

void CoreSceneBehaviour::StartRun() {
  StartSystems();
  // The hero belongs to the stage, so he stays hidden until ShowCorePanel brings it up.
  SetActive(_levelData->LevelState.Character->View(), false);
  _levelData->TimeConfig.SetTimeMultiplier(1);
  _levelData->TimeConfig.Stopwatch.Start();
  _statistics.SendRunStart();
}

// Picks one of three openings. Without ChooseWeapon the objectives come up at once; with it, the
// starting event plays if there is one to start, and otherwise the skills window opens. In each
// case the loading ends first.
Task<> CoreSceneBehaviour::OpenRun() {
  if (!_levelData->LevelState.MechanicIsOpen(MechanicType::ChooseWeapon)) {
    co_await LoadingEnd();
    ShowObjectivePopup();
  } else if (_gamePlayController->StartExternalEvent("start_game_default")) {
    // The event brings the dice back when it is over.
    SetActive(_viewManager->Show(UiPanel::DicePanel), false);
    co_await LoadingEnd();
    _viewManager->Hide(UiPanel::DicePanel);
  } else {
    co_await LoadingEnd();
    _viewManager->Show(Window::StartSkillsWindow);
  }
}

Task<> CoreSceneBehaviour::LoadingEnd() {
  co_await _sceneFlowManager->EndLoadAsync(Core::Scene::Core);
  _soundManager->PlayGameMusicAndAmbient();
  // The dice stay blocked from here until something releases them, as ShowObjectivePopup does at
  // its end. The panel may not be there, hence the check.
  if (const auto dice = UI::DicePanel::Find()) dice->BlockButton();
}

Task<> CoreSceneBehaviour::ShowObjectivePopup() {
  co_await Delay(ObjectivePopupDelay);
  // The panel is looked up again after each wait, as it may have come or gone meanwhile.
  if (const auto dice = UI::DicePanel::Find()) dice->BlockButton();
  // A window that opens meanwhile takes the panel away, which only cuts the message short.
  const Task<> popup = _viewManager->Show(UiPanel::ObjectivesPanel).As<UI::ObjectivesPanel>()->ShowPopup();
  // Watches for the popup to be done instead of awaiting it, so that a message cut short still
  // leads on to the line that unblocks the dice.
  co_await WaitUntil([popup] { return popup.Done(); });
  if (const auto dice = UI::DicePanel::Find()) dice->UnBlockButton();
}

void CoreSceneBehaviour::MoveBattleBackground() { _parts.MoveTo(MainCamera()); }

// With `show` the stage replaces the board, without it the board returns. `isBattle` decides only
// whether the battle panels follow.
void CoreSceneBehaviour::ShowCorePanel(bool show, bool isBattle) {
  MainCamera().SetDraws(Layer::Fight, show);
  MainCamera().SetDraws(Layer::Default, !show);
  SetActive(_levelData->LevelState.Character->View(), show);
  SetActive(_gamePlayController->PlayerPinView(), !show);
  SetActive(_parts.blockingClick, show);
  _parts.cameraController->BlockMoving(show);
  if (isBattle) ShowBattlePanels(show);

  if (show) {
    _parts.chipTooltip->Hide();
  } else {
    // There may be no such system, in which case there is no event to hide.
    if (auto* events = GetSystem<EventsSpawnSystem>()) events->HideEvent();
    // Only the way back sets a state; bringing up the stage leaves the state as it is.
    ChangeState(CoreState::Map);
  }
}

void CoreSceneBehaviour::ShowBattlePanels(bool show) {
  std::vector panels{UiPanel::CoreSkillsPanel, UiPanel::CoreHitsPanel};
  if (_levelData->LevelState.MechanicIsOpen(MechanicType::X2Speed)) panels.push_back(UiPanel::SpeedButton);
  if (_gamePlayController->IsTutorLoc()) panels.push_back(UiPanel::CoreTutorHelper);
  for (const UiPanel panel : panels) {
    if (show) {
      // The mini-game controller asks for the board with `isBattle` set without having shown these
      // panels itself, so a panel that is not up is passed over.
      _viewManager->Show(panel);
    } else if (_viewManager->IsShowing(panel)) {
      _viewManager->Hide(panel);
    }
  }
}

void CoreSceneBehaviour::SetPause(bool value, bool showScreen) {
  BaseCoreSceneBehaviour::SetPause(value, showScreen);
  // Resuming takes the overlay down whatever `showScreen` says. Pausing without the screen, as the
  // tutorial does, stops the systems with no overlay.
  SetActive(_parts.pauseObject, value && showScreen);
}

void CoreSceneBehaviour::ShowChipTooltip(const CellView& cellView) {
  const CellLocales* texts = _levelData->CoreModel->CellLocales.Find(cellView.CellType());
  if (!texts) return;
  // The card points at the cell from above its icon, and keeps clear of the tile and the icon on it.
  const Vec2 above = cellView.BubblePos();
  // The bubble point joins as a rectangle of no size, which stretches the area just far enough to
  // reach it. A tile at 0, 0 of 100 by 100 with the point at 50, 140 gives an area 100 wide and
  // 140 high.
  const Rect cell = cellView.TileArea().Union({above.x, above.y, 0, 0});
  _parts.chipTooltip->Show(cell, cellView.GetNode().Position(), texts->TitleKey, texts->DescriptionKey, texts->Color);
}

// There is no position for any other name, nor while no stop cell is set.
std::optional<TutorialPos> CoreSceneBehaviour::GetTutorialPos(const std::string& elementName) {
  const Ptr<ICell>& cell = _gamePlayController->StopMoveCell();
  if (elementName != "stopCell" || !cell) return std::nullopt;
  return TutorialPos{cell->CellPoint->ViewRefPoint().Position()};
}

Task<> CoreSceneBehaviour::CustomTutorialAction(std::string param) {
  // Any other parameter is ignored, and the task is finished at once either way.
  if (param == "Pause" || param == "Resume") SetPause(param == "Pause", false);
  return {};
}

Camera& CoreSceneBehaviour::MainCamera() const { return *_cameraManager->MainCamera; }

}  // namespace bw::Game
