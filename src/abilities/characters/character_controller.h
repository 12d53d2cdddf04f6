// The one object through which systems, abilities and projectiles deal with a combatant. It owns the combatant's data
// and six helpers that split the work; the scene owns its view. Make one with `Make`, then call `Init` once.
#pragma once

#include <memory>
#include <string>

#include "abilities/characters/character_data.h"
#include "abilities/characters/damage_info.h"
#include "engine/async/task.h"
#include "engine/core/inject.h"

namespace bw::Core {
class VibrationController;
}

namespace bw::Game {

class BaseCharacter;
class BaseCoreSceneBehaviour;
class BaseEnemy;
class CharacterAbilitiesController;
class CharacterAnimationController;
class CharacterCardsController;
class CharacterSoundController;
class CharacterStatsController;
class CharacterStatusController;
struct EnemyData;
struct LevelData;

class IBaseCharacterController : public Scoped, public std::enable_shared_from_this<IBaseCharacterController> {
 public:
  virtual const Ref<BaseCharacter>& View() const = 0;
  virtual ICharacterData& Data() const = 0;
  virtual CharacterCardsController& CardsController() const = 0;
  virtual CharacterStatsController& StatsController() const = 0;
  virtual CharacterAnimationController& AnimationController() const = 0;
  virtual CharacterAbilitiesController& AbilitiesController() const = 0;
  virtual CharacterStatusController& StatusController() const = 0;
  virtual CharacterSoundController& SoundController() const = 0;

  virtual void Init(Ptr<ICharacterData> data) = 0;
  // Leaves in `hit.Damage` what was dealt before the shield.
  virtual HitResult TakeDamage(DamageInfo& hit) = 0;
  // With its modifiers. A stat that the record lacks counts as 0.
  virtual float GetStatValue(StatName name) const = 0;
  virtual void ChangeState(CharacterState state) = 0;
  virtual void ChangeAttackState(AttackState state) = 0;
  // What the view lacks reads as its root node, no name and 0 seconds.
  virtual Node& GetTransform(CharacterTransform type) const = 0;
  virtual std::string GetBone(CharacterBones bone) const = 0;
  virtual float GetTiming(CharacterTimings timing) const = 0;
  // Takes the combatant out of the fight for good.
  virtual void Die() = 0;

  virtual bool IsHero() const = 0;
  bool IsEnemy() const { return !IsHero(); }

  // Raised by the damage rules when an attack is over, with the state that shall follow it.
  Event<CharacterState> AttackCompleted;
};

class BaseCharacterController : public IBaseCharacterController {
 public:
  BaseCharacterController(Ref<BaseCharacter> view, LevelData& levelData, BaseCoreSceneBehaviour& scene);
  ~BaseCharacterController() override;

  const Ref<BaseCharacter>& View() const override { return _characterView; }
  ICharacterData& Data() const override { return *_characterData; }
  CharacterCardsController& CardsController() const override { return *_cardsController; }
  CharacterStatsController& StatsController() const override { return *_statsController; }
  CharacterAnimationController& AnimationController() const override { return *_animationController; }
  CharacterAbilitiesController& AbilitiesController() const override { return *_abilitiesController; }
  CharacterStatusController& StatusController() const override { return *_statusController; }
  CharacterSoundController& SoundController() const override { return *_soundController; }

  void Init(Ptr<ICharacterData> data) override;
  HitResult TakeDamage(DamageInfo& hit) override;
  float GetStatValue(StatName name) const override;
  void ChangeAttackState(AttackState state) override;
  Node& GetTransform(CharacterTransform type) const override;
  std::string GetBone(CharacterBones bone) const override;
  float GetTiming(CharacterTimings timing) const override;
  void Die() override;

  // The speed of the figure's animations.
  void SetTimeMultiplier(float value);

 protected:
  void EnterState(std::string_view logName, CharacterState state);

  LevelData& _levelData;
  Ptr<ICharacterData> _characterData;

 private:
  float DamageAfterDefences(const DamageInfo& hit) const;
  float AbsorbWithShield(float damage);
  void ShowHit(const DamageInfo& hit);
  void SortingChanged(int order);
  void OnViewDestroyed();

  Ref<BaseCharacter> _characterView;
  BaseCoreSceneBehaviour& _coreSceneBehaviour;
  Inject<Core::VibrationController> _vibrationController;
  Ptr<CharacterStatsController> _statsController;
  Ptr<CharacterSoundController> _soundController;
  Ptr<CharacterAnimationController> _animationController;
  Ptr<CharacterAbilitiesController> _abilitiesController;
  Ptr<CharacterCardsController> _cardsController;
  Ptr<CharacterStatusController> _statusController;
};

// The hero.
class CoreCharacterController final : public BaseCharacterController {
 public:
  using BaseCharacterController::BaseCharacterController;

  bool IsHero() const override { return true; }
  // Ignores the state that it is in already.
  void ChangeState(CharacterState state) override;
  // Takes over the values of `allStats` and returns to full health.
  void UpdateStats(const StatTable& allStats);
  void ResetAfterRound() { Data().ResetAfterRound(); }
};

class EnemyCharacterController final : public BaseCharacterController {
 public:
  using BaseCharacterController::BaseCharacterController;

  bool IsHero() const override { return false; }
  void Init(Ptr<ICharacterData> data) override;
  // Announces also the state that it is in already.
  void ChangeState(CharacterState state) override;
  Ptr<EnemyData> GetData() const;
  Ref<BaseEnemy> GetView() const;
};

}  // namespace bw::Game
