// The life of a board. Its moves are in board_move.cpp.
#include "run/board/game_play_controller.h"

#include "abilities/characters/character_controller.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "progression/locations/location_controller.h"
#include "run/board/camera_gesture_move_controller.h"
#include "run/board/dice_controller.h"
#include "run/board/field_view_controller.h"
#include "run/board/seed_cycle.h"
#include "run/cells/cell_properties_controller.h"
#include "run/choices/choice_interface.h"
#include "run/level/models_controller.h"
#include "run/minigames/mini_game_interface.h"
#include "run/scene/base_core_scene_behaviour.h"
#include "run/scene/run_hero.h"
#include "run/views/cell_view.h"
#include "run/views/player_pin_view.h"
#include "shell/version_origin.h"
#include "state/player/user_controller.h"
#include "state/player/user_data.h"
#include "state/resources/resource_manager.h"
#include "ui/camera/camera_manager.h"

namespace bw::Game {
namespace {

// How near its lowest the camera counts as resting there, in world units.
constexpr float RestingSlack = 0.5f;

// The seed data may be null, as a generated board does not go through the saved cycle.
std::string DescribeForDeveloper(const ICell& cell, const Ptr<SeedData>& seeds) {
  constexpr const char* Unknown = "???";
  return Format("Seed:{0}; [ {1} ]; [ {2} ]; [ {3} ]; [ {4} ]", seeds ? ToText(seeds->LastSeed) : "", cell.Id,
                cell.EventType, cell.ViewType.empty() ? Unknown : cell.ViewType,
                cell.CellProperty ? cell.CellProperty->Id : Unknown);
}

}  // namespace

// Resets what the previous run left, above all _isMoving, which stays set after a boss, and
// prepares the controllers before handing back the task of Build, which does the waiting.
Task<> GamePlayController::ConstructAsync(BaseCoreSceneBehaviour& sceneBehaviour,
                                          Game::FieldViewController& fieldViewController,
                                          CameraGestureMoveController& cameraGestureMoveController) {
  _sceneBehaviour = sceneBehaviour;
  _fieldViewController = fieldViewController;
  _cameraGestureMoveController = cameraGestureMoveController;
  _isTutorLoc = _locationController->CurrentLocation().Index == 0;
  _isMoving = false;
  TileIndex.Set(0);

  _cellPropertiesController->Construct(sceneBehaviour);
  _choiceController->Construct(sceneBehaviour);
  _miniGameController->Construct(sceneBehaviour);
  return Build(sceneBehaviour);
}

// The order matters: the field models must be chosen before cells are made from them, the pin is
// instantiated under the field's node, and placing it needs both the first cell and the pin.
Task<> GamePlayController::Build(Scope& run) {
  if (_modelsController->UseGeneration) {
    _modelsController->GenerateField();
  } else {
    co_await CheckSeedDataAsync(run);
  }
  ConstructCells();
  co_await CreatePlayerPinAsync(run);
  PlaceOnFirstCell();

  _diceController->InitRolls(0);
  // Subscribed last, so no roll can start a move before the cells, the pin and the current cell
  // are in place. Dispose ends both subscriptions.
  _rolls =
      _diceController->OnNextRoll.Subscribe(run, [this](int steps, int fakeStep) { NextRollHandler(steps, fakeStep); });
  _debugClicks =
      _diceController->OnDebugClick.Subscribe(run, [this](const std::string& id) { StartExternalEvent(id); });
}

Task<> GamePlayController::CheckSeedDataAsync(Scope&) {
  std::vector<int> seeds;
  for (const auto& [seed, model] : _modelsController->SeedModels) seeds.push_back(seed);

  // A reference into the user's data, so the assignment below is what the save then writes.
  Ptr<SeedData>& cycle = _userController->User().SeedData;
  cycle = AdvanceSeedCycle(cycle, std::move(seeds), _locationController->CurrentLocationIndex());
  Log::Info(Format("[CheckSeedData] Seed is [{0}]", cycle->LastSeed));
  // Chosen before the save, so that a failed save still leaves the run with its board.
  _modelsController->SetSeedModel(cycle->LastSeed);
  try {
    co_await _userController->SaveUserData();
  } catch (const std::exception&) {
    Log::CurrentException();  // A full disk must not keep the run from opening.
  }
}

// Points come first, then a cell for each point with its content and view. The cells are added in
// the order of the points, which CellAt relies on to find them by position.
void GamePlayController::ConstructCells() {
  Game::FieldViewController& field = *_fieldViewController;
  field.ConstructCellPoints(_sceneBehaviour->LevelData().LevelConfig);
  _cameraGestureMoveController->SetMaxYPositions(field.MinY, field.MaxY);

  for (const auto& [id, point] : field.CellPoints()) {
    ICell& cell = *_cells.Add(id, Make<CellData>(*point));
    CellContent content = _modelsController->GetCellProperty(cell.Index);
    cell.SetData(content.EventType, std::move(content.ViewType), std::move(content.Model), content.ForceStop);
    field.SetPropertyView(id, cell.EventType, cell.ViewType);
  }
  for (const auto& [id, cell] : _cells) {
    if (cell->EventType != CellEventType::MiniBoss && cell->EventType != CellEventType::Boss) continue;
    // Both cells have their views by now, which the preview reads. A boss on cell 0 has none
    // before it and is given itself as the predecessor.
    _enemiesPreview.CreateEnemyPreview(*_sceneBehaviour, *cell, *CellAt(std::max(cell->Index - 1, 0)));
  }
}

Task<> GamePlayController::CreatePlayerPinAsync(Scope&) {
  LevelData& levelData = _sceneBehaviour->LevelData();
  const Prefab* prefab = co_await _resourceManager->LoadPrefab(levelData.LevelConfig.PlayerPinViewName);
  _playerPinView = prefab->Instantiate(_fieldViewController->GetNode()).TryGet<Game::PlayerPinView>();
  // Ends Build here, before the pin is placed or the dice are listened to.
  if (!_playerPinView) throw std::runtime_error("PlayerView is null");
  levelData.LevelState.PinCharacter = CreateRunHero(*_sceneBehaviour, *_playerPinView);
}

// Throws through CellAt when the board is empty. The current id is set before OnProcessCell is
// raised, so listeners that ask for the current cell get this one.
void GamePlayController::PlaceOnFirstCell() {
  const Ptr<ICell> first = CellAt(0);
  _currentCellId = first->Id;
  ProcessCellHandler(first);

  // The middle of the zigzag lies between these two.
  const auto xOf = [this](int position) { return CellAt(position)->CellPoint->ViewRefPoint().Position().x; };
  // With the default layout, cells 2 and 3 stand at 260 and 390 from the first, which gives 325,
  // half of the row's 650. CellAt clamps the positions, so a shorter board still gets an x.
  _cameraGestureMoveController->SetFixedX((xOf(2) + xOf(3)) / 2);
  _cameraGestureMoveController->MoveCameraInstantlyTo(first->CellPoint->ViewRefPoint().Position());

  _playerPinView->GetNode().SetPosition(first->CellPoint->View()->PinPosition());
  _playerPinView->SetSortOrder(first->SortOrder + 1);
  _sceneBehaviour->MoveBattleBackground();
}

// The camera rests at its lowest while the pin is on the first cells, so it goes there again if it rested before.
void GamePlayController::KeepCellsClearOf(Rect fromCamera, float gap) {
  // Without a board there is nothing to keep clear, as before the first run or after Dispose.
  if (!_fieldViewController || !_cameraGestureMoveController || _cells.empty()) return;
  const Game::FieldViewController& field = *_fieldViewController;
  const Vec2 camera = _cameraManager->MainCamera->GetNode().Position();
  std::vector<Rect> cells;
  for (const auto& [id, point] : field.CellPoints()) {
    if (const Ref<CellView>& view = point->View()) cells.push_back(view->TileArea());
  }
  // The camera moves up and down only, so the area's columns are where they stand now.
  const Rect keepClear{fromCamera.x + camera.x, fromCamera.y, fromCamera.width, fromCamera.height};
  // Starts from the field's own MinY and not from the limit now in force, so a smaller or higher
  // area lets the limit rise again.
  const float lowest = LowestCameraClearOf(field.MinY, cells, keepClear, gap);
  if (lowest == _cameraGestureMoveController->MinY()) return;
  // Must be read before the new range is set, since it compares the camera with the old lowest. A
  // camera that the player has moved up, or that is still moving, is left where it is.
  const bool resting =
      camera.y <= _cameraGestureMoveController->MinY() + RestingSlack && !_cameraGestureMoveController->IsMoving();
  _cameraGestureMoveController->SetMaxYPositions(lowest, field.MaxY);
  const Ptr<ICell>* current = _cells.Find(_currentCellId);
  if (resting && current) {
    _cameraGestureMoveController->MoveCameraInstantlyTo((*current)->CellPoint->ViewRefPoint().Position());
  }
}

void GamePlayController::Dispose() {
  // The figures go before the views are reset, as they were instantiated on the spawn points of
  // those views.
  _enemiesPreview.RemoveAllEnemiesPreview();
  // The exchange empties _cells before the loop starts, so code that looks at the board during the
  // resets finds no cells rather than half of them.
  for (const auto& [id, cell] : std::exchange(_cells, {})) {
    if (_fieldViewController) _fieldViewController->ResetPropertyView(id);
    cell->ResetData();
  }
  _stopMoveCell = nullptr;
  _diceController->Dispose();
  _rolls.Dispose();
  _debugClicks.Dispose();
  if (Core::VersionOrigin::IsCheatsEnabled()) DebugTextChanged("...");
}

// Looks the id up in five kinds of model, and the first kind in the list that has it wins: an id
// shared by a choice and an elixir starts the choice. Bosses and mini-bosses are not searched.
bool GamePlayController::StartExternalEvent(const std::string& eventId) {
  const ModelsController& models = *_modelsController;
  const std::pair<CellEventType, Ptr<ICellProperty>> candidates[] = {
      {CellEventType::Choice, FindModel(models.EventModels, eventId)},
      {CellEventType::MiniGame, FindModel(models.MiniGameModels, eventId)},
      {CellEventType::Enemy, FindModel(models.EnemyModels, eventId)},
      {CellEventType::ChangeStats, FindModel(models.ChangeStatsModels, eventId)},
      {CellEventType::Elixir, FindModel(models.ElixirBundleModels, eventId)},
  };
  for (const auto& [eventType, model] : candidates) {
    if (!model) continue;
    // Not awaited, so true means that the event was found and started, not that it has ended.
    _cellPropertiesController->ProcessCellAsync(eventType, model, TileIndex.Value());
    return true;
  }
  return false;
}

void GamePlayController::SendStata(const std::string& actionName, int steps) {
  // Not found before the first cell is placed or after Dispose; then nothing is sent.
  const Ptr<ICell>* cell = _cells.Find(_currentCellId);
  if (!cell) return Log::Error("Cell " + _currentCellId + " not found");
  _statistics.SendBoardEvent(actionName, **cell, steps);
}

void GamePlayController::SendCustomStata(CustomStata stata) { _statistics.SendFeatureEvent(stata, TileIndex.Value()); }

// Listeners are called first, so the developer's line is built from the cell as they leave it.
void GamePlayController::ProcessCellHandler(const Ptr<ICell>& cell) {
  OnProcessCell(cell);
  if (Core::VersionOrigin::IsCheatsEnabled())
    DebugTextChanged(DescribeForDeveloper(*cell, _userController->User().SeedData));
}

// Only the upper end is clamped: on a board of 12 cells position 15 gives cell 11, but a negative
// position must be ruled out by the caller. The reference points into _cells, so copy the pointer
// if the board may be disposed while it is in use.
const Ptr<ICell>& GamePlayController::CellAt(int position) const {
  if (_cells.empty()) throw std::out_of_range("The board has no cells");
  return std::next(_cells.begin(), std::min<ptrdiff_t>(position, std::ssize(_cells) - 1))->second;
}

// Null means either the end of the board or a broken link; only the latter, an unknown id or a
// missing next cell, is logged.
Ptr<ICell> GamePlayController::GetNextCell(const std::string& cellId) const {
  const Ptr<ICell> cell = FindModel(_cells, cellId);
  if (!cell) Log::Error("Cell point " + cellId + " not found");
  if (!cell || cell->IsLastPoint()) return nullptr;

  Ptr<ICell> next = FindModel(_cells, cell->NextPointId);
  if (!next) Log::Error("Next sell point " + cell->NextPointId + " not found");
  return next;
}

}  // namespace bw::Game
