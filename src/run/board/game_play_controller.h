// The board in play. It builds a run's cells, pin and waiting bosses, and plays one move for each roll of the dice:
// the throw, the lights ahead, the walk, and the event of the cell where the pin stops. It serves run after run; a
// move belongs to its run's scope, and a roll that comes during a move is ignored.
#pragma once

#include <string>

#include "engine/core/inject.h"
#include "engine/core/math.h"
#include "run/board/board_statistics.h"
#include "run/board/enemy_previews.h"
#include "run/board/game_play_interface.h"

namespace bw {
class SignalBus;
}
namespace bw::Core {
class IResourceManager;
class IUserController;
}  // namespace bw::Core
namespace bw::UI {
class CameraManager;
class ISoundManager;
}  // namespace bw::UI

namespace bw::Game {

class CharacterAnimationController;
class DiceController;
class ICellPropertiesController;
class IChoiceController;
class IElixirsController;
class IMiniGameController;
class LocationController;
class ModelsController;

class GamePlayController final : public IGamePlayController {
 public:
  Task<> ConstructAsync(BaseCoreSceneBehaviour& sceneBehaviour, Game::FieldViewController& fieldViewController,
                        CameraGestureMoveController& cameraGestureMoveController) override;
  void Dispose() override;

  bool IsTutorLoc() const override { return _isTutorLoc; }
  const Ref<Game::FieldViewController>& FieldViewController() const override { return _fieldViewController; }
  const OrderedMap<std::string, Ptr<ICell>>& Cells() const override { return _cells; }
  const std::string& CurrentCellID() const override { return _currentCellId; }
  const Ptr<ICell>& StopMoveCell() const override { return _stopMoveCell; }
  const Ref<Game::PlayerPinView>& PlayerPinView() const override { return _playerPinView; }
  void KeepCellsClearOf(Rect fromCamera, float gap) override;
  const EnemyPreviews& EnemiesPreview() const { return _enemiesPreview; }
  // From a roll until the dice may be rolled again, which after the boss they never may.
  bool IsMoving() const { return _isMoving; }

  bool StartExternalEvent(const std::string& eventId) override;
  void SendStata(const std::string& actionName, int steps) override;
  void SendCustomStata(CustomStata stata) override;

  // A line about the current cell for the developer's overlay. Raised only in builds with cheats.
  Event<std::string> DebugTextChanged;

 private:
  // Building the board
  Task<> Build(Scope& run);
  Task<> CheckSeedDataAsync(Scope& run);
  void ConstructCells();
  Task<> CreatePlayerPinAsync(Scope& run);
  void PlaceOnFirstCell();

  // A move. `fakeStep` is the full roll when a mini-boss has cut it down to `steps`, else 0.
  void NextRollHandler(int steps, int fakeStep);
  Task<> MakeMoveAsync(Scope& run, int steps, int fakeStep, bool secondMove);
  Task<> ThrowDiceAsync(Scope& run, int steps, int shownValue);
  Task<> HighlightCellsAsync(Scope& run, int steps);
  // Gives the cell where the walk has ended.
  Task<Ptr<ICell>> WalkAsync(Scope& run, int steps, bool randomEncounter);
  Task<> MovePlayerToCellPointAsync(Scope& run, Ptr<ICell> cell, bool isFinalStep, bool randomEncounter);
  // Where the pin halts on its last step onto a cell where a figure waits.
  Vec2 StandBefore(const ICell& cell, BaseEnemy& figure, Game::PlayerPinView& pin) const;
  void RecordProgress(const ICell& cell);
  // True when the cell had an event to play.
  Task<bool> PlayStopCellAsync(Scope& run, Ptr<ICell> cell);
  Task<> PlayBossCellAsync(Scope& run, Ptr<ICell> cell);
  void FinishMoving();

  void ProcessCellHandler(const Ptr<ICell>& cell);
  void CellTutorCheck();
  // The last cell for a position beyond it.
  const Ptr<ICell>& CellAt(int position) const;
  Ptr<ICell> GetNextCell(const std::string& cellId) const;
  CharacterAnimationController& PinAnimation() const;

  Inject<Core::IResourceManager> _resourceManager;
  Inject<Core::IUserController> _userController;
  Inject<UI::ISoundManager> _soundManager;
  Inject<UI::CameraManager> _cameraManager;
  Inject<SignalBus> _signalBus;
  Inject<ModelsController> _modelsController;
  Inject<DiceController> _diceController;
  Inject<LocationController> _locationController;
  Inject<ICellPropertiesController> _cellPropertiesController;
  Inject<IChoiceController> _choiceController;
  Inject<IMiniGameController> _miniGameController;
  Inject<IElixirsController> _elixirsController;
  BoardStatistics _statistics;

  Ref<BaseCoreSceneBehaviour> _sceneBehaviour;
  Ref<Game::FieldViewController> _fieldViewController;
  Ref<CameraGestureMoveController> _cameraGestureMoveController;
  Ref<Game::PlayerPinView> _playerPinView;
  EnemyPreviews _enemiesPreview;
  OrderedMap<std::string, Ptr<ICell>> _cells;
  std::string _currentCellId;
  Ptr<ICell> _stopMoveCell;
  Subscription _rolls, _debugClicks;
  bool _isTutorLoc = false;
  bool _isMoving = false;
};

}  // namespace bw::Game
