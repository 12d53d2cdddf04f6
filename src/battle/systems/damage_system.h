// Decides every hit. Whoever adds a request to the run's damage queue can rely on this: the hit is applied exactly
// once, inside the addition unless it has a delay; the request leaves the queue and says whether the target died; and
// a weapon hit completes its author's attack.
#pragma once

#include "abilities/characters/character_controller.h"
#include "battle/systems/enemy_deaths.h"
#include "battle/systems/hit_display.h"
#include "run/scene/system.h"
#include "shell/logging/logger.h"
#include "shell/time/timer_util.h"

namespace bw::Game {

class DamageSystem final : public ISystem {
 public:
  DamageSystem(LevelData& levelData, UI::DamageCanvas& damageCanvas, PoolManager& poolManager);

  void OnUpdate() override;
  void Dispose() override;

 private:
  void ApplyDamage(const Ptr<DamageData>& request);
  void Resolve(const Ptr<DamageData>& request);
  void Announce(const Ptr<DamageData>& request, HitResult result);

  HitResult NormalHit(const Ptr<DamageData>& request);
  HitResult RageHit(const Ptr<DamageData>& request);
  HitResult CustomHit(const Ptr<DamageData>& request);
  HitResult MagicHit(const Ptr<DamageData>& request);
  // Takes the request off the queue and shows the hit.
  void Settle(std::string_view kind, const Ptr<DamageData>& request, const DamageInfo& hit, HitResult result);

  // The steps of a normal hit.
  void ApplyComboAndCounter(const DamageData& request, DamageInfo& hit);
  void RollCritical(const DamageData& request, DamageInfo& hit);
  bool RollDodge(DamageInfo& hit);
  HitResult TakeAndStrikeBack(const DamageData& request, DamageInfo& hit);
  HitResult Take(const DamageData& request, DamageInfo& hit);
  bool IsLastHitOfAttack(const IBaseCharacterController& author);
  void RollCombo(const DamageData& request);

  void CompleteAttack(const Ptr<IBaseCharacterController>& author);
  Task<> CompleteShot(Ptr<IBaseCharacterController> author);
  void ShowWord(const Ptr<IBaseCharacterController>& character, ViewStatusType word);

  LevelData& _levelData;
  HitDisplay _display;
  EnemyDeaths _deaths;
  Core::TimerUtil _timer;
  Core::TypedLogger<DamageSystem> _logger;
};

}  // namespace bw::Game
