/*
 * Once the state has loaded, turns the user id into numbered byte slots and lets the slot that
 * each active test names pick a branch for that test's files. The configuration must already hold
 * the tests by then, and the postfixes must be set before the remaining files are loaded by name.
 */
#include "state/config/ab_test_controller.h"

#include <charconv>

#include "engine/core/strings.h"
#include "services/analytics/statistic_data.h"
#include "state/config/configs_controller.h"
#include "state/player/user_controller.h"

namespace bw::Core {
namespace {

constexpr size_t DigitsInSlot = 2;

int ParseSlot(std::string_view digits) {
  uint8_t value = 0;
  const char* end = digits.data() + digits.size();
  // Parsing has to reach the end of both digits: "1g" stops after the first and is rejected.
  if (digits.size() != DigitsInSlot || std::from_chars(digits.data(), end, value, 16).ptr != end) {
    throw std::invalid_argument(Format("\"{0}\" in the user id is no pair of hexadecimal digits", digits));
  }
  return value;
}

}  // namespace

void ABTestController::OnStateLoaded() {
  const std::string& userId = _userController->User().StatisticData->UserId;
  try {
    // For an id shorter than two characters the subtraction wraps around, `substr` throws, and the
    // handler below logs it.
    _userGroup = ParseSlot(userId.substr(userId.size() - DigitsInSlot));
    PrepareSlots(userId);
    for (const ABTestGroupModel& test : _configsController->SystemModel().ABTestModel->activeTests) {
      for (const std::string& config : test.configs) AssignBranch(test, config);
    }
  } catch (const std::exception& error) {
    _logger.LogError(error.what());
  }
}

std::string ABTestController::GetConfigPostfix(const std::string& target) const {
  return _postfixes.contains(target) ? _postfixes.at(target) : "";
}

int ABTestController::GetValueBySlot(int slot) const { return _slots.contains(slot) ? _slots.at(slot) : 0; }

void ABTestController::PrepareSlots(const std::string& userId) {
  const std::string digits = ReplaceAll(userId, "-", "");
  for (size_t position = 0; position < digits.size(); position += DigitsInSlot) {
    // Slots count bytes after the dashes are gone: "3f2a-91" gives 63 in slot 0, 42 in slot 1 and
    // 145 in slot 2.
    _slots[static_cast<int>(position / DigitsInSlot)] = ParseSlot(digits.substr(position, DigitsInSlot));
  }
}

void ABTestController::AssignBranch(const ABTestGroupModel& test, const std::string& config) {
  if (_postfixes.contains(config)) {
    return _logger.LogError("Ab test contains duplicate config in another slot! Config: " + config);
  }
  if (!_slots.contains(test.slot)) return _logger.LogError("Ab test not contains slot: {0}", test.slot);

  // Branch 0 is the control.
  const size_t branch = _slots.at(test.slot) % (test.branches.size() + 1);
  // With two branches, a slot value of 145 gives 145 % 3 = 1 and so the first postfix. A value of
  // 42 gives 0, and nothing is stored, which `GetConfigPostfix` reports as an empty postfix.
  if (branch > 0) _postfixes[config] = test.branches.at(branch - 1);
}

}  // namespace bw::Core
