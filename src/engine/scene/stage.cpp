/*
 * Drives the scene from three phases of the loop: Update starts and updates scheduled components,
 * LateUpdate runs the late hooks and prunes the schedule, and Cleanup frees what was doomed. The
 * lists hold references, which are checked before use in these phases because a hook or an earlier
 * step may have ended their target. One stage exists at a time, and nodes reach it through
 * Current.
 */
#include "engine/scene/stage.h"

#include "engine/async/loop.h"
#include "engine/core/log.h"

namespace bw {
namespace {

Stage* current = nullptr;

}  // namespace

Stage::Stage() : _root(new Node("Root", nullptr)) {
  if (current) throw std::logic_error("There is a stage already");
  Loop& loop = Loop::Current();
  loop.Every(Phase::Update, *this, [this] { Update(); });
  loop.Every(Phase::LateUpdate, *this, [this] { LateUpdate(); });
  loop.Every(Phase::Cleanup, *this, [this] { FreeDoomed(); });
  current = this;
}

Stage::~Stage() {
  // Runs while current is still set, because Node::Destroy looks the stage up.
  Clear();
  _root.reset();
  current = nullptr;
}

Stage& Stage::Current() {
  if (!current) ThrowAbsent("Stage");
  return *current;
}

Node& Stage::Build(Node& parent, std::string name, const std::function<void(Node&)>& build) {
  Stage& stage = Current();
  Node& node = parent.AddChild(std::move(name));
  ++stage._buildDepth;
  std::exception_ptr error;
  try {
    build(node);
  } catch (...) {
    error = std::current_exception();
    for (Component* component : node.ComponentsBelow(Node::Search::All)) component->Retire();
    node.Destroy();
  }
  // A nested build brings the depth from 2 to 1 and leaves its components waiting. The list is
  // emptied before the hooks run, so a hook that builds again fills a new one.
  if (--stage._buildDepth == 0) {
    for (const auto& component : std::exchange(stage._unborn, {})) component->Create();
  }
  if (error) std::rethrow_exception(error);
  return node;
}

void Stage::Clear() {
  // Counts afresh each time, so children added while others are being freed go too.
  while (_root->ChildCount() > 0) {
    // The newest go first: they are the ones that use the older.
    _root->Child(_root->ChildCount() - 1).Destroy();
    FreeDoomed();
  }
}

void Stage::CreateWhenBuilt(Component& component) {
  if (_buildDepth == 0) return component.Create();
  _unborn.emplace_back(component);
}

void Stage::Schedule(Component& component) {
  const bool needsFrames = !component._started || component._updates || component._lateUpdates;
  if (needsFrames && !std::exchange(component._scheduled, true)) _scheduled.emplace_back(component);
}

// The lists are walked by index because a hook may schedule more components.
void Stage::Update() {
  // The size is read again on each pass, so a component scheduled by an OnStart is reached in this
  // same loop.
  for (size_t i = 0; i < _scheduled.size(); ++i) {
    Component* component = _scheduled[i].Get();
    if (component && component->_live && !std::exchange(component->_started, true)) {
      Guarded([&] { component->OnStart(); });
    }
  }
  // The count is fixed here, so whatever an OnUpdate schedules is left out of this pass.
  for (size_t i = 0, count = _scheduled.size(); i < count; ++i) {
    Component* component = _scheduled[i].Get();
    if (component && component->_live && component->_started && component->_updates) {
      Guarded([&] { component->OnUpdate(); });
    }
  }
}

void Stage::LateUpdate() {
  for (size_t i = 0; i < _scheduled.size(); ++i) {
    Component* component = _scheduled[i].Get();
    if (component && component->_live && component->_started && component->_lateUpdates) {
      Guarded([&] { component->OnLateUpdate(); });
    }
  }
  std::erase_if(_scheduled, [](const Ref<Component>& entry) {
    Component* component = entry.Get();
    if (!component) return true;
    // The flag has to match membership of the list, because Schedule relies on it to keep
    // duplicates out.
    component->_scheduled = component->_live && (component->_updates || component->_lateUpdates);
    return !component->_scheduled;
  });
}

void Stage::FreeDoomed() {
  // Freeing may doom more, which lands in the emptied lists and is handled by another round.
  while (!_doomedNodes.empty() || !_doomedComponents.empty()) {
    for (const auto& component : std::exchange(_doomedComponents, {})) {
      if (component) Free(*component);
    }
    for (const auto& node : std::exchange(_doomedNodes, {})) {
      if (node) Free(*node);
    }
  }
}

void Stage::Free(Node& node) {
  for (Component* component : node.ComponentsBelow(Node::Search::All)) component->Retire();
  node.EndScopes();
  node.ExpireAll();
  // The returned owner is dropped at once, which deletes the node after its old parent's
  // components have been told.
  node.Detach();
}

void Stage::Free(Component& component) {
  component.Retire();
  component.GetScope().End();
  component.Expire();
  auto& siblings = component.GetNode()._components;
  const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
  // Holds the component until the function ends, so its destructor runs when it is no longer in
  // the list.
  const auto owner = std::move(*place);
  siblings.erase(place);
}

}  // namespace bw
