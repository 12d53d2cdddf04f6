// Builds a location's board from the tables of "game": fixed cells stand where the designers put them, the others are
// drawn by the weights of their chunk, within the limits on how many of a kind may follow one another. It trusts the
// tables, and throws where they contradict themselves.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/core/inject.h"
#include "run/level/level_models.h"
#include "state/config/conf_content.h"

namespace bw::Core {
class IConfigurator;
}

namespace bw::Game {

struct GeneratedField {
  // In walking order.
  std::vector<CellModel> CellModels;
  std::vector<Ptr<BattleEnemyModel>> BattleEnemyModels;
};

class IGenerator {
 public:
  virtual ~IGenerator() = default;

  virtual GeneratedField GenerateField(int locationIndex) = 0;
  // An enemy of the preset `id`, as strong as it would be on that cell of the last board. Null for an unknown preset.
  virtual Ptr<BattleEnemyModel> GenerateBattleEnemy(int locationIndex, int cellIndex, BattleEnemyType enemyType,
                                                    const std::string& id) = 0;
};

class Generator final : public IGenerator {
 public:
  GeneratedField GenerateField(int locationIndex) override;
  Ptr<BattleEnemyModel> GenerateBattleEnemy(int locationIndex, int cellIndex, BattleEnemyType enemyType,
                                            const std::string& id) override;

 private:
  using Weights = std::vector<Core::ConfChunkCellWeight>;

  void LookUpCells(int locationIndex);
  void LookUpEnemies(int locationIndex);
  void AddCell(GeneratedField& field, const Weights& weights);

  std::vector<Core::ConfCellPreset> PresetsMatching(const Core::CellEquatable& pattern) const;
  Core::ConfCellPreset PresetOfTemplate(const Core::ConfCellFieldTemplate& fixed) const;
  Core::ConfCellPreset DrawPreset(int cellIndex, const Weights& weights);
  Core::ConfChunkCellWeight GetCellByWeightByRules(int cellIndex, const Weights& weights) const;
  bool IsMaxByPrev(CellType cellType, int startCounter) const;

  CellModel CreateModelByCellPreset(const Core::ConfCellPreset& preset, int cellIndex, GeneratedField& field);
  Ptr<BattleEnemyModel> CreateEnemy(int cellIndex, BattleEnemyType enemyType, const std::string& id) const;

  Inject<Core::IConfigurator> _configurator;

  // The location's rows; templates by cell number.
  std::vector<Core::ConfCellPreset> _presets;
  std::vector<Core::ConfEnemyCellPreset> _enemyPresets;
  OrderedMap<int, Core::ConfCellFieldTemplate> _cellTemplates;
  OrderedMap<int, Core::ConfCellEnemyTemplate> _enemyTemplates;
  OrderedMap<CellType, Core::ConfGenerationRule> _rules;

  // In board order, without the start cell.
  std::vector<CellType> _generatedKinds;
  std::set<std::string> _usedChoices;
};

}  // namespace bw::Game
