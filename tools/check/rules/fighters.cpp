// The looks of those who fight, and the numbers that an enemy of the boards cannot do without.
#include "abilities/characters/fighter_looks.h"
#include "check/content.h"
#include "engine/json/serialize.h"
#include "engine/rig/rig_data.h"

namespace bw::check {
namespace {

using namespace Game;

void CheckFighterLooks(Content& content) {
  FighterLooks looks;
  content.Read("fighters", [&](const std::string& text) { ReadJsonInto(text, looks, "fighters"); });

  for (const auto& [group, enemies] : looks.Enemies) {
    for (const auto& [rig, look] : enemies) {
      content.Expect(RigData::Exists(rig), "fighters: " + rig, "there is no rig of that name");
      content.ExpectId("fighters: " + rig, look.Sounds, looks.Sounds, "set of sounds");
    }
  }
  for (const auto& [type, sounds] : looks.EffectSounds)
    content.ExpectId("fighters: EffectSounds", sounds, looks.Sounds, "set of sounds");
  for (const ProjectileType type : EnumValues<ProjectileType>()) {
    content.ExpectId("fighters: ProjectileSounds", looks.ProjectileSounds.at(type), looks.Sounds, "set of sounds");
  }
}

// These three have no default, and a factor of 0 would turn such a blow into a scratch.
void CheckEnemyFactors(Content& content) {
  for (const auto& enemy : content.Board.EnemyCells) {
    const std::string where = "game: EnemyCells." + enemy.CellPresetId;
    content.ExpectTemplate(where, enemy.ViewType);
    content.Expect(enemy.RageChargeAttack <= 0 || enemy.RageDamage > 0, where, "it rages without RageDamage");
    content.Expect(enemy.ComboAttack <= 0 || enemy.ComboAttackDamage > 0, where, "it lacks ComboAttackDamage");
    content.Expect(enemy.CounterAttack <= 0 || enemy.CounterAttackDamage > 0, where, "it lacks CounterAttackDamage");
  }
}

const Rows<Rule> FighterRules{
    {"fighter looks", CheckFighterLooks},
    {"enemy factors", CheckEnemyFactors},
};

}  // namespace
}  // namespace bw::check
