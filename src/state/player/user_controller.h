// The keeper of the player record: loads or creates it, and saves it.
#pragma once

#include <functional>
#include <optional>

#include "engine/async/task.h"
#include "engine/core/inject.h"
#include "engine/events/observable.h"
#include "shell/logging/logger.h"
#include "state/player/user_data.h"

namespace bw {
class IFileSystem;
class Lifecycle;
}  // namespace bw

namespace bw::Core {

class ABTestController;
class IResourceManager;

class IUserController {
 public:
  virtual ~IUserController() = default;

  // Null before `Init`. Migration replaces the record, so nobody keeps it or a part of it before `OnInit`.
  virtual Ptr<UserData> GetState() const = 0;
  UserData& User() const { return *GetState(); }

  // Queues a save, which records the record as it stands at the end of this frame; there is no need to await it. The
  // two flags change nothing.
  virtual Task<> SaveUserData(bool sendServer = false, bool addDelay = false) = 0;
  // Runs `change` at once. However often it asks for a save, no save holds only a part of it; the task ends when all
  // of it is on the disk. A save that finds the disk full fails none of it: it ends with the first save that lands.
  virtual Task<> SaveAtomically(const std::function<void()>& change) {
    change();
    return SaveUserData();
  }

  // True from a save that failed for want of disk space until one lands. Meanwhile the save is tried again every few
  // seconds.
  Observable<bool> DiskFull;

  // Steps of start-up: read the save or begin a new game, give a new game its test branch's overlay, and migrate.
  virtual void Init() = 0;
  virtual void FillState() = 0;
  virtual void ValidateState() = 0;

  // Replaces the record by the default one, which the caller completes. False when there is none.
  virtual bool Reset(IResourceManager& resource) = 0;
};

class UserController final : public Scoped, public IUserController {
 public:
  Ptr<UserData> GetState() const override { return _user; }
  // Saves run one after another. The call that finds none running waits for all of them, and hears of a failure.
  Task<> SaveUserData(bool sendServer = false, bool addDelay = false) override;
  Task<> SaveAtomically(const std::function<void()>& change) override;

  void Init() override;
  void FillState() override;
  void ValidateState() override;
  bool Reset(IResourceManager& resource) override;

  // The default record, with new ids and this build's versions.
  static Ptr<UserData> CreateNewUser(IResourceManager& resources);
  // Wipes what the game has stored on the device. The record in memory stays.
  static void ClearState();

 private:
  Ptr<UserData> ReadUser() const;
  void Install(Ptr<UserData> user);
  void StartPendingSave();
  Task<> HandOver(Task<> queue, TaskSource<> asked);
  Task<> ProcessQueue();
  Task<> PerformSave();
  Task<> SaveWhenThereIsRoom();

  Inject<IResourceManager> _resourceManager;
  LazyInject<ABTestController> _abTestController;
  Inject<IFileSystem> _files;
  Inject<Lifecycle> _lifecycle;
  TypedLogger<IUserController> _logger;

  Ptr<UserData> _user;
  Subscription _changeHandler;
  bool _isFirstLoad = false;
  bool _stateLoaded = false;
  bool _isProcessingQueue = false;
  bool _isTryingAgain = false;
  // Every save writes the record as it is when its turn comes, so the queue is only a count.
  int _queuedSaves = 0;
  bool _isChangingAtomically = false;
  // Those who wait for the next save to reach the disk.
  std::vector<TaskSource<>> _awaitingSave;
  // Those whose save found the disk full, who wait for the next one that lands.
  std::vector<TaskSource<>> _awaitingRoom;
  // The save asked for in this frame, which begins at its end.
  std::optional<TaskSource<>> _pendingSave;
};

}  // namespace bw::Core
