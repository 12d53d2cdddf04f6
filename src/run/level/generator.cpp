/*
 * Turns a location's table rows into a list of cells and the enemies standing on them.
 * GenerateField clears the history, loads the rows and adds cells chunk by chunk; each cell gets
 * its preset from a fixed template or from a weighted draw. Building the cell then records its
 * kind and any choice event used, and later draws read that history, so cells must be built in
 * board order. GenerateBattleEnemy shares the enemy-building step but leaves the history alone.
 */
#include "run/level/generator.h"

#include "engine/core/math.h"
#include "engine/core/strings.h"
#include "run/level/index_by.h"
#include "shell/util/random_choice.h"
#include "state/config/configurator.h"

namespace bw::Game {
namespace {

using Core::EnumerableExtensions::GetWeightedRandom;

// Stops a search that may have no answer. If kinds A and B both have a MaxChain of 1, the last
// cell is A and the next fixed one is B, both are refused and the picks would alternate forever.
// After the limit the last pick stands, even if it breaks a rule.
constexpr int MostRepicks = 100;

template <class Row, class Test>
std::vector<Row> Where(const std::vector<Row>& rows, Test test) {
  std::vector<Row> kept;
  std::ranges::copy_if(rows, std::back_inserter(kept), test);
  return kept;
}

template <class Row>
std::vector<Row> RowsOf(const std::vector<Row>& rows, int locationIndex) {
  return Where(rows, [=](const Row& row) { return row.LocationIndex == locationIndex; });
}

// Accepts commas, spaces or both: "a, b" becomes "a  b", and the empty piece between the two
// spaces is dropped.
std::vector<std::string> SplitSkills(const std::string& skillsId) {
  const std::string spaced = ReplaceAll(skillsId, ",", " ");
  std::vector<std::string> ids;
  for (const std::string_view id : Split(spaced, ' ')) {
    if (!id.empty()) ids.emplace_back(id);
  }
  return ids;
}

OrderedMap<StatName, float> StatsOf(const Core::ConfEnemyCellPreset& preset) {
  using enum StatName;
  OrderedMap<StatName, float> stats{
      {MaxHealth, preset.MaxHealth},
      {Damage, preset.Damage},
      {Protection, preset.Protection},
      {Evasion, preset.Evasion},
      {CritChance, preset.CritChance},
      {CritDamage, preset.CritDamage},
      {CounterAttack, preset.CounterAttack},
      {ComboAttack, preset.ComboAttack},
      {RageDamage, preset.RageDamage},
      {RageChargeAttack, preset.RageChargeAttack},
      {CounterAttackDamage, preset.CounterAttackDamage},
      {ComboAttackDamage, preset.ComboAttackDamage},
  };
  // The modifier applies to chances as well as to health and damage: 1.5 turns a MaxHealth of 100
  // into 150 and a CritChance of 0.1 into 0.15.
  for (auto& [name, value] : stats) value *= preset.CellModifier;
  return stats;
}

// Works on values that already carry the preset's CellModifier, so experience and gold are rounded
// twice. Exp 5 with a modifier of 1.5 gives 7.5, rounded to 8, and a rate of 1.25 then makes it
// 10; one rounding at the end would give 9.
void ScaleForCell(BattleEnemyModel& enemy, const Core::ConfCellEnemyTemplate& rates) {
  enemy.Exp = RoundToInt(rates.EnemyExpRate * static_cast<float>(enemy.Exp));
  enemy.Gold = RoundToInt(rates.EnemyGoldRate * static_cast<float>(enemy.Gold));
  enemy.Stats.at(StatName::MaxHealth) *= rates.EnemyMaxHealthRate;
  enemy.Stats.at(StatName::Damage) *= rates.EnemyDamageRate;
  enemy.Stats.at(StatName::Protection) *= rates.EnemyProtectionRate;
}

}  // namespace

GeneratedField Generator::GenerateField(int locationIndex) {
  // The history belongs to one board; left in place, the previous board's last cells would count
  // towards the first chains of this one.
  _generatedKinds.clear();
  _usedChoices.clear();
  const Core::ConfContent& content = _configurator->Content();
  const Core::ConfLocation& location = content.Locations.at(locationIndex);
  LookUpCells(locationIndex);
  LookUpEnemies(locationIndex);

  GeneratedField field;
  const Weights allWeights = RowsOf(content.ChunkCellWeights, locationIndex);
  for (int chunk = 0; chunk < location.ChunksCount; ++chunk) {
    const Weights weights = Where(allWeights, [=](const auto& weight) { return weight.ChunkIndex == chunk; });
    // The start cell takes a place in the first chunk: 40 cells in 4 chunks make 10 each, of which
    // the first has 9 besides the start.
    for (int cell = 0; cell < location.CellsCount / location.ChunksCount; ++cell) AddCell(field, weights);
  }
  return field;
}

Ptr<BattleEnemyModel> Generator::GenerateBattleEnemy(int locationIndex, int cellIndex, BattleEnemyType enemyType,
                                                     const std::string& id) {
  // Reloads the enemy rows alone. The cell templates, from which CreateEnemy takes ForceStop,
  // remain those of the last GenerateField.
  LookUpEnemies(locationIndex);
  return CreateEnemy(cellIndex, enemyType, id);
}

void Generator::LookUpCells(int locationIndex) {
  const Core::ConfContent& content = _configurator->Content();
  _presets = RowsOf(content.CellPresets, locationIndex);
  _cellTemplates = IndexBy(RowsOf(content.CellFieldTemplates, locationIndex), &Core::ConfCellFieldTemplate::CellNumber);
  _rules = IndexBy(RowsOf(content.GenerationRules, locationIndex), &Core::ConfGenerationRule::CellType);
}

void Generator::LookUpEnemies(int locationIndex) {
  const Core::ConfContent& content = _configurator->Content();
  _enemyPresets = RowsOf(content.EnemyCells, locationIndex);
  _enemyTemplates =
      IndexBy(RowsOf(content.CellEnemyTemplates, locationIndex), &Core::ConfCellEnemyTemplate::CellNumber);
}

void Generator::AddCell(GeneratedField& field, const Weights& weights) {
  // Counts over the whole board and not within the chunk, which is how the templates are numbered.
  // Cell 0 is the start: it has no preset and stays out of the chain history.
  const int cellIndex = static_cast<int>(field.CellModels.size());
  CellModel cell{.EventType = CellEventType::Start};
  if (cellIndex > 0) {
    const Core::ConfCellFieldTemplate* fixed = _cellTemplates.Find(cellIndex);
    cell = CreateModelByCellPreset(fixed ? PresetOfTemplate(*fixed) : DrawPreset(cellIndex, weights), cellIndex, field);
    cell.ForceStop = fixed && fixed->ForceStop;
  }
  field.CellModels.push_back(std::move(cell));
}

std::vector<Core::ConfCellPreset> Generator::PresetsMatching(const Core::CellEquatable& pattern) const {
  return Where(_presets, [&](const auto& preset) { return preset.WeakEquals(pattern); });
}

// A named preset is taken as it is; without a name, one is drawn by weight among those that match
// the template. Neither way checks the chain limits, though the resulting cell counts in the
// chains of later draws.
Core::ConfCellPreset Generator::PresetOfTemplate(const Core::ConfCellFieldTemplate& fixed) const {
  if (fixed.CellPresetId.empty()) return GetWeightedRandom(PresetsMatching(fixed));
  const auto named = std::ranges::find(_presets, fixed.CellPresetId, &Core::ConfCellPreset::CellPresetId);
  if (named == _presets.end()) throw std::out_of_range(Format("There is no cell preset \"{0}\"", fixed.CellPresetId));
  return *named;
}

// No choice event comes again before all that can be drawn (those of some weight) have been used.
Core::ConfCellPreset Generator::DrawPreset(int cellIndex, const Weights& weights) {
  const Core::ConfChunkCellWeight weight = GetCellByWeightByRules(cellIndex, weights);
  const std::vector<Core::ConfCellPreset> candidates = PresetsMatching(weight);
  if (weight.CellType == CellType::Choice) {
    const auto fresh = Where(candidates, [this](const auto& preset) {
      // A preset without weight can't be drawn, so it would stay unused for good; counted as
      // fresh, it would keep the list from running empty and the used set from being cleared.
      return preset.Weight > 0 && !_usedChoices.contains(preset.CellPresetId);
    });
    if (!fresh.empty()) return GetWeightedRandom(fresh);
    // A new cycle starts with the full list, so the choice used last may come up again at once.
    _usedChoices.clear();
  }
  return GetWeightedRandom(candidates);
}

Core::ConfChunkCellWeight Generator::GetCellByWeightByRules(int cellIndex, const Weights& weights) const {
  // A fixed cell of the same kind right after this one would make the chain one longer still.
  const Core::ConfCellFieldTemplate* next = _cellTemplates.Find(cellIndex + 1);
  const auto breaksRule = [&](CellType kind) { return IsMaxByPrev(kind, next && next->CellType == kind ? 1 : 0); };

  Core::ConfChunkCellWeight pick = GetWeightedRandom(weights);
  if (_generatedKinds.empty()) return pick;
  for (int repicks = 0; repicks < MostRepicks && breaksRule(pick.CellType); ++repicks) {
    // Leaves out just the kind refused last, so a kind refused earlier can return. The weights of
    // the remaining rows still decide among them.
    pick = GetWeightedRandom(Where(weights, [&](const auto& weight) { return weight.CellType != pick.CellType; }));
  }
  return pick;
}

// Tells whether a kind has reached its limit, by counting how many of the latest cells are of that
// kind. With a MaxChain of 2 and the history A, B, B, kind B has a run of 2 and is refused, while
// A has a run of 0 and may follow. A kind without a rule has no limit.
bool Generator::IsMaxByPrev(CellType cellType, int startCounter) const {
  const Core::ConfGenerationRule* rule = _rules.Find(cellType);
  if (!rule || std::ssize(_generatedKinds) < rule->MaxChain) return false;
  const auto other =
      std::find_if(_generatedKinds.rbegin(), _generatedKinds.rend(), [=](CellType kind) { return kind != cellType; });
  return startCounter + (other - _generatedKinds.rbegin()) >= rule->MaxChain;
}

CellModel Generator::CreateModelByCellPreset(const Core::ConfCellPreset& preset, int cellIndex, GeneratedField& field) {
  CellModel cell{.EventType = CellTypeExtensions::GetCellEventType(preset.CellType),
                 .ViewType = preset.View,
                 .EventIds = {preset.CellPresetId}};
  if (IsEnemyKind(preset.CellType)) {
    const auto enemy =
        CreateEnemy(cellIndex, BattleEnemyTypeExtensions::GetBattleEnemyType(preset.CellType), preset.CellPresetId);
    if (!enemy) throw std::out_of_range(Format("There is no enemy preset \"{0}\"", preset.CellPresetId));
    // An enemy cell refers to the enemy built for it, not to the preset, so the id must match the
    // model added to the field below.
    cell.EventIds = {enemy->Id};
    cell.ViewType = enemy->ViewType;
    field.BattleEnemyModels.push_back(enemy);
  }
  _generatedKinds.push_back(preset.CellType);
  // Fixed choice cells are recorded too, so a later draw passes over an event that a template has
  // already placed.
  if (preset.CellType == CellType::Choice && !preset.CellPresetId.empty()) _usedChoices.insert(preset.CellPresetId);
  return cell;
}

// Returns null for an empty or unknown id. GenerateField turns that into an exception, while
// GenerateBattleEnemy hands the null to its caller.
Ptr<BattleEnemyModel> Generator::CreateEnemy(int cellIndex, BattleEnemyType enemyType, const std::string& id) const {
  const auto preset = std::ranges::find(_enemyPresets, id, &Core::ConfEnemyCellPreset::CellPresetId);
  if (id.empty() || preset == _enemyPresets.end()) return nullptr;

  const auto enemy = Make<BattleEnemyModel>();
  // The cell number keeps enemies of one preset apart: "wolf" on cells 3 and 7 gives "wolf_3" and
  // "wolf_7".
  enemy->Id = Format("{0}_{1}", id, cellIndex);
  enemy->ViewType = preset->ViewType;
  enemy->BattleType = enemyType;
  enemy->AttackType = preset->AttackType;
  enemy->SkillsId = SplitSkills(preset->SkillsId);
  enemy->Stats = StatsOf(*preset);
  enemy->Exp = RoundToInt(preset->Exp * preset->CellModifier);
  enemy->Gold = RoundToInt(preset->Gold * preset->CellModifier);
  // The cell's rate applied next multiplies this value, so a Protection of 0 stays 0.
  if (_configurator->AdditionalContent.DisableEnemyDef) enemy->Stats.at(StatName::Protection) = 0;
  if (const auto* rates = _enemyTemplates.Find(cellIndex)) ScaleForCell(*enemy, *rates);
  if (const auto* fixed = _cellTemplates.Find(cellIndex)) enemy->ForceStop = fixed->ForceStop;
  return enemy;
}

}  // namespace bw::Game
