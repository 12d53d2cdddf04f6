// The keeper of the player record: loads or creates it, and saves it.
#pragma once

#include <functional>

#include "engine/async/task.h"
#include "state/player/user_data.h"

namespace bw::Core {

class IResourceManager;

class IUserController {
 public:
  virtual ~IUserController() = default;

  // Null before `Init`. Migration replaces the record, so nobody keeps it or a part of it before `OnInit`.
  virtual Ptr<UserData> GetState() const = 0;
  UserData& User() const { return *GetState(); }

  // Queues a save; there is no need to await it. The two flags change nothing.
  virtual Task<> SaveUserData(bool sendServer = false, bool addDelay = false) = 0;
  // Runs `change` at once. However often it asks for a save, no save holds only a part of it; the task ends when all
  // of it is on the disk.
  virtual Task<> SaveAtomically(const std::function<void()>& change) {
    change();
    return SaveUserData();
  }

  // Steps of start-up: read the save or begin a new game, give a new game its test branch's overlay, and migrate.
  virtual void Init() = 0;
  virtual void FillState() = 0;
  virtual void ValidateState() = 0;

  // Replaces the record by the default one, which the caller completes. False when there is none.
  virtual bool Reset(IResourceManager& resource) = 0;
};

}  // namespace bw::Core
