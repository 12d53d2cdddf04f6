// The board of the run in progress, as the scene, the windows and the events see it.
#pragma once

#include <string>

#include "engine/async/task.h"
#include "engine/core/math.h"
#include "engine/core/ordered_map.h"
#include "engine/events/observable.h"
#include "run/board/cell.h"

namespace bw::Game {

class BaseCoreSceneBehaviour;
class CameraGestureMoveController;
class FieldViewController;
class PlayerPinView;

// A statistic of some feature of the run. The board adds the run's context.
struct CustomStata {
  std::string eventName, actionName;
  std::string str1, str2, str3, str4;
  int int5 = 0;
};

class IGamePlayController {
 public:
  virtual ~IGamePlayController() = default;

  // Builds the cells and the pin and starts listening to the dice. Every move ends with the scene's scope.
  virtual Task<> ConstructAsync(BaseCoreSceneBehaviour& sceneBehaviour, Game::FieldViewController& fieldViewController,
                                CameraGestureMoveController& cameraGestureMoveController) = 0;
  virtual void Dispose() = 0;

  // Whether the run is on the first location.
  virtual bool IsTutorLoc() const = 0;
  virtual const Ref<Game::FieldViewController>& FieldViewController() const = 0;
  // By id, in walking order.
  virtual const OrderedMap<std::string, Ptr<ICell>>& Cells() const = 0;
  // Changes as a step begins.
  virtual const std::string& CurrentCellID() const = 0;
  // Where the current move is to end.
  virtual const Ptr<ICell>& StopMoveCell() const = 0;
  virtual const Ref<Game::PlayerPinView>& PlayerPinView() const = 0;
  // Lets the camera stand as low as it must for every cell to keep `gap` from a control over the board, as the roll
  // button is over the first cells on a short screen. `fromCamera` is its area in world units from the camera's middle.
  virtual void KeepCellsClearOf(Rect fromCamera, float gap) = 0;

  // Starts the level's event of that id where the pin stands; false when there is none.
  virtual bool StartExternalEvent(const std::string& eventId) = 0;

  virtual void SendStata(const std::string& actionName, int steps) = 0;
  virtual void SendCustomStata(CustomStata stata) = 0;

  // With the first cell, and with every cell that the pin stops on but the boss's.
  Event<Ptr<ICell>> OnProcessCell;
  // The index of the cell last reached; changes as a step ends.
  Observable<int> TileIndex;
};

}  // namespace bw::Game
