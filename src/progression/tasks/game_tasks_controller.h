// What the daily quests and the achievements share: a list of live tasks built from saved records, fed by gameplay,
// ordered for display and reported to analytics, with an icon on the home screen.
#pragma once

#include <string>
#include <vector>

#include "progression/home/events_icons_manager.h"
#include "progression/tasks/game_task.h"
#include "shell/scenes/scene.h"
#include "tutorial/tutorial_contracts.h"

namespace bw::Core {
class IConfigsController;
class IUserController;
class StatisticActionsController;
}  // namespace bw::Core

namespace bw::Game {

// A list of tasks as its window sees it.
class IGameTaskController {
 public:
  virtual ~IGameTaskController() = default;

  // By priority; within one, what can be claimed comes first, then the most advanced, and what is done comes last.
  virtual std::vector<Ptr<BaseGameTaskController>> GetActiveControllers() const = 0;
  virtual void MainWindowOpened() = 0;

  Event<> TasksUpdated;  // tasks have come or gone
};

class BaseGameTasksController : public Core::BaseController,
                                public IGameTaskController,
                                public IEventIconGameController,
                                public ITutorialCustomConditionChecker {
 public:
  void OnAfterInit() override;

  // Only the first enabling builds the list. In the game that is the one at start-up.
  void Enable();
  bool TryEnable();
  void OnAfterSceneShow(Core::Scene scene);

  // How gameplay reports what it counts. Does nothing while the list holds no task of that type.
  void Feed(TaskType type, int amount);
  Ptr<BaseGameTaskController> GetControllerByType(TaskType type) const;
  void CompleteActiveQuests();

  std::vector<Ptr<BaseGameTaskController>> GetActiveControllers() const override;
  void MainWindowOpened() override { SavedList().IsAnyUpdates = false; }

  // Both lists show once the daily quests have opened. They count from the start.
  bool IsActive() const;
  bool IsTutorialStartConditionTrue(const std::string&) const override { return IsActive(); }
  bool CanShow() const override { return IsActive(); }
  bool IsNotificationActive() const override;

 protected:
  virtual const char* StatisticName() const = 0;
  virtual GameTasksData& SavedList() const = 0;
  virtual Ptr<GameTaskModel> GetTaskModel(const std::string& id) const = 0;
  // Null for a type that this list cannot count.
  virtual Ptr<BaseGameTaskController> MakeTask(Ptr<GameTaskData> data, Ptr<GameTaskModel> model) const = 0;
  virtual void OnEnable() = 0;
  virtual void OnTaskCompleted(BaseGameTaskController& task);

  // Brings the live tasks in line with the saved list. One whose record is still there stays the same object.
  void UpdateControllers();
  void Report(const char* action, const std::string& taskId);

  Inject<Core::IUserController> _userController;
  Inject<Core::IConfigsController> _configsController;

 private:
  Ptr<BaseGameTaskController> CreateController(const Ptr<GameTaskData>& data);

  Inject<Core::StatisticActionsController> _statistics;
  Inject<EventsIconsManager> _eventsIconsManager;
  std::vector<Ptr<BaseGameTaskController>> _controllers;
  bool _isEnabled = false;
};

}  // namespace bw::Game
