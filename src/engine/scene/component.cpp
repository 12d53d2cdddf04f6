/*
 * Takes a component through creation, enabling, disabling and retirement, with `Refresh` deciding
 * from the flags whether it is live.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/scene/stage.h"

namespace bw {

Component::Component() : _node(Node::TakeHost()) { GetScope().NestIn(*_node); }

void Component::SetEnabled(bool enabled) {
  _enabled = enabled;
  Refresh();
}

void Component::Remove() { Stage::Current()._doomedComponents.emplace_back(this); }

void Component::Create() {
  if (_retired || std::exchange(_created, true)) return;
  Guarded([this] { OnCreate(); });
  Refresh();
}

void Component::Refresh() {
  const bool live = _created && _enabled && !_retired && _node->ActiveInHierarchy();
  // The new state is stored before any hook runs, so a hook that calls `SetEnabled` compares
  // against the current state.
  if (std::exchange(_live, live) == live) return;
  if (live) Stage::Current().Schedule(*this);
  Guarded([&] { live ? OnEnable() : OnDisable(); });
}

void Component::Retire() {
  if (std::exchange(_retired, true)) return;
  // With `_retired` set this can only switch off, so `OnDisable` comes before `OnDestroy`.
  Refresh();
  if (_created) Guarded([this] { OnDestroy(); });
}

}  // namespace bw
