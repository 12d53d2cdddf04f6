/*
 * Ties a combatant's data, view and helpers together and settles what a hit does to it. TakeDamage
 * lowers the hit by the defences, lets the shield absorb its part, takes the rest from health and
 * then has the animation, effects and sound show the outcome. The helpers work on the same data
 * record through this controller, so nothing here may be used before Init. The hero and enemy
 * classes differ in how they start and how they change state.
 */
#include "abilities/characters/character_controller.h"

#include "abilities/characters/character_abilities.h"
#include "abilities/characters/character_animation.h"
#include "abilities/characters/character_cards.h"
#include "abilities/characters/character_sound.h"
#include "abilities/characters/character_stats.h"
#include "abilities/characters/character_statuses.h"
#include "abilities/characters/character_view.h"
#include "engine/rig/rig.h"
#include "run/level/level_data.h"
#include "shell/device/vibration_controller.h"

namespace bw::Game {
namespace {

// However good the protection, this share of a hit gets through.
constexpr float LeastShareOfAHit = 0.25f;

}  // namespace

BaseCharacterController::BaseCharacterController(Ref<BaseCharacter> view, LevelData& levelData,
                                                 BaseCoreSceneBehaviour& scene)
    : _levelData(levelData), _characterView(std::move(view)), _coreSceneBehaviour(scene) {}

BaseCharacterController::~BaseCharacterController() = default;

void BaseCharacterController::Init(Ptr<ICharacterData> data) {
  // The record comes first because the helpers reach it through Data(): the animation controller
  // already reads IsDying in its constructor, when it starts the idle clip. SetActive comes last,
  // so a hit is ignored until all helpers exist.
  _characterData = std::move(data);
  _statsController = Make<CharacterStatsController>(*this);
  _soundController = Make<CharacterSoundController>(_characterView->CharacterSoundData);
  _animationController = Make<CharacterAnimationController>(*this, _levelData);
  _abilitiesController = Make<CharacterAbilitiesController>(*this);
  _cardsController = Make<CharacterCardsController>(*this, _coreSceneBehaviour);
  _statusController = Make<CharacterStatusController>(*this, _levelData);
  _characterView->DestroyAction.Subscribe(*this, &BaseCharacterController::OnViewDestroyed);
  _characterView->SortingOrder.Subscribe(*this, &BaseCharacterController::SortingChanged);
  Data().SetActive(true);
}

HitResult BaseCharacterController::TakeDamage(DamageInfo& hit) {
  HitResult result;
  // A late shot may arrive when its target is not only dead, but its figure put away or lent to the next enemy.
  if (ICharacterData& data = Data(); data.IsActive() && !data.IsDying) {
    hit.Damage = DamageAfterDefences(hit);
    // The two results differ when a shield is up. With 50 left after the defences and a shield of
    // 20, hit.Damage stays 50 while result.Damage and the loss of health are 30.
    result.Damage = AbsorbWithShield(hit.Damage);
    StatValue& health = data.Stat(StatName::CurrentHealth);
    health.Set(health.Value() - result.Damage);
    ShowHit(hit);
    result.Died = data.Died = health.Value() <= 0;
  }
  _vibrationController->Vibrate();
  // This follows ShowHit, since a flinch gives way to the death clip but not the other way round.
  // DieAnimation also sets IsDying, which makes TakeDamage ignore later hits.
  if (result.Died) {
    _soundController->PlayDeathSound();
    _animationController->DieAnimation();
  }
  return result;
}

float BaseCharacterController::DamageAfterDefences(const DamageInfo& hit) const {
  if (hit.InstantKill && GetStatValue(StatName::InstantKillReduction) >= 1) return 0;
  float damage = hit.Damage;
  if (!hit.InstantKill) damage = std::max(damage - GetStatValue(StatName::Protection), LeastShareOfAHit * damage);
  if (!hit.IsMagic && _statusController->CantMove()) damage *= hit.StunDamage;
  if (hit.IsCrit) damage += damage * hit.CritPower;
  return std::floor(std::max(damage, 1.f));
}

// Returns what gets through.
float BaseCharacterController::AbsorbWithShield(float damage) {
  // Checked first because Stat throws for a stat that the record lacks.
  if (!Data().BaseStatsData.contains(StatName::CurrentShield)) return damage;
  StatValue& shield = Data().Stat(StatName::CurrentShield);
  const float strength = shield.Value();
  if (strength <= 0) return damage;
  // A hit of 50 on a shield of 80 leaves 30 and lets 0 through; on a shield of 20 it leaves 0 and
  // lets 30 through.
  shield.Set(std::max(strength - damage, 0.f));
  return std::max(damage - strength, 0.f);
}

void BaseCharacterController::ShowHit(const DamageInfo& hit) {
  if (_statusController->HasStatus(CharacterStatus::Freeze)) {
    // The shake leaves the animation state alone, so the frozen figure does not start a flinch
    // clip.
    _animationController->ShakeAnimation();
  } else {
    _animationController->TakeDamageAnimation();
  }
  _levelData.VFXManager.AddVFX(
      {.Type = hit.IsRage ? VFXType::RageDamage : VFXType::Damage, .BaseCharacter = shared_from_this()});
  if (_characterView->DamageVfx != VFXType::None) {
    _levelData.VFXManager.AddVFX({.Type = _characterView->DamageVfx, .BaseCharacter = shared_from_this()});
  }
}

float BaseCharacterController::GetStatValue(StatName name) const {
  const Ptr<StatValue>* base = Data().BaseStatsData.Find(name);
  float value = base ? (*base)->Value() : 0;
  // Modifiers apply in list order, each to the result of the one before. They also apply when the
  // base stat is missing and the value starts from 0.
  for (const StatModifier& modifier : Data().StatsModifiers) {
    if (modifier.StatName == name) value = modifier.ApplyTo(value);
  }
  return value;
}

void BaseCharacterController::EnterState(std::string_view logName, CharacterState state) {
  Log::Info(Format("Change {0} state: {1}", logName, state));
  Data().CurrentState.Set(state);
  if (state > CharacterState::CustomAttack) throw std::out_of_range("Unknown CharacterState " + EnumName(state));
}

void BaseCharacterController::ChangeAttackState(AttackState state) {
  Log::Info("Change attack state: " + EnumName(state));
  Data().AttackState.Set(state);
}

Node& BaseCharacterController::GetTransform(CharacterTransform type) const {
  const Ref<Node>* anchor = _characterView->TransformDictionary.Find(type);
  return anchor ? **anchor : _characterView->Transform();
}

std::string BaseCharacterController::GetBone(CharacterBones bone) const {
  const std::string* name = _characterView->BonesDictionary.Find(bone);
  return name ? *name : std::string();
}

float BaseCharacterController::GetTiming(CharacterTimings timing) const {
  const float* seconds = _characterView->TimingsDictionary.Find(timing);
  return seconds ? *seconds : 0;
}

// Plays nothing itself; TakeDamage starts the death clip. Once inactive, the combatant takes no
// damage, and the end of a clip no longer leads back to idle.
void BaseCharacterController::Die() { Data().SetActive(false); }

void BaseCharacterController::SetTimeMultiplier(float value) { _characterView->SkeletonAnimation->TimeScale = value; }

void BaseCharacterController::SortingChanged(int order) {
  if (const Ref<Rig>& figure = _characterView->SkeletonAnimation) figure->SortingOrder = order;
}

void BaseCharacterController::OnViewDestroyed() {
  GetScope().End();
  Data().Dispose();
}

void CoreCharacterController::ChangeState(CharacterState state) {
  if (state == CharacterState::None || state == Data().CurrentState.Value()) return;
  EnterState("Character", state);
  // Use cards that are still queued do not outlast the wave. Emptying the queue also makes the
  // next Use card the first again, with its FirstSkill animation.
  if (state == CharacterState::WaitNextWave) Data().ToUseCards.clear();
}

void CoreCharacterController::UpdateStats(const StatTable& allStats) {
  ICharacterData& data = Data();
  for (const auto& [name, stat] : allStats) {
    // SpellDamage is Damage's own holder, and would overwrite it.
    if (name != StatName::SpellDamage) data.Stat(name).Set(stat->Value());
  }
  // Comes after the loop, so that it reads the new MaxHealth and overrides any CurrentHealth in
  // the table.
  data.Stat(StatName::CurrentHealth).Set(data.Stat(StatName::MaxHealth).Value());
}

void EnemyCharacterController::Init(Ptr<ICharacterData> data) {
  data->ProjectileType = View()->ProjectileType;
  data->RageProjectileType = View()->RageProjectileType;
  // Passed as a copy, not moved, because the record is read again below. StatsController exists
  // only after this call.
  BaseCharacterController::Init(data);
  if (data->BaseStatsData.contains(StatName::MaxHealth)) {
    StatsController().SetStat(StatName::CurrentHealth, data->Stat(StatName::MaxHealth).Value());
  }
  // An enemy that spawns while the game runs at another speed takes on that speed at once.
  SetTimeMultiplier(_levelData.TimeConfig.TimeMultiplier());
}

void EnemyCharacterController::ChangeState(CharacterState state) {
  if (state == CharacterState::None) return;
  EnterState("Enemy", state);
  // Entering Move again while the walk clip runs does not restart it, since the animation
  // controller refuses the repeat.
  if (state == CharacterState::Move) AnimationController().WalkAnimation();
}

Ptr<EnemyData> EnemyCharacterController::GetData() const { return _characterData.As<EnemyData>(); }

Ref<BaseEnemy> EnemyCharacterController::GetView() const { return View().As<BaseEnemy>(); }

}  // namespace bw::Game
