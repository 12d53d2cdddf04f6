/*
 * Moves the projectiles of both sides towards their requests' target positions and turns each
 * arrival into an entry in the damage queue. The two systems share the lists in ProjectilesManager
 * and one test of arrival: the mover leaves an arrived projectile where it is, and the collision
 * system picks it up. The list a projectile is in decides its shoot time and how its hit is
 * handled.
 */
#include "battle/systems/projectile_systems.h"

#include "abilities/characters/character_controller.h"
#include "abilities/characters/character_view.h"
#include "abilities/effects/pool_manager.h"
#include "abilities/effects/presentation_data.h"
#include "run/level/level_data.h"

namespace bw::Game {
namespace {

bool HasArrived(const BaseProjectile& projectile) {
  constexpr float Reach = 10;
  return Distance(projectile.GetNode().Position(), projectile.DamageData->GetTargetPos()) < Reach;
}

}  // namespace

void ProjectileMoveSystem::OnUpdate() {
  const TimeConfig& time = _levelData.TimeConfig;
  if (time.TimeMultiplier() <= 0) return;
  Move(_levelData.ProjectilesManager.CharacterProjectiles, time.PlayerShootTime());
  Move(_levelData.ProjectilesManager.EnemiesProjectiles, time.EnemyShootTime());
}

void ProjectileMoveSystem::Move(const std::vector<Ref<BaseProjectile>>& projectiles, float shootTime) {
  for (const Ref<BaseProjectile>& projectile : projectiles) {
    if (!projectile || HasArrived(*projectile)) continue;
    const DamageData& request = *projectile->DamageData;
    const float sceneScale = _levelData.LevelState.SceneTransform->LocalScale().x;
    // With a shoot time of 1, a speed of 6000, a scene scale of 0.5 and a frame of 0.02 seconds,
    // the step is 60.
    const float step =
        shootTime * static_cast<float>(request.Speed) * sceneScale * _levelData.TimeConfig.GetTimeDelta();
    Node& node = projectile->GetNode();
    node.SetPosition(MoveTowards(node.Position(), request.GetTargetPos(), step));
  }
}

// A hit may shoot further projectiles, so copies of the lists are walked.
void CollisionSystem::OnUpdate() {
  // Retire erases from the real list during this loop, which is another reason to walk a copy.
  for (const auto& projectile : std::vector(_levelData.ProjectilesManager.CharacterProjectiles)) {
    if (projectile && HasArrived(*projectile)) HitForHero(*projectile);
  }
  for (const auto& projectile : std::vector(_levelData.ProjectilesManager.EnemiesProjectiles)) {
    if (projectile && HasArrived(*projectile)) HitForEnemy(*projectile);
  }
}

void CollisionSystem::HitForHero(BaseProjectile& projectile) {
  const Ptr<DamageData> request = projectile.DamageData;
  // The queue gets the same shared request, not a copy. The damage target is therefore set before
  // delivery, and the request moves on to its next target only after it.
  request->SetDamageTarget();
  Deliver(projectile, request);
  if (request->HasNextTarget()) {
    request->ChangeTarget();
    projectile.AimAt(request->GetCurrentTarget()->View()->TargetObject->Position());
  } else {
    Retire(projectile, _levelData.ProjectilesManager.CharacterProjectiles);
  }
  // Buffs are queued at each arrival, after the damage.
  for (const auto& buff : request->Buffs) _levelData.CombatData.AddBuffs.Add(buff);
}

void CollisionSystem::HitForEnemy(BaseProjectile& projectile) {
  // This pointer keeps the request alive once the projectile is back in its pool.
  const Ptr<DamageData> request = projectile.DamageData;
  Retire(projectile, _levelData.ProjectilesManager.EnemiesProjectiles);
  Deliver(projectile, request);
}

void CollisionSystem::Deliver(const BaseProjectile& projectile, const Ptr<DamageData>& request) {
  if (projectile.SoundData) request->AudioClipType = projectile.SoundData->GetRandomHitSound();
  _levelData.CombatData.DamageData.Add(request);
}

void CollisionSystem::Retire(BaseProjectile& projectile, std::vector<Ref<BaseProjectile>>& inFlight) {
  std::erase(inFlight, Ref<BaseProjectile>(projectile));
  // The projectile goes back under the type it was taken by in AttackPerformer::Launch, so a
  // request's Type must not change in flight.
  _poolManager.ReturnProjectile(projectile.DamageData->Type, projectile);
}

}  // namespace bw::Game
