// The stage on which fights and events play, and what stands on it. It goes wherever the camera is.
#pragma once

#include "engine/core/ptr.h"
#include "engine/core/ref.h"

namespace bw {
class Camera;
class Node;
}  // namespace bw
namespace bw::UI {
class DamageCanvas;
class DropsCanvas;
class HealthBarCanvas;
class StatusesCanvas;
}  // namespace bw::UI

namespace bw::Game {

class RageBackground;
struct SpawnMatrix;

struct FightStage {
  // Brings it in front of the camera, scaled to the screen.
  void MoveTo(Camera& camera) const;

  Ref<Node> stage, characterSpawnPoint, eventsTransform;
  Ptr<SpawnMatrix> enemiesSpawnPoints;
  Ref<Node> coinsVfx;
  Ref<Game::RageBackground> rageBackground;
  Ref<UI::HealthBarCanvas> healthBarCanvas;
  Ref<UI::DropsCanvas> dropsCanvas;
  Ref<UI::StatusesCanvas> statusesCanvas;
  Ref<UI::DamageCanvas> damageCanvas;
  // Keeps touches off the board while the stage is up.
  Ref<Node> blockingClick;
  Ref<Node> pauseObject;
};

FightStage BuildFightStage(Node& scene);

}  // namespace bw::Game
