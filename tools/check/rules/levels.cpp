// The islands: their level and model files, the generator's tables, their scenery, and the rules that all runs share.
#include "check/content.h"
#include "check/read_file.h"
#include "check/rules/cards.h"
#include "engine/core/strings.h"
#include "engine/json/serialize.h"
#include "engine/particles/effect.h"
#include "engine/text/markup.h"
#include "run/level/level_data.h"
#include "run/level/models_controller.h"
#include "run/scene/run_assets.h"
#include "run/views/cell_view.h"
#include "run/views/scenery.h"

namespace bw::check {
namespace {

using namespace Game;
using Core::ConfLocation;
using Ids = std::set<std::string>;

// The camera keeps five cells from either end.
constexpr int FewestCells = 11;

// The tables of the board hold the rows of all locations together, told apart by LocationIndex.
// This works for any row type with that field, copies the rows that match and keeps their order,
// so the result may outlive nothing but itself.
template <class Row>
std::vector<Row> RowsOf(const std::vector<Row>& rows, const ConfLocation& location) {
  std::vector<Row> kept;
  std::ranges::copy_if(rows, std::back_inserter(kept),
                       [&](const Row& row) { return row.LocationIndex == location.Index; });
  return kept;
}

// A level file with the model files that it names.
class Level {
 public:
  // Reads what both kinds of board need and fills the sets of ids that ExpectEvent looks in. The
  // sets for enemies are left out: only CheckPreMadeBoards fills them, while CheckPresets compares
  // enemies with the EnemyCells of the game's tables.
  Level(Content& content, const std::string& name)
      : _content(content), _config(ReadFile<LevelData>(content, name).LevelConfig) {
    using enum CellEventType;
    const LevelConfig& c = _config;
    for (const std::string& prefab :
         {EnumName(c.ResourceGroup) + "/" + c.FieldName, c.PlayerPinViewName, c.StartChip, c.ChangeStatsChip,
          c.HealEventChip, c.ChoiceEventChip, c.MiniGameChip, c.EnemyChip, c.MiniBossChip, c.BossChip, c.ElixirChip}) {
      content.ExpectTemplate(name, prefab);
    }
    _ids[ChangeStats] = ReadRecords(c.ChangeStatsConfig, &ChangeStatsModels::ChangeStats);
    // Heal cells have no file of their own: their ids are looked up among the choice events, so
    // both kinds share one set.
    _ids[Heal] = _ids[Choice] = ReadRecords(c.ChoiceEventsConfig, &ChoiceEventModels::Events);
    _ids[MiniGame] = ReadRecords(c.MiniGamesConfig, &MiniGameModels::MiniGames);
    _ids[Elixir] = ReadRecords(c.ElixirBundlesConfig, &ElixirBundleModels::ElixirBundles);
    // The set is not kept, because a cell names a bundle of elixirs and not a single elixir.
    content.ExpectUnique(c.ElixirsConfig, ReadFile<ElixirsModel>(content, c.ElixirsConfig).Elixirs, &ElixirModel::Id);
  }

  void ExpectEvent(const std::string& where, CellEventType type, const std::string& id, const std::string& view) {
    // A kind with no set yet gets an empty one from the map, so any id of that kind is reported as
    // unknown. Enemy cells therefore need the sets to be filled first.
    _content.ExpectId(where, id, _ids[type], EnumName(type) + " record");
    // For a stat cell the view names a stat icon, so it must be the name of a ChangeStatType. The
    // view of other kinds is not checked here.
    if (type == CellEventType::ChangeStats) {
      _content.Expect(ParseEnum<ChangeStatType>(view).has_value(), where,
                      Format("there is no stat icon \"{0}\"", view));
    }
  }

  void CheckPreMadeBoards() {
    using enum CellEventType;
    const auto enemies = ReadFile<BattleEnemyModels>(_content, _config.EnemiesConfig).Enemies;
    // The file lists enemies, minibosses and bosses together, so the three kinds share one set.
    // This must come before the seeds are checked, since their cells are looked up in it.
    _ids[Enemy] = _ids[MiniBoss] = _ids[Boss] =
        _content.ExpectUnique(_config.EnemiesConfig, enemies, &BattleEnemyModel::Id);
    for (const auto& enemy : enemies) {
      const std::string where = _config.EnemiesConfig + ": " + enemy->Id;
      _content.ExpectTemplate(where, enemy->ViewType);
      for (const std::string& skill : enemy->SkillsId) ExpectEnemyAbility(_content, where, skill);
    }

    const auto seeds = ReadFile<FieldModel>(_content, _config.FieldConfig).Seeds;
    _content.ExpectUnique(_config.FieldConfig, seeds, &SeedModel::Seed);
    for (const auto& seed : seeds) CheckSeed(Format("{0}: seed {1}", _config.FieldConfig, seed->Seed), *seed);
  }

 private:
  // The member pointer picks the list inside the file, and both File and Model are deduced from
  // it: &MiniGameModels::MiniGames is enough to say what to read and which records come out. The
  // ids are returned for _ids.
  template <class File, class Model>
  Ids ReadRecords(const std::string& name, std::vector<Ptr<Model>> File::* list) {
    const std::vector<Ptr<Model>> models = ReadFile<File>(_content, name).*list;
    for (const auto& model : models) {
      for (const std::string& view : model->TopViews)
        _content.ExpectTemplate(name + ": " + model->Id, EventTemplateName(view));
      // Only choice events are passed on. The test must be made at compile time, or the call would
      // not compile for the other models.
      if constexpr (std::is_same_v<Model, ChoiceEventModel>) CheckCardOffers(name + ": " + model->Id, *model);
    }
    return _content.ExpectUnique(name, models, &Model::Id);
  }

  void CheckCardOffers(const std::string& where, const ChoiceEventModel& event) {
    for (const auto& parameter : event.Parameters) {
      // An amount of 0 means that no cards are offered, and then the Probabilities may have any
      // size.
      _content.Expect(parameter->ShowCardsAmount == 0 || parameter->Probabilities.size() == 3, where,
                      "an offer of cards needs three Probabilities");
    }
  }

  void CheckSeed(const std::string& where, const SeedModel& seed) {
    const std::vector<CellModel>& cells = seed.Field;
    // The early return also protects the lines below: front() and back() must not be called on an
    // empty board.
    if (!_content.Expect(std::ssize(cells) >= FewestCells, where, "the board is too short")) return;
    _content.Expect(cells.front().EventType == CellEventType::Start, where, "the first cell is not the start");
    _content.Expect(cells.back().EventType == CellEventType::Boss, where, "no boss stands on the last cell");
    _content.Expect(std::ranges::all_of(seed.DiceRolls, [](int roll) { return roll >= 1 && roll <= 6; }), where,
                    "a roll is no face of a die");
    // The run starts on the first cell, so a board of 11 cells needs rolls that add up to at least
    // 10, such as 6 and 4. A larger sum is accepted, and a seed without rolls adds up to 0 and
    // fails.
    _content.Expect(std::reduce(seed.DiceRolls.begin(), seed.DiceRolls.end()) >= std::ssize(cells) - 1, where,
                    "the rolls do not reach the boss");
    // The start is skipped, as it needs no event. The boss's cell is not: its ids must be found
    // among the enemies.
    for (const CellModel& cell : cells | std::views::drop(1)) {
      _content.Expect(!cell.EventIds.empty(), where, "a cell has no EventIds");
      for (const std::string& id : cell.EventIds) ExpectEvent(where, cell.EventType, id, cell.ViewType);
    }
  }

  Content& _content;
  LevelConfig _config;
  std::map<CellEventType, Ids> _ids;
};

void CheckPresets(Content& content, const ConfLocation& location, Level& level) {
  const std::string where = Format("game: location {0}", location.Index);
  const auto enemies = RowsOf(content.Board.EnemyCells, location);
  const Ids enemyIds = content.ExpectUnique(where + ": EnemyCells", enemies, &Core::ConfEnemyCellPreset::CellPresetId);
  for (const auto& enemy : enemies) {
    // Skills may be parted by commas, spaces or both. Commas become spaces first, so "a, b" splits
    // into "a", an empty piece and "b", and the loop passes over the empty one.
    const std::string at = where + ": " + enemy.CellPresetId, skills = ReplaceAll(enemy.SkillsId, ",", " ");
    content.ExpectTemplate(at, enemy.ViewType);
    for (const std::string_view skill : Split(skills, ' ')) {
      if (!skill.empty()) ExpectEnemyAbility(content, at, std::string(skill));
    }
  }

  for (const auto& preset : RowsOf(content.Board.CellPresets, location)) {
    const std::string at = where + ": CellPresets";
    if (IsEnemyKind(preset.CellType)) {
      // The preset's id must have a row in EnemyCells of this same location; a row for another
      // island does not count.
      content.ExpectId(at, preset.CellPresetId, enemyIds, "row of EnemyCells");
    } else if (content.Expect(preset.CellType > CellType::None && preset.CellType <= CellType::Elixir, at,
                              Format("\"{0}\" cannot be of the kind {1}", preset.CellPresetId, preset.CellType))) {
      level.ExpectEvent(at, CellTypeExtensions::GetCellEventType(preset.CellType), preset.CellPresetId, preset.View);
    }
  }
}

void CheckLayout(Content& content, const ConfLocation& location) {
  const std::string where = Format("game: location {0}", location.Index);
  const auto presets = RowsOf(content.Board.CellPresets, location);
  // Without an id the preset is drawn by weight, so one with a weight above 0 must fit the
  // pattern. With an id that very preset must fit, and its weight may be 0. A fixed cell with an
  // empty CellPresetId falls under the first rule.
  const auto expectMatch = [&](const Core::CellEquatable& pattern, const std::string& id = {}) {
    const auto fits = [&](const auto& preset) {
      return preset.WeakEquals(pattern) && (id.empty() ? preset.Weight > 0 : preset.CellPresetId == id);
    };
    content.Expect(std::ranges::any_of(presets, fits), where,
                   Format("no preset fits {0} \"{1}{2}\"", pattern.CellType, pattern.CellGroup, id));
  };

  const auto fixedCells = RowsOf(content.Board.CellFieldTemplates, location);
  content.ExpectUnique(where + ": CellFieldTemplates", fixedCells, &Core::ConfCellFieldTemplate::CellNumber);
  content.ExpectUnique(where + ": CellEnemyTemplates", RowsOf(content.Board.CellEnemyTemplates, location),
                       &Core::ConfCellEnemyTemplate::CellNumber);
  for (const auto& fixed : fixedCells) expectMatch(fixed, fixed.CellPresetId);
  // Cells are numbered from 0, so on a board of 40 the boss must be fixed on cell 39.
  const auto last = std::ranges::find(fixedCells, location.CellsCount - 1, &Core::ConfCellFieldTemplate::CellNumber);
  content.Expect(last != fixedCells.end() && last->CellType == CellType::Boss, where,
                 "no boss stands on the last cell");

  // The kinds of cell that have a generation rule; the test of each chunk below needs them.
  const auto limited =
      content.ExpectUnique(where + ": GenerationRules", RowsOf(content.Board.GenerationRules, location),
                           &Core::ConfGenerationRule::CellType);
  for (int chunk = 0; chunk < location.ChunksCount; ++chunk) {
    std::set<CellType> kinds;
    for (const auto& weight : RowsOf(content.Board.ChunkCellWeights, location)) {
      // Rows without a positive weight count for nothing, so a chunk that has only such rows is
      // reported as one that cannot be filled.
      if (weight.ChunkIndex != chunk || weight.Weight <= 0) continue;
      expectMatch(weight);
      kinds.insert(weight.CellType);
    }
    // A kind with a rule may not be the only one in a chunk, as there would be no other to take
    // when the rule forbids it. Elixir alone passes if it has no rule; with a rule, it needs a
    // second kind beside it. Two kinds pass even if both have rules.
    const bool canBeFilled = kinds.size() > 1 || (kinds.size() == 1 && !limited.contains(*kinds.begin()));
    content.Expect(canBeFilled, where, Format("chunk {0} needs weights, of two kinds if one has a rule", chunk));
  }
}

void CheckScenery(Content& content, const std::string& group) {
  const std::string name = group + "_scenery";
  const auto scenery = ReadFile<Scenery>(content, name);
  content.ExpectSprite(name, scenery.Sky, group);
  for (const auto& layer : scenery.Ground) {
    content.Expect(!layer.empty(), name, "a layer of the ground is empty");
    for (const std::string& sprite : layer) content.ExpectSprite(name, sprite, group);
  }
  // Drift and Stage are single props, so they are wrapped in a list of their own and go through
  // the same loop as the lists of props.
  for (const auto& props : {scenery.NearVerge, scenery.FarVerge, scenery.Landmarks, {scenery.Drift, scenery.Stage}}) {
    for (const SceneryProp& prop : props) {
      for (const SceneryPiece& piece : prop) content.ExpectSprite(name, piece.Sprite, group);
    }
  }
  if (!scenery.Ambience.empty()) content.ExpectId(name, scenery.Ambience, Effects(), "effect");
}

void CheckIslands(Content& content) {
  for (const ConfLocation& location : content.Board.Locations) {
    const std::string where = Format("game: location {0}", location.Index);
    content.Expect(location.CellsCount >= FewestCells, where, "CellsCount must be above 10");
    // The first half keeps the remainder from being taken by 0. With 40 cells, 4 chunks of 10
    // pass, while 42 cells in 4 chunks leave 2 over and fail.
    content.Expect(location.ChunksCount > 0 && location.CellsCount % location.ChunksCount == 0, where,
                   "CellsCount must divide by ChunksCount");
    // Pre-made rolls come from a seed's DiceRolls, and a generated board reads no seeds.
    content.Expect(location.UseRandomDice || !location.UseGeneration, where, "a generated board has no pre-made rolls");
    CheckScenery(content, EnumName(location.ResourceGroup));

    // Building the Level already checks its templates and event files, whichever kind of board
    // follows. It is passed on to CheckPresets because it holds the ids that the presets are
    // compared with.
    Level level(content, location.LevelConfig);
    if (location.UseGeneration) {
      CheckPresets(content, location, level);
      CheckLayout(content, location);
    } else {
      level.CheckPreMadeBoards();
    }
  }
}

void CheckCoreModel(Content& content) {
  const CoreModel& model = *content.Config.CoreModel;
  // The first level is named by the core model and not by a location, so CheckIslands does not
  // reach it through this name. It is checked as a pre-made board in any case.
  Level(content, model.FirstLocConfig).CheckPreMadeBoards();
  content.Expect(model.RoundsLimit > 1, "core_model: RoundsLimit", "every fight would be lost at once");
  content.Expect(!model.FightSpeedMultipliers.empty(), "core_model: FightSpeedMultipliers", "there are none");
  for (int position = 0; const auto& speed : model.FightSpeedMultipliers) {
    // Positions count from 0, and the count moves on even after a mismatch.
    content.Expect(speed->Index == position++, "core_model: FightSpeedMultipliers", "an Index is not its position");
  }
  for (const auto& [kind, tooltip] : model.CellLocales) {
    const std::string where = "core_model: CellLocales." + EnumName(kind);
    content.ExpectTerm(where, tooltip.TitleKey);
    content.ExpectTerm(where, tooltip.DescriptionKey);
    content.Expect(ParseColor(tooltip.Color).has_value(), where, "Color is no colour");
  }
}

void CheckProgression(Content& content) {
  const CoreProgressionModel& model = *content.Config.CoreProgressionModel;
  content.Expect(!model.Levels.empty(), "core_progression: Levels", "there are none");
  // Levels are asked for by number, from 1 up to the size of the list, through the model's own
  // lookup. That can give null, and the continue below keeps a missing level from being read while
  // the later ones are still checked.
  for (int number = 1; number <= std::ssize(model.Levels); ++number) {
    const std::string where = Format("core_progression: level {0}", number);
    const auto level = model.GetLevelProgression(number);
    if (!content.Expect(level != nullptr, where, "it is missing")) continue;
    content.Expect(level->Exp > 0, where, "it costs no experience");
    content.ExpectId(where, level->CardsRarity, model.CardProbabilities, "entry of CardProbabilities");
  }
}

const Rows<Rule> LevelRules{
    {"islands", CheckIslands},
    {"core model", CheckCoreModel},
    {"run levels", CheckProgression},
};

}  // namespace
}  // namespace bw::check
