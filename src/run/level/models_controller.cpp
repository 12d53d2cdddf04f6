/*
 * Fills the level's tables from its files, then answers queries about cells, enemies and elixirs
 * from them. Loading decides first whether the board is pre-made or generated, and that choice
 * settles which files are used. SetSeedModel or GenerateField must then lay out the cells before
 * GetCellProperty can resolve one. A generated board also replaces the enemy table and fills the
 * pool that GetEnemyFromPool deals from.
 */
#include "run/level/models_controller.h"

#include "engine/core/log.h"
#include "engine/json/serialize.h"
#include "progression/locations/location_controller.h"
#include "run/level/generator.h"
#include "run/level/index_by.h"
#include "run/level/level_data.h"
#include "shell/util/collections.h"
#include "shell/util/random_choice.h"
#include "state/config/configurator.h"
#include "state/config/system_model.h"
#include "state/player/user_data.h"
#include "state/resources/resource_manager.h"

namespace bw::Game {
namespace {

using Core::ListExtensions::AddIfNotContains;
using Core::ListExtensions::Shuffle;

// Bounds the search for a different opening enemy: in a pool of one, every shuffle puts the same
// enemy in front and the loop would not end.
constexpr int MostReshuffles = 10;

struct ModelText {
  bool IsEmpty() const { return Text.empty(); }

  // Hands the parsed file to `use`. Whatever fails is logged.
  template <class File, class Use>
  void Parse(Use use) const {
    // Covers `use` as well as the parsing, so a repeated id or a rejected cell costs only this
    // file and loading goes on with the next.
    try {
      use(FromJson<File>(Text, Name));
    } catch (const std::exception& failure) {
      Log::Error("Parsing file error '" + Name + "'. " + failure.what());
    }
  }

  template <class File, class Model>
  void ParseInto(ModelTable<Model>& table, std::vector<Ptr<Model>> File::* list) const {
    // The new table is complete before it is assigned; a throw halfway leaves the old one whole.
    Parse<File>([&](const File& file) { table = IndexBy(file.*list, &Model::Id); });
  }

  std::string Name;
  std::string Text;
};

// Takes the name by value because the coroutine still needs it after the wait. A file without text
// yields an empty string, which callers can test with IsEmpty.
Task<ModelText> Read(Core::IResourceManager& resources, std::string name) {
  const std::optional<std::string> text = co_await resources.GetConfigAsync(name);
  co_return {std::move(name), text.value_or("")};
}

// Throws at the first cell without a type. It runs before SeedModels is assigned, so one such cell
// rejects every board in the file.
void RejectEmptyCells(const FieldModel& file) {
  for (const Ptr<SeedModel>& seed : file.Seeds) {
    for (const CellModel& cell : seed->Field) {
      if (cell.EventType == CellEventType::None) {
        throw std::invalid_argument(Format("Cell EventType {0} is None", cell.EventType));
      }
    }
  }
}

}  // namespace

Task<> ModelsController::LoadModelsAsync(Core::UserData& userData, Core::SystemModel& systemModel) {
  // Must come before the reads, which test UseGeneration.
  ChooseBoardSource(userData);
  // A copy, so the file names stay the same across the waits even if the run's record is replaced
  // meanwhile.
  const LevelConfig level = userData.LevelData->LevelConfig;
  Core::IResourceManager& resources = *_resourceManager;

  // The file is read in either mode, but its boards are used only when none will be generated.
  if (const ModelText field = co_await Read(resources, level.FieldConfig); !UseGeneration && !field.IsEmpty()) {
    field.Parse<FieldModel>([this](const FieldModel& file) {
      RejectEmptyCells(file);
      SeedModels = IndexBy(file.Seeds, &SeedModel::Seed);
    });
  }
  (co_await Read(resources, level.ChangeStatsConfig))
      .ParseInto(ChangeStatsModels, &Game::ChangeStatsModels::ChangeStats);
  if (const ModelText enemies = co_await Read(resources, level.EnemiesConfig); !UseGeneration && !enemies.IsEmpty()) {
    enemies.ParseInto(EnemyModels, &BattleEnemyModels::Enemies);
  }
  (co_await Read(resources, level.ChoiceEventsConfig)).ParseInto(EventModels, &ChoiceEventModels::Events);
  (co_await Read(resources, level.MiniGamesConfig)).ParseInto(MiniGameModels, &Game::MiniGameModels::MiniGames);
  (co_await Read(resources, level.ElixirBundlesConfig))
      .ParseInto(ElixirBundleModels, &Game::ElixirBundleModels::ElixirBundles);
  (co_await Read(resources, level.ElixirsConfig)).ParseInto(ElixirModels, &ElixirsModel::Elixirs);

  // These two tables are built outside Parse, so a repeated type is not logged here but thrown to
  // whoever awaits the load.
  EventBehaviours = IndexBy(systemModel.EventBehavioursModel->EventBehaviours, &EventBehaviourModel::Type);
  ElixirSettings = IndexBy(systemModel.ElixirSettingsModels->ElixirSettings, &ElixirSettingsModel::Type);
}

void ModelsController::ChooseBoardSource(Core::UserData& userData) {
  const Core::ConfLocation* location = _locationController->CurrentConfLocation();
  // Clears the flag whatever the location says. On the first call it yields true and both settings
  // below become false; from the second call on, the location decides.
  const bool isFirstRun = std::exchange(userData.GameData->IsFirstRun, false);
  UseGeneration = location && location->UseGeneration && !isFirstRun;
  UseRandomDice = location && location->UseRandomDice && !isFirstRun;
}

void ModelsController::SetSeedModel(int seed) {
  CurrentSeedModel = SeedModels.at(seed);
  // Copies the cells, so changes to the board leave the seed's own list as it was.
  FieldModels = CurrentSeedModel->Field;
}

void ModelsController::GenerateField() {
  GeneratedField field = _generator->GenerateField(_locationController->CurrentLocationIndex());
  FieldModels = std::move(field.CellModels);
  // Indexed before the list is moved into the pool. The table keeps enemies of every type, the
  // pool only ordinary ones, and both share the same records.
  EnemyModels = IndexBy(field.BattleEnemyModels, &BattleEnemyModel::Id);

  _enemyPool = std::move(field.BattleEnemyModels);
  std::erase_if(_enemyPool, [](const auto& enemy) { return enemy->BattleType != BattleEnemyType::Enemy; });
  Shuffle(_enemyPool);
  _poolPosition = 0;
}

CellContent ModelsController::GetCellProperty(int cellIndex) {
  const CellModel& cell = FieldModels.at(cellIndex);
  // Tested before the start cell, so a start without candidates still keeps its view type and stop
  // flag, while one with candidates returns its type alone.
  if (cell.EventIds.empty()) return {cell.EventType, cell.ViewType, nullptr, cell.ForceStop};
  if (cell.EventType == CellEventType::Start) return {CellEventType::Start};

  // With several candidates each call draws afresh, so a caller that needs the same record twice
  // must hold on to the result.
  const std::string id =
      cell.EventIds.size() == 1 ? cell.EventIds.front() : Core::EnumerableExtensions::GetRandom(cell.EventIds);
  return {cell.EventType, cell.ViewType, FindProperty(cell.EventType, cellIndex, id), cell.ForceStop};
}

// Picks the table by cell type; heal and choice cells share the event table. Enemy cells ask for a
// plain lookup, so resolving a cell never generates an enemy. A value outside the enumeration
// throws.
Ptr<ICellProperty> ModelsController::FindProperty(CellEventType eventType, int cellIndex, const std::string& id) {
  switch (eventType) {
    using enum CellEventType;
    case None: Log::Error("Error! Cell property type hasn't be None type"); return nullptr;
    case Start: return nullptr;
    case ChangeStats: return FindModel(ChangeStatsModels, id);
    case Heal:
    case Choice: return FindModel(EventModels, id);
    case MiniGame: return FindModel(MiniGameModels, id);
    case Enemy:
    case MiniBoss:
    case Boss: return GetEnemyModel(cellIndex, id, false);
    case Elixir: return FindModel(ElixirBundleModels, id);
  }
  throw std::out_of_range(Format("Unknown cell event type {0}", eventType));
}

Ptr<BattleEnemyModel> ModelsController::GetEnemyModel(int cellIndex, const std::string& id, bool isNeedGenerate) {
  // Both conditions are needed: on a pre-made board the request to generate is ignored and the id
  // is looked up among the loaded enemies.
  if (UseGeneration && isNeedGenerate) {
    return _generator->GenerateBattleEnemy(_locationController->CurrentLocationIndex(), cellIndex,
                                           BattleEnemyType::MiniBoss, id);
  }
  Ptr<BattleEnemyModel> enemy = FindModel(EnemyModels, id);
  if (!enemy) Log::Error(Format("Enemy with Id {0} for cell {1} wasn't found", id, cellIndex));
  return enemy;
}

Ptr<ElixirModel> ModelsController::GetElixirModel(const std::string& elixirId) const {
  Ptr<ElixirModel> elixir = FindModel(ElixirModels, elixirId);
  if (!elixir) {
    // FindModel gives null both for a missing id and for an entry that holds null, so the table is
    // asked again to log which it was.
    Log::Error("Error! Elixir model with Id " + elixirId +
               (ElixirModels.contains(elixirId) ? " is null" : " wasn't found"));
  }
  return elixir;
}

// Goes from id to elixir to type to settings. Null can mean that either step failed, but only a
// failed first step is logged.
Ptr<ElixirSettingsModel> ModelsController::GetElixirSettings(const std::string& elixirId) const {
  const Ptr<ElixirModel> elixir = GetElixirModel(elixirId);
  return elixir ? GetElixirSettings(elixir->Type) : nullptr;
}

std::vector<std::string> ModelsController::GetLocationEnemiesNames() const {
  std::vector<std::string> names;
  // Taken from the location's presets rather than from EnemyModels, which on a generated board
  // holds just the enemies dealt to it.
  if (UseGeneration) {
    for (const auto& preset : _configurator->Content().EnemyCells) {
      if (preset.LocationIndex == _locationController->CurrentLocationIndex()) AddIfNotContains(names, preset.ViewType);
    }
  } else {
    for (const auto& [id, enemy] : EnemyModels) AddIfNotContains(names, enemy->ViewType);
  }
  return names;
}

std::vector<std::string> ModelsController::GetLocationEventNames() const {
  std::vector<std::string> names;
  const auto addViewsOf = [&names](const auto& table) {
    for (const auto& [id, model] : table) {
      for (const std::string& view : model->TopViews) {
        if (!view.empty()) AddIfNotContains(names, view);
      }
    }
  };
  addViewsOf(EventModels);
  addViewsOf(MiniGameModels);
  addViewsOf(ElixirBundleModels);
  return names;
}

Ptr<BattleEnemyModel> ModelsController::GetEnemyFromPool() {
  // Throws when the pool is empty, so a board with ordinary enemies must have been generated
  // first.
  Ptr<BattleEnemyModel> dealt = _enemyPool.at(_poolPosition++);
  // With three enemies, the third deal moves the position from 2 to 3, which equals the size: the
  // pool is reshuffled and the next deal starts at 0. Resetting here keeps the position valid
  // between calls.
  if (_poolPosition == _enemyPool.size()) {
    // The next pass should not open with the enemy that closed this one.
    Shuffle(_enemyPool);
    for (int again = 0; again < MostReshuffles && _enemyPool.front() == dealt; ++again) Shuffle(_enemyPool);
    _poolPosition = 0;
  }
  return dealt;
}

}  // namespace bw::Game
