// The content of the level being played: its board, and the records of its events, enemies and elixirs by id.
// A model file that is faulty is logged, and its table keeps what it held.
#pragma once

#include <string>
#include <vector>

#include "engine/async/task.h"
#include "engine/core/inject.h"
#include "run/choices/choice_models.h"
#include "run/elixirs/elixir_models.h"
#include "run/level/level_models.h"
#include "run/minigames/mini_game_models.h"

namespace bw::Core {
class IConfigurator;
class IResourceManager;
struct SystemModel;
struct UserData;
}  // namespace bw::Core

namespace bw::Game {

class IGenerator;
class LocationController;

template <class Model>
using ModelTable = OrderedMap<std::string, Ptr<Model>>;

// The record under a key, or null.
template <class Key, class Model>
Ptr<Model> FindModel(const OrderedMap<Key, Ptr<Model>>& table, const std::type_identity_t<Key>& key) {
  const Ptr<Model>* model = table.Find(key);
  return model ? *model : nullptr;
}

struct CellContent {
  CellEventType EventType = CellEventType::None;
  std::string ViewType;
  Ptr<ICellProperty> Model;
  bool ForceStop = false;
};

class ModelsController : public Scoped {
 public:
  // Reads the files that the level in `userData` names. A player's first run is always a pre-made one.
  Task<> LoadModelsAsync(Core::UserData& userData, Core::SystemModel& systemModel);

  // One of these two makes the run's board.
  void SetSeedModel(int seed);
  void GenerateField();

  // Draws the record of a cell from its candidates.
  CellContent GetCellProperty(int cellIndex);
  // With `isNeedGenerate`, on a generated board: a new mini-boss from the preset `id`, scaled for that cell.
  Ptr<BattleEnemyModel> GetEnemyModel(int cellIndex, const std::string& id, bool isNeedGenerate);
  Ptr<ChoiceEventModel> GetEventModel(const std::string& id) const { return FindModel(EventModels, id); }
  Ptr<ElixirModel> GetElixirModel(const std::string& elixirId) const;
  Ptr<ElixirSettingsModel> GetElixirSettings(const std::string& elixirId) const;
  Ptr<ElixirSettingsModel> GetElixirSettings(ElixirType type) const { return FindModel(ElixirSettings, type); }

  // The view types, without repeats, of the enemies and of the events that the level can show.
  std::vector<std::string> GetLocationEnemiesNames() const;
  std::vector<std::string> GetLocationEventNames() const;
  // Deals the ordinary enemies of a generated board in a shuffled order, again and again, so that fights vary in look.
  Ptr<BattleEnemyModel> GetEnemyFromPool();

  OrderedMap<int, Ptr<SeedModel>> SeedModels;
  ModelTable<ChangeStatsModel> ChangeStatsModels;
  ModelTable<ChoiceEventModel> EventModels;
  ModelTable<MiniGameModel> MiniGameModels;
  ModelTable<ElixirBundleModel> ElixirBundleModels;
  ModelTable<ElixirModel> ElixirModels;
  ModelTable<BattleEnemyModel> EnemyModels;
  OrderedMap<ChoiceEventType, Ptr<EventBehaviourModel>> EventBehaviours;
  OrderedMap<ElixirType, Ptr<ElixirSettingsModel>> ElixirSettings;

  Ptr<SeedModel> CurrentSeedModel;
  // The board, in walking order.
  std::vector<CellModel> FieldModels;
  bool UseGeneration = false;
  bool UseRandomDice = false;

 private:
  void ChooseBoardSource(Core::UserData& userData);
  Ptr<ICellProperty> FindProperty(CellEventType eventType, int cellIndex, const std::string& id);

  Inject<Core::IResourceManager> _resourceManager;
  Inject<Core::IConfigurator> _configurator;
  Inject<LocationController> _locationController;
  Inject<IGenerator> _generator;

  std::vector<Ptr<BattleEnemyModel>> _enemyPool;
  size_t _poolPosition = 0;
};

}  // namespace bw::Game
