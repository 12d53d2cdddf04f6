/*
 * Registers a builder under a name for the hero, the enemies, the effects and the projectiles. The
 * looks are loaded once, and each builder uses them to fill the node it is given.
 * RegisterAbilitiesTemplates must run before ProjectileTemplates, which fetches the projectiles by
 * the same names.
 */
#include "abilities/templates.h"

#include "abilities/characters/character_view.h"
#include "abilities/characters/fighter_looks.h"
#include "abilities/effects/projectile.h"
#include "abilities/effects/vfx.h"
#include "engine/particles/particle_system.h"
#include "engine/rig/rig_follower.h"

namespace bw::Game {
namespace {

// Used for both registering and fetching, so the two cannot drift apart.
std::string ProjectileName(ProjectileType type) { return "Projectile_" + EnumName(type); }

// An effect's order is added to that of its character.
constexpr int EffectOrder = 100, ProjectileOrder = 400;

void BuildEnemy(Node& node, const FighterLooks& looks, const std::string& rig, const EnemyLook& look) {
  auto& view = node.Add<WarriorEnemy>();
  BuildFighter(view, rig, looks.EnemyMoves);
  view.CharacterSoundData = looks.SoundsOf(look.Sounds);
  view.ProjectileType = look.Projectile;
  view.DamageVfx = look.DamageVfx;
}

void BuildEffect(Node& node, const FighterLooks& looks, VFXType type) {
  // An aura that is asked for as a timed effect is given this long.
  constexpr float LoopSeconds = 1.2f;
  auto& particles = node.Add<ParticleSystem>("FX_" + EnumName(type));
  particles.SortingOrder = EffectOrder;
  node.Add<RigFollower>();
  auto& effect = node.Add<ParticleVfx>();
  // A looping particle system does not end by itself, so only loops are given a limit; the others
  // keep the default `MaxDuration`.
  if (particles.Loops()) effect.MaxDuration = LoopSeconds;
  // An effect without an entry here simply gets no sound data.
  if (const std::string* sounds = looks.EffectSounds.Find(type)) effect.SoundData = looks.SoundsOf(*sounds);
}

void BuildProjectile(Node& node, const FighterLooks& looks, ProjectileType type) {
  BaseProjectile& projectile =
      type == ProjectileType::Shuriken ? node.Add<ShurikenProjectile>() : node.Add<DefaultProjectile>();
  projectile.ParticleSystem = node.Add<ParticleSystem>(node.Name());
  projectile.ParticleSystem->SortingOrder = ProjectileOrder;
  // Unlike an effect, a projectile kind must have an entry, because `at` does not accept a missing
  // key.
  projectile.SoundData = looks.SoundsOf(looks.ProjectileSounds.at(type));
}

}  // namespace

// The builders outlive this call, so they capture by value: `looks` is a handle to the one loaded
// set, while each enemy's `rig` and `look` are copied.
void RegisterAbilitiesTemplates(TemplateRegistry& registry) {
  const auto looks = FighterLooks::Load();
  registry.Add("CoreCharacter", "core_entities", [=](Node& node) { BuildHero(node.Add<CoreCharacter>(), *looks); });
  for (const auto& [group, enemies] : looks->Enemies) {
    for (const auto& [rig, look] : enemies)
      registry.Add(rig, group, [=](Node& node) { BuildEnemy(node, *looks, rig, look); });
  }
  // Going through the enumeration gives a new effect kind its template without a change here.
  // `None` stands for no effect and gets none.
  for (const VFXType type : EnumValues<VFXType>()) {
    if (type != VFXType::None)
      registry.Add("FX_" + EnumName(type), "vfx", [=](Node& node) { BuildEffect(node, *looks, type); });
  }
  for (const ProjectileType type : EnumValues<ProjectileType>()) {
    registry.Add(ProjectileName(type), "vfx", [=](Node& node) { BuildProjectile(node, *looks, type); });
  }
}

ProjectilesDictionary ProjectileTemplates(const TemplateRegistry& registry) {
  ProjectilesDictionary templates;
  for (const ProjectileType type : EnumValues<ProjectileType>()) templates[type] = registry.Get(ProjectileName(type));
  return templates;
}

}  // namespace bw::Game
