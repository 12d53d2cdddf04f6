/*
 * Takes each heal added to the combat queue, turns its fraction into points, applies them to the
 * target and shows the result. All of this runs inside the queue's Added handler, apart from a
 * one-second wait that ends by lowering IsHealActive. An entry leaves the queue whether or not it
 * had an effect.
 */
#include "battle/systems/health_system.h"

#include "abilities/characters/character_controller.h"
#include "abilities/characters/character_stats.h"
#include "engine/async/wait.h"
#include "engine/scene/node.h"
#include "run/level/level_data.h"
#include "shell/util/numbers.h"

namespace bw::Game {

using Core::MathfExtensions::RoundMinOne;

CharacterHealthSystem::CharacterHealthSystem(LevelData& levelData) : _levelData(levelData) {
  IBaseCharacterController& hero = *levelData.LevelState.Character;
  hero.StatsController().SetStat(StatName::CurrentHealth, hero.GetStatValue(StatName::MaxHealth));
  levelData.CombatData.HealData.Added.Subscribe(*this, &CharacterHealthSystem::OnHeal);
}

void CharacterHealthSystem::Dispose() {
  ISystem::Dispose();
  _levelData.CombatData.IsHealActive = false;
}

// Whoever is healed, the heal is a fraction of the hero's maximum.
void CharacterHealthSystem::OnHeal(const HealData& heal) {
  const IBaseCharacterController& hero = *_levelData.LevelState.Character;
  // With the hero dead the heal is dropped without effect, whoever its target is.
  if (hero.GetStatValue(StatName::CurrentHealth) > 0) {
    const float amount = RoundMinOne(heal.Heal * hero.GetStatValue(StatName::MaxHealth));
    Heal(amount, *heal.Target);
    Show(heal, amount);
  }
  _levelData.CombatData.HealData.Remove(heal);
}

void CharacterHealthSystem::Heal(float healValue, IBaseCharacterController& target) {
  StatValue& health = target.Data().Stat(StatName::CurrentHealth);
  // A gain is rounded up and a loss towards zero, then the sum is capped: 95 of 100 with a heal of
  // 7.2 gives 103, so 100. A sum of zero or less becomes 1: 5 with a heal of -8 gives -3, so 1.
  const float healed = std::min(health.Value() + std::ceil(healValue), target.GetStatValue(StatName::MaxHealth));
  health.Set(healed > 0 ? healed : 1);
  health.Set(RoundMinOne(health.Value()));
}

// The task holds its own copy of the heal, because OnHeal removes the queue's entry while the task
// is still waiting.
Task<> CharacterHealthSystem::Show(HealData heal, float amount) {
  constexpr float ShowSeconds = 1;
  if (heal.ShowStatus) {
    _levelData.StatusesManager.StatusTasks.Add(
        {heal.Target, amount < 0 ? ViewStatusType::Damage : ViewStatusType::Heal, amount});
  }
  if (amount >= 0) {
    _levelData.VFXManager.AddVFX({.Type = heal.VFXType,
                                  .BaseCharacter = heal.Target,
                                  .Transform = heal.Target->GetTransform(CharacterTransform::Legs)});
  }
  _levelData.CombatData.IsHealActive = true;
  co_await Delay(ShowSeconds);
  _levelData.CombatData.IsHealActive = false;
}

}  // namespace bw::Game
