// What the developers' tools load by name: the simulator's test battles, and the cheat console's two levels.
#include "devtools/simulator/test_battles.h"

#include "abilities/model/ability.h"
#include "check/content.h"
#include "engine/json/serialize.h"
#include "run/cells/cell_types.h"

namespace bw::check {
namespace {

using Core::BattleSimulationsModel;

void CheckTestBattles(Content& content) {
  constexpr const char* Name = BattleSimulationsModel::FileName;
  BattleSimulationsModel model;
  content.Read(Name, [&](const std::string& text) { ReadJsonInto(text, model, Name); });
  // A report's row, and the choice of a single battle, go by the enemy's id.
  const auto ids = content.ExpectUnique(Name, model.Battles, [](const auto& battle) { return battle->Enemy.Id; });
  // Every fight of the islands can be replayed by the name its board gives the enemy.
  for (const auto& preset : content.Board.CellPresets) {
    if (Game::IsEnemyKind(preset.CellType))
      content.ExpectId(Format("{0}: location {1}", Name, preset.LocationIndex), preset.CellPresetId, ids,
                       "test battle");
  }

  std::set<std::string> abilities;
  for (const auto& ability : content.Config.AbilitiesModel->Abilities) abilities.insert(ability->Id);
  for (const auto& battle : model.Battles) {
    const std::string where = Format("{0}: {1}", Name, battle->Enemy.Id);
    content.Expect(battle->Quantity > 0, where, "it asks for no fights");
    content.ExpectTemplate(where, battle->Enemy.ViewType);
    for (const auto stat : {Game::StatName::MaxHealth, Game::StatName::Damage})
      content.ExpectId(where, stat, battle->Enemy.Stats, "stat");
    for (const auto* ids : {&battle->Enemy.SkillsId, &battle->Character.StartAbilities}) {
      for (const std::string& id : *ids) content.ExpectId(where, id, abilities, "ability");
    }
  }
}

void CheckTestLevels(Content& content) {
  for (const char* level : {"first_run_level", "first_run_v2_level"})
    content.ExpectText("the cheat console", level, "levels");
}

const Rows<Rule> DeveloperRules{{"test battles", CheckTestBattles}, {"test levels", CheckTestLevels}};

}  // namespace
}  // namespace bw::check
