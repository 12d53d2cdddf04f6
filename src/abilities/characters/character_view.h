// What shows a combatant in the scene: a figure, its anchors, and the tables that say how it moves and sounds. The
// template fills them in; controllers and systems read them.
#pragma once

#include <string>

#include "abilities/effects/object_pool.h"
#include "abilities/effects/projectile_type.h"
#include "abilities/effects/vfx_data.h"
#include "engine/core/ordered_map.h"
#include "engine/events/observable.h"

namespace bw {
class Rig;
struct RigData;
}  // namespace bw

namespace bw::Game {

class CharacterAnimationData;
class CharacterSoundData;

struct IBaseCharacterView {
  Ref<Rig> SkeletonAnimation;
  Ptr<CharacterAnimationData> AnimationData;
  // Absent for a figure that makes no sounds.
  Ptr<Game::CharacterSoundData> CharacterSoundData;

  OrderedMap<CharacterTransform, Ref<Node>> TransformDictionary;
  OrderedMap<CharacterBones, std::string> BonesDictionary;
  // In seconds from the start of the attack.
  OrderedMap<CharacterTimings, float> TimingsDictionary;
  float RangeAttackDelay = 0;

  Ref<Node> HealthBarTransform;
  // Where numbers and status words rise from.
  Ref<Node> DamageTransform;
  // Where a melee attacker stands to strike this one.
  Ref<Node> MeleeDamagePoint;
  // The height at which its shots fly, where they start, and where those of others fly to.
  Ref<Node> RangeAttackTransform, ShootTransform, TargetObject;
  Ref<Node> VfxTransform;

  Game::ProjectileType ProjectileType = Game::ProjectileType::Default;
  Game::ProjectileType RageProjectileType = Game::ProjectileType::Rage;
  // What flies off it at every hit.
  VFXType DamageVfx = VFXType::None;

  // The figure and its effects follow this.
  SilentObservable<int> SortingOrder;
  Event<> DestroyAction;
};

class BaseCharacter : public Component, public IBaseCharacterView {
 public:
  Node& Transform() const { return GetNode(); }
  // An empty name is the figure's own look.
  void SetSkin(const std::string& skin);
  void SetSkeletonData(Ptr<const RigData> data);

 protected:
  void OnDestroy() override { DestroyAction(); }
};

// The hero.
class CoreCharacter final : public BaseCharacter {};

class BaseEnemy : public BaseCharacter, public IPoolableObject {
 public:
  void Reset() override;

  // For showing the figure outside a fight.
  float PreviewScale = 1;
};

class WarriorEnemy final : public BaseEnemy {};

// Dresses a figure in the hero's first outfit.
class CharacterSkin final : public Component {
 public:
  explicit CharacterSkin(Ref<Rig> figure) : _figure(std::move(figure)) {}

 private:
  void OnCreate() override;

  Ref<Rig> _figure;
};

}  // namespace bw::Game
