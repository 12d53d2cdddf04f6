/*
 * Stages a board event between two visits to Waiting. The start puts up the scene and moves on to
 * Event by itself; Event then rests until another part changes the state to EndEvent, which brings
 * back the map. The hero is put on the spawn point at both ends.
 */
#include "battle/machine/event_states.h"

#include "abilities/characters/character_animation.h"
#include "abilities/characters/character_controller.h"
#include "abilities/characters/character_view.h"
#include "engine/core/log.h"
#include "run/scene/base_core_scene_behaviour.h"
#include "run/scene/scenery_systems.h"

namespace bw::Game {
namespace {

void PutHeroInPlace(const BaseCoreSceneBehaviour& scene) {
  scene.LevelData().LevelState.Character->View()->Transform().SetPosition(scene.CharacterSpawnPoint().Position());
}

}  // namespace

void StartEventStateHandler::OnEnter() {
  Guarded([this] {
    _scene.MoveBattleBackground();
    // Empty data means that there is no view to spawn. Other data has to be a string: a different
    // type throws, and Event is not reached.
    if (const BattleStateData& view = _battleSystem.StateData(); !std::holds_alternative<std::monostate>(view)) {
      _scene.RequireSystem<EventsSpawnSystem>().SpawnEvent(std::get<std::string>(view));
    }
    _scene.ShowCorePanel(true, false);
    _scene.ChangeState(CoreState::Event);
    PutHeroInPlace(_scene);
    _battleSystem.ChangeState(BattleState::Event);
  });
}

void EndEventStateHandler::OnEnter() {
  // Ignores a second entry made while the first is still at work, for instance by a listener that
  // reacts to Waiting below.
  if (std::exchange(_isEnding, true)) return;
  Guarded([this] {
    _scene.ShowCorePanel(false, false);
    PutHeroInPlace(_scene);
    _scene.ChangeState(CoreState::Map);
    _battleSystem.ChangeState(BattleState::Waiting);
    if (auto* events = _scene.GetSystem<EventsSpawnSystem>()) events->HideEvent();
  });
  _isEnding = false;
}

void IdleStateHandler::OnEnter() {
  Observable<IdleState>& idleState = _levelData.BattleContext.IdleState;
  // Run starts the walk and is set to Wait, on which this does nothing, so one request gives one
  // walk. End is set back to None before the state changes, so the next visit to Idle does not
  // find an old End.
  const auto follow = [this, &idleState](IdleState state) {
    switch (state) {
      case IdleState::None:
      case IdleState::Wait: return;
      case IdleState::Run:
        _levelData.LevelState.Character->AnimationController().WalkAnimation();
        return idleState.Set(IdleState::Wait);
      case IdleState::End: idleState.Set(IdleState::None); return _battleSystem.ChangeState(BattleState::SelectState);
    }
    throw std::out_of_range("state");
  };
  // Subscribed first, so that leaving the state at once also ends the subscription.
  idleState.Changed.Subscribe(_whileCurrent, follow);
  // Handles a value that was set before the state was entered.
  follow(idleState.Value());
}

void StopRunStateHandler::OnEnter() {
  _levelData.LevelState.Character->AnimationController().IdleAnimation();
  if (auto* background = _scene.GetSystem<BackgroundSystem>()) background->ChangeState(BackgroundState::End);
}

}  // namespace bw::Game
