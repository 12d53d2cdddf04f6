// One move of the board, from the roll to the moment at which the dice can be rolled again.
#include "abilities/characters/character_animation.h"
#include "abilities/characters/character_controller.h"
#include "abilities/characters/character_view.h"
#include "engine/async/wait.h"
#include "engine/core/finally.h"
#include "engine/events/signal_bus.h"
#include "engine/render/camera.h"
#include "engine/rig/rig.h"
#include "run/board/camera_gesture_move_controller.h"
#include "run/board/dice_controller.h"
#include "run/board/field_view_controller.h"
#include "run/board/game_play_controller.h"
#include "run/board/stand_off.h"
#include "run/cells/cell_properties_controller.h"
#include "run/elixirs/elixirs_interfaces.h"
#include "run/level/models_controller.h"
#include "run/scene/base_core_scene_behaviour.h"
#include "run/views/cell_view.h"
#include "run/views/player_pin_view.h"
#include "run_ui/dice/dice_panel.h"
#include "state/player/user_controller.h"
#include "state/player/user_data.h"
#include "tutorial/tutorial_signals.h"
#include "ui/camera/camera_manager.h"
#include "ui/sound/sound_manager_interface.h"

namespace bw::Game {
namespace {

// The pin sets off when this much of the dice's clip would have played at its own pace.
constexpr float ShareOfThrowAwaited = 0.5f;
constexpr float StepSoundPeriod = 0.1f;
constexpr float LongestStepSound = 3;
// Between the pin and a figure that it halts before, enough to take in their idling and the pin's cast.
constexpr float StandOffGap = 40;

CancellationSource StartStepSound(UI::ISoundManager& sounds) {
  using enum UI::AudioClipType;
  return sounds.PlayPeriodically({Sound_Steps_01, Sound_Steps_02, Sound_Steps_03, Sound_Steps_04, Sound_Steps_05,
                                  Sound_Steps_06, Sound_Steps_07, Sound_Steps_08},
                                 StepSoundPeriod, {}, LongestStepSound);
}

// The pin ends a move on such a cell with a jump.
bool IsImportantCell(const ICell& cell) { return cell.EventType >= CellEventType::Heal; }

// The tutorials of the configuration start on these names, the crossed-over "event" and "heal" included.
std::string TutorialNameOf(CellEventType eventType) {
  static constexpr std::array Names{"",         "start", "stats",    "event", "heal",
                                    "minigame", "enemy", "miniboss", "boss",  "elixir"};
  if (eventType == CellEventType::None) Log::Info("Error! Cell property type hasn't be None type");
  return std::string("cell_") + Names.at(static_cast<size_t>(eventType));
}

}  // namespace

void GamePlayController::NextRollHandler(int steps, int fakeStep) {
  if (!std::exchange(_isMoving, true)) MakeMoveAsync(*_sceneBehaviour, steps, fakeStep, false);
}

Task<> GamePlayController::MakeMoveAsync(Scope& run, int steps, int fakeStep, bool secondMove) {
  const bool isCut = fakeStep > 0;
  const int shownValue = isCut ? fakeStep : steps;
  const int remainder = shownValue - steps;

  if (const auto dice = UI::DicePanel::Find()) dice->SetInteractableButton(false);
  if (!secondMove) co_await ThrowDiceAsync(run, steps, shownValue);

  _stopMoveCell = CellAt(_cells.at(_currentCellId)->Index + std::min<int>(steps, _cells.size()));
  if (_isTutorLoc) CellTutorCheck();
  co_await HighlightCellsAsync(run, shownValue);

  const Ptr<ICell> reached = co_await WalkAsync(run, steps, isCut);
  if (!reached) co_return FinishMoving();
  SendStata("roll", steps);
  if (reached->IsLastPoint()) co_return co_await PlayBossCellAsync(run, reached);

  const bool hadEvent = co_await PlayStopCellAsync(run, reached);
  if (remainder > 0 && !_sceneBehaviour->LevelData().LevelState.Lose) {
    co_return co_await MakeMoveAsync(run, remainder, 0, true);
  }
  if (hadEvent) {
    _sceneBehaviour->SaveRun();
    _userController->SaveUserData();
  }
  FinishMoving();
}

Task<> GamePlayController::ThrowDiceAsync(Scope&, int steps, int shownValue) {
  const auto dice = UI::DicePanel::Find();
  if (!dice) co_return;
  const float seconds = dice->GetAnimTime(steps) * ShareOfThrowAwaited;
  dice->ThrowDiceAsync(shownValue);
  co_await Delay(seconds);
}

Task<> GamePlayController::HighlightCellsAsync(Scope&, int steps) {
  for (Ptr<ICell> cell = GetNextCell(_currentCellId); cell && steps > 0; cell = GetNextCell(cell->Id), --steps) {
    const Task<> lighting = cell->CellPoint->View()->PlayEnableHighlightAnimAsync(steps == 1 || cell->IsLastPoint());
    if (!cell->IsLastPoint()) co_await lighting;
  }
}

Task<Ptr<ICell>> GamePlayController::WalkAsync(Scope& run, int steps, bool randomEncounter) {
  PinAnimation().WalkAnimation();
  const Finally silence([sound = StartStepSound(*_soundManager)] { sound.Cancel(); });

  const Vec2 destination = _stopMoveCell->CellPoint->ViewRefPoint().Position();
  if (destination.y > _cameraManager->MainCamera->GetNode().Position().y) {
    _cameraGestureMoveController->SmoothMoveTo(destination);
  }

  Ptr<ICell> reached;
  for (Ptr<ICell> cell = GetNextCell(_currentCellId); cell && steps > 0; cell = GetNextCell(cell->Id), --steps) {
    const bool isFinalStep = steps == 1;
    co_await MovePlayerToCellPointAsync(run, cell, isFinalStep, randomEncounter);
    if (isFinalStep && IsImportantCell(*cell)) co_await Delay(FieldViewController::DelayBeforeLastStep);
    RecordProgress(*cell);
    reached = cell;
  }
  PinAnimation().IdleAnimation();
  co_return reached;
}

Task<> GamePlayController::MovePlayerToCellPointAsync(Scope&, Ptr<ICell> cell, bool isFinalStep, bool randomEncounter) {
  const Ref<CellView> view = cell->CellPoint->View();
  const Ref<Game::PlayerPinView> pin = _playerPinView;
  _currentCellId = cell->Id;
  pin->SetSortOrder(cell->SortOrder + 1);

  // Both are measured as they stand, before either begins its leap or its blow.
  const Ref<BaseEnemy> figure = isFinalStep ? _enemiesPreview.Find(cell->Id) : Ref<BaseEnemy>();
  const Vec2 start = pin->GetNode().Position(), spot = view->PinPosition();
  const Vec2 end = figure ? StandBefore(*cell, *figure, *pin) : spot;
  // Towards where it goes, or else towards the figure that it halts before.
  pin->SetDirection(figure ? spot.x >= end.x : end.x >= start.x);

  const bool jumps = isFinalStep && IsImportantCell(*cell);
  if (jumps && !randomEncounter) PinAnimation().JumpAnimation();
  if (jumps && randomEncounter && view->CharacterController)
    view->CharacterController->AnimationController().AttackAnimation();

  const float duration = Distance(start, end) * (jumps ? FieldViewController::JumpTime : FieldViewController::MoveTime);
  for (float elapsed = 0; elapsed < duration;) {
    elapsed += Time::Delta();
    pin->GetNode().SetPosition(Lerp(start, end, elapsed / duration));
    co_await NextFrame();
  }
  pin->GetNode().SetPosition(end);

  if (isFinalStep && randomEncounter) PinAnimation().CastAnimation();
  view->PlayDisableHighlightAnimAsync();
}

// Drawn on its cell, the pin would cover the figure that waits there; so it halts before it on the way it came,
// still facing it, and the figure stays on its island.
Vec2 GamePlayController::StandBefore(const ICell& cell, BaseEnemy& figure, Game::PlayerPinView& pin) const {
  std::vector<Vec2> pathBack;
  for (int index = cell.Index; index >= 0; --index) pathBack.push_back(CellAt(index)->CellPoint->View()->PinPosition());
  // As wide on both sides as on its wider one, so that it may turn either way where it halts.
  const Vec2 position = pin.GetNode().Position();
  const Rect area = pin.SkeletonAnimation->Area();
  const float reach = std::max(position.x - area.x, area.Max().x - position.x);
  const Rect aroundPin{-reach, area.y - position.y, 2 * reach, area.height};

  const StandOff standOff = StandOffPoint(pathBack, figure.SkeletonAnimation->Area(), aroundPin, StandOffGap);
  // Drawn in front of the cells between which it halts, as on a cell of its own.
  pin.SetSortOrder(CellAt(cell.Index - static_cast<int>(standOff.Behind))->SortOrder + 1);
  return standOff.Point;
}

void GamePlayController::RecordProgress(const ICell& cell) {
  TileIndex.Set(cell.Index);
  Core::UserGameData& game = *_userController->User().GameData;
  if (game.IsReplay()) return;
  game.MaxTilesPassed = std::max(game.MaxTilesPassed, cell.Index);
  game.MaxPercentPassed = FloorToInt(static_cast<float>(game.MaxTilesPassed) / static_cast<float>(_cells.size()) * 100);
}

Task<bool> GamePlayController::PlayStopCellAsync(Scope&, Ptr<ICell> cell) {
  _cameraGestureMoveController->BlockMoving(true);
  _sceneBehaviour->MoveBattleBackground();
  ProcessCellHandler(cell);
  const bool hadEvent =
      co_await _cellPropertiesController->ProcessCellAsync(cell->EventType, cell->CellProperty, TileIndex.Value());

  _enemiesPreview.RemoveEnemyPreview(cell->Id);
  cell->CellPoint->View()->SetPassed(true);
  co_return hadEvent;
}

// The fight decides the run, so the dice stay locked.
Task<> GamePlayController::PlayBossCellAsync(Scope&, Ptr<ICell> cell) {
  if (_isTutorLoc) _signalBus->Fire(TutorialSignal{"stopMove"});
  const auto boss = cell->CellProperty ? FindModel(_modelsController->EnemyModels, cell->CellProperty->Id) : nullptr;
  if (!boss) co_return Log::Error("Boss " + cell->Id + " model not found");

  _cameraGestureMoveController->BlockMoving(true);
  _sceneBehaviour->MoveBattleBackground();
  if (co_await _cellPropertiesController->ProcessBossBattleAsync(boss)) {
    _enemiesPreview.RemoveEnemyPreview(cell->Id);
    cell->CellPoint->View()->SetPassed(true);
    PinAnimation().JumpAnimation();
  } else {
    PinAnimation().DieAnimation();
  }
  _elixirsController->CountElixirSteps(cell->Id);
}

void GamePlayController::FinishMoving() {
  _elixirsController->CountElixirSteps(_currentCellId);
  _diceController->SetCurrentIndex(_cells.at(_currentCellId)->Index);
  _isMoving = false;
  if (const auto dice = UI::DicePanel::Find()) dice->SetInteractableButton(true);
  _cameraGestureMoveController->BlockMoving(false);
}

// At the ends of the board the camera cannot centre the cell, so there the tutorial has a variant of its own.
void GamePlayController::CellTutorCheck() {
  const bool isAtEnd = _stopMoveCell->Index <= 1 || _stopMoveCell->IsLastPoint();
  _signalBus->Fire(TutorialStartSignal{TutorialNameOf(_stopMoveCell->EventType) + (isAtEnd ? "_right" : "")});
}

CharacterAnimationController& GamePlayController::PinAnimation() const {
  return _sceneBehaviour->LevelData().LevelState.PinCharacter->AnimationController();
}

}  // namespace bw::Game
