/*
 * Keeps the last word of each source and, at every change, recomputes from all of them whether the
 * input module lets touches through.
 */
#include "ui/input/input_controller.h"

#include "shell/logging/logger.h"

namespace bw::UI {

void InputController::SetInputEnabled(InputSource source, bool value) {
  // A flag, not a count: a source that shuts the gate twice opens it with a single call. One that
  // has never spoken does not block.
  _inputSources[source] = value;
  if (_inputModule) _inputModule->SetActive(InputBlockers().empty());
  Core::TypedLogger<InputController>().Log("SetInputEnabled source:{0} value:{1} IsInputEnabled:{2}", source, value,
                                           GetInputEnabled());
}

std::vector<std::string> InputController::InputBlockers() const {
  std::vector<std::string> blockers;
  for (const auto& [source, enabled] : _inputSources) {
    if (!enabled) blockers.push_back(EnumName(source));
  }
  return blockers;
}

}  // namespace bw::UI
