// The two systems that serve the stage's scenery rather than the rules.
#pragma once

#include <string>

#include "engine/core/enum.h"
#include "engine/core/ref.h"
#include "run/scene/system.h"

namespace bw {
class Node;
}

namespace bw::Game {

class BackgroundParallax;
class BaseCoreSceneBehaviour;
class CoreBaseEvent;
struct LevelData;

BW_ENUM(BackgroundState, Wait = 1, Move, Infinity, End = 10);

// Shakes the backdrop whenever somebody is hurt.
class BackgroundSystem final : public ISystem {
 public:
  BackgroundSystem(LevelData& levelData, Ref<BackgroundParallax> backgroundParallax);

  Game::BackgroundState BackgroundState() const { return _state; }
  void ChangeState(Game::BackgroundState state);

 private:
  Core::TypedLogger<BackgroundSystem> _logger;
  Game::BackgroundState _state{};
};

// Puts the view of a cell's event on the stage, and takes it off again.
class EventsSpawnSystem final : public ISystem {
 public:
  EventsSpawnSystem(BaseCoreSceneBehaviour& sceneBehaviour, Node& spawnPoint);

  // Null for a view type that the run has not loaded.
  CoreBaseEvent* SpawnEvent(const std::string& viewType);
  void HideEvent();

 private:
  BaseCoreSceneBehaviour& _sceneBehaviour;
  Ref<Node> _spawnPoint;
};

}  // namespace bw::Game
