/*
 * Connects the run's data to its scenery: damage events shake the backdrop, and an event's view is
 * created from the loaded templates and remembered in the level data until it is hidden.
 */
#include "run/scene/scenery_systems.h"

#include "run/scene/base_core_scene_behaviour.h"
#include "run/views/background_parallax.h"
#include "run/views/event_views.h"

namespace bw::Game {

BackgroundSystem::BackgroundSystem(LevelData& levelData, Ref<BackgroundParallax> backgroundParallax) {
  // The lambda holds its own Ref and tests it on each call, so a run without a backdrop only skips
  // the shake.
  levelData.BattleContext.OnDamageTaken.Subscribe(*this, [backgroundParallax] {
    if (backgroundParallax) backgroundParallax->Shake();
  });
}

void BackgroundSystem::ChangeState(Game::BackgroundState state) {
  _logger.Log("Background state changed: {}", EnumName(state));
  _state = state;
}

EventsSpawnSystem::EventsSpawnSystem(BaseCoreSceneBehaviour& sceneBehaviour, Node& spawnPoint)
    : _sceneBehaviour(sceneBehaviour), _spawnPoint(spawnPoint) {}

CoreBaseEvent* EventsSpawnSystem::SpawnEvent(const std::string& viewType) {
  const EventsDictionary& templates = _sceneBehaviour.EventsDictionary();
  const auto prefab = templates.find(EventTemplateName(viewType));
  if (prefab == templates.end()) return nullptr;

  CoreBaseEvent& view = prefab->second.Instantiate<CoreBaseEvent>(*_spawnPoint);
  // There is room for one active view, and HideEvent destroys only that one. Hide the present view
  // before another is spawned.
  _sceneBehaviour.LevelData().EventsManager.ActiveEvent = view;
  return &view;
}

void EventsSpawnSystem::HideEvent() {
  if (const auto& view = _sceneBehaviour.LevelData().EventsManager.ActiveEvent) view->GetNode().Destroy();
}

}  // namespace bw::Game
