// Puts the player into the branches of the running A/B tests. The user id alone decides, so a player keeps them.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/inject.h"
#include "engine/json/record.h"
#include "shell/logging/logger.h"
#include "shell/startup/base_controller.h"

namespace bw::Core {

class IConfigsController;
class IUserController;

struct ABTestGroupModel {
  // Which byte of the user id decides.
  int slot = 0;
  // The files under test, and the postfix of each branch but the control.
  std::vector<std::string> configs, branches;
  BW_RECORD(slot, configs, branches);
};

struct ABTestModel {
  std::vector<ABTestGroupModel> activeTests;
  BW_RECORD(activeTests);
};

class ABTestController : public BaseController {
 public:
  void OnStateLoaded() override;

  // What to append to a file's name; empty in the control branch, and for a file that is not under test.
  std::string GetConfigPostfix(const std::string& target) const;
  // A byte of the user id; 0 for a slot that it lacks.
  int GetValueBySlot(int slot) const;
  int GetUserGroup() const { return _userGroup; }
  const std::map<int, int>& GetSlotsValue() const { return _slots; }

 private:
  void PrepareSlots(const std::string& userId);
  void AssignBranch(const ABTestGroupModel& test, const std::string& config);

  Inject<IUserController> _userController;
  Inject<IConfigsController> _configsController;
  TypedLogger<ABTestController> _logger;

  int _userGroup = 0;
  std::map<int, int> _slots;
  std::map<std::string, std::string> _postfixes;
};

}  // namespace bw::Core
