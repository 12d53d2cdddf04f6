// The file "fighters": how the hero, each enemy, the projectiles and the effects move and sound. An enemy needs a rig
// and a row here, and no code.
#pragma once

#include <string>
#include <vector>

#include "abilities/effects/presentation_data.h"
#include "abilities/effects/projectile_type.h"

namespace bw::Game {

class BaseCharacter;

struct FighterMoves {
  std::vector<CharacterAnimationData::AnimationEntry> Animations;
  OrderedMap<CharacterTimings, float> Timings;
  float RangeAttackDelay = 0;
  // Made from `Animations` when the file is loaded. Every figure with these moves takes its clips from this one table,
  // in turn.
  Ptr<CharacterAnimationData> Table;

  BW_RECORD(Animations, Timings, RangeAttackDelay);
};

struct EnemyLook {
  std::string Sounds;
  ProjectileType Projectile = ProjectileType::Default;
  VFXType DamageVfx = VFXType::None;

  BW_RECORD(Sounds, Projectile, DamageVfx);
};

struct FighterLooks {
  static Ptr<const FighterLooks> Load();
  // The one picker of the set, which every figure, effect and projectile that names it draws from. Throws when there is
  // no such set.
  Ptr<CharacterSoundData> SoundsOf(const std::string& name) const { return _soundSets.at(name); }

  FighterMoves HeroMoves, EnemyMoves;
  // By asset group, then by the name of the rig, which is also that of the template.
  OrderedMap<std::string, OrderedMap<std::string, EnemyLook>> Enemies;
  OrderedMap<ProjectileType, std::string> ProjectileSounds;
  OrderedMap<VFXType, std::string> EffectSounds;
  // The sets of sounds that the others name.
  OrderedMap<std::string, CharacterSoundData::Lists> Sounds;

  BW_RECORD(HeroMoves, EnemyMoves, Enemies, ProjectileSounds, EffectSounds, Sounds);

 private:
  void MakeShared();

  OrderedMap<std::string, Ptr<CharacterSoundData>> _soundSets;
};

// Gives a view that figure, with anchors on the bones that every fighter has.
void BuildFighter(BaseCharacter& view, const std::string& rig, const FighterMoves& moves);
void BuildHero(BaseCharacter& view, const FighterLooks& looks);

}  // namespace bw::Game
