/*
 * Generates boards from tables given by the test and checks what comes out. The shipped tables are
 * run over many seeds against their own templates and chain limits, while small tables written in
 * place pin down single rules of drawing and scaling. The generator gets its tables through the
 * configurator bound in the fixture, so a test configures them before it generates. Where the
 * outcome depends on chance, the random numbers are seeded or the check holds for any draw.
 */
#include "run/level/generator.h"

#include "engine/assets/assets.h"
#include "engine/core/random.h"
#include "engine/json/serialize.h"
#include "state/config/configurator.h"
#include "support/engine_test.h"

namespace bw::Game {
namespace {

using Core::ConfContent;

// Hands out whatever tables the test has put in it, so nothing is loaded on the way.
struct GivenContent final : Core::IConfigurator {
  Task<> Init() override { return {}; }
  const ConfContent& Content() const override { return Tables; }

  ConfContent Tables;
};

class GeneratorTest : public EngineTest {
 protected:
  GeneratorTest() { container.BindInstance<Core::IConfigurator>(configurator); }
  // Replaces the tables as a whole: nothing of an earlier call stays, and what the text leaves out
  // has its default.
  void Configure(std::string_view json) { configurator.Tables = FromJson<ConfContent>(json); }

  GivenContent configurator;
  Generator generator;
};

void ExpectTemplatesInPlace(const ConfContent& content, int location, const std::vector<CellModel>& cells) {
  for (const auto& fixed : content.CellFieldTemplates) {
    if (fixed.LocationIndex != location) continue;
    // A template whose number lies beyond the board throws here, and so fails the test.
    const CellModel& cell = cells.at(fixed.CellNumber);
    EXPECT_EQ(cell.EventType, CellTypeExtensions::GetCellEventType(fixed.CellType));
    EXPECT_EQ(cell.ForceStop, fixed.ForceStop);
  }
}

void ExpectChainsWithinLimits(const ConfContent& content, int location, const std::vector<CellModel>& cells) {
  for (const auto& rule : content.GenerationRules) {
    if (rule.LocationIndex != location) continue;
    const CellEventType kind = CellTypeExtensions::GetCellEventType(rule.CellType);
    // Looks for a run one longer than allowed: with a limit of 2, three of the kind in a row. The
    // range is empty when there is none.
    const auto chain = std::ranges::search_n(cells, rule.MaxChain + 1, kind, {}, &CellModel::EventType);
    EXPECT_TRUE(chain.empty()) << "too many " << EnumName(kind) << " from cell " << chain.begin() - cells.begin();
  }
}

TEST_F(GeneratorTest, ShippedBoardsKeepTheirRulesOverAThousandSeeds) {
  Configure(ReadTextAsset("game"));
  const ConfContent& content = configurator.Tables;
  for (const auto& location : content.Locations) {
    // Locations that are not generated are passed over, and the first failure ends the run, so one
    // bad seed is not buried under hundreds.
    for (int seed = 0; seed < 1000 && location.UseGeneration && !HasFailure(); ++seed) {
      SCOPED_TRACE(Format("location {0}, seed {1}", location.Index, seed));
      // Seeded for each board, so a board that fails can be made again from the seed in the trace
      // alone.
      Random::Seed(seed);
      const auto [cells, enemies] = generator.GenerateField(location.Index);

      // As a remainder of cells is dropped, this also asks that the shipped counts divide evenly
      // into their chunks.
      ASSERT_EQ(cells.size(), location.CellsCount);
      EXPECT_EQ(cells.front().EventType, CellEventType::Start);
      EXPECT_EQ(cells.back().EventType, CellEventType::Boss);
      ExpectTemplatesInPlace(content, location.Index, cells);
      ExpectChainsWithinLimits(content, location.Index, cells);

      // Each fighting cell names its enemy by id. Equal sets mean that no cell waits for an enemy
      // that was not made and no enemy is made without a cell.
      std::set<std::string> named, made;
      for (const CellModel& cell : cells) {
        // Relies on the order of the enumeration, in which the kinds of fight lie between Enemy
        // and Boss.
        if (cell.EventType >= CellEventType::Enemy && cell.EventType <= CellEventType::Boss)
          named.insert(cell.EventIds.at(0));
      }
      for (const auto& enemy : enemies) EXPECT_TRUE(made.insert(enemy->Id).second);
      EXPECT_EQ(named, made);
    }
  }
}

TEST_F(GeneratorTest, DropsTheRemainderAndUsesEveryChoiceBeforeRepeatingOne) {
  Configure(R"({
    "Locations": [{"CellsCount": 15, "ChunksCount": 2}],
    "ChunkCellWeights": [{"ChunkIndex": 0, "CellType": "Choice", "Weight": 1}, {"ChunkIndex": 1, "CellType": "Choice", "Weight": 1}],
    "CellPresets": [{"CellPresetId": "a", "CellType": "Choice", "Weight": 100}, {"CellPresetId": "b", "CellType": "Choice", "Weight": 1},
                    {"CellPresetId": "c", "CellType": "Choice", "Weight": 1}]})");
  const std::vector<CellModel> cells = generator.GenerateField(0).CellModels;

  // 15 cells in 2 chunks give 7 each, and the odd one is dropped.
  ASSERT_EQ(cells.size(), 14);
  // After the first cell the choices go in threes, from cells 1, 4, 7 and 10. With a weight of 100
  // against 1, "a" would fill nearly all of them if a used choice were not held back.
  for (size_t first = 1; first + 2 < cells.size(); first += 3) {
    EXPECT_THAT((std::array{cells[first].EventIds[0], cells[first + 1].EventIds[0], cells[first + 2].EventIds[0]}),
                testing::UnorderedElementsAre("a", "b", "c"));
  }
}

// A preset of no weight is never drawn, not even when it is the only choice left unused on the board.
TEST_F(GeneratorTest, NeverDrawsAChoiceOfNoWeightThoughItAloneIsUnused) {
  Configure(R"({
    "Locations": [{"CellsCount": 9, "ChunksCount": 1}],
    "ChunkCellWeights": [{"ChunkIndex": 0, "CellType": "Choice", "Weight": 1}],
    "CellPresets": [{"CellPresetId": "a", "CellType": "Choice", "Weight": 1}, {"CellPresetId": "b", "CellType": "Choice", "Weight": 1},
                    {"CellPresetId": "off", "CellType": "Choice", "Weight": 0}]})");
  for (int seed = 0; seed < 20; ++seed) {
    Random::Seed(seed);
    std::vector<CellModel> cells;
    // Once "a" and "b" are used, the unused choices weigh nothing together. The draw must then
    // begin again with the two instead of failing.
    ASSERT_NO_THROW(cells = generator.GenerateField(0).CellModels) << "seed " << seed;
    for (size_t first = 1; first + 1 < cells.size(); first += 2) {
      EXPECT_THAT((std::array{cells[first].EventIds[0], cells[first + 1].EventIds[0]}),
                  testing::UnorderedElementsAre("a", "b"));
    }
  }
}

// The cell's modifier comes first and is rounded, halves to the even number: 5 * 1.5 is 7.5 and
// gives 8 experience, 7 * 1.5 is 10.5 and gives 10 gold. The rates of cell 9 work on those: 8 * 2
// is 16, and 10 * 0.25 is 2.5 and gives 2. Scaled in one go, they would be 15 and 3.
TEST_F(GeneratorTest, ScalesAnEnemyByItsPresetAndThenByItsCell) {
  Configure(R"({
    "EnemyCells": [{"CellPresetId": "ram", "MaxHealth": 100, "Protection": 4, "CritChance": 0.5, "Exp": 5, "Gold": 7, "CellModifier": 1.5,
                    "SkillsId": "butt, bleat,,charge"}],
    "CellEnemyTemplates": [{"CellNumber": 9, "EnemyMaxHealthRate": 2, "EnemyProtectionRate": 3, "EnemyGoldRate": 0.25, "EnemyExpRate": 2}]})");
  const auto make = [this](int cell, const char* id = "ram") {
    return generator.GenerateBattleEnemy(0, cell, BattleEnemyType::MiniBoss, id);
  };

  const auto plain = make(3), scaled = make(9);
  EXPECT_EQ(std::tie(plain->Id, plain->Exp, plain->Gold), std::tuple("ram_3", 8, 10));
  EXPECT_EQ(plain->Stats.at(StatName::CritChance), 0.75f);
  // The blanks around the names and the empty name between two commas are dropped.
  EXPECT_THAT(plain->SkillsId, testing::ElementsAre("butt", "bleat", "charge"));
  EXPECT_EQ(std::tie(scaled->Id, scaled->Exp, scaled->Gold), std::tuple("ram_9", 16, 2));
  EXPECT_EQ(scaled->Stats.at(StatName::MaxHealth), 300);
  // 4 * 1.5 * 3.
  EXPECT_EQ(scaled->Stats.at(StatName::Protection), 18);
  // A preset that the tables do not hold gives no enemy and does not throw.
  EXPECT_FALSE(make(3, "goat"));

  configurator.AdditionalContent.DisableEnemyDef = true;
  EXPECT_EQ(make(9)->Stats.at(StatName::Protection), 0);
}

TEST_F(GeneratorTest, ThrowsForTablesThatContradictThemselves) {
  for (
      const std::string_view tables : {
          R"("CellPresets": [])",
          R"("CellFieldTemplates": [{"CellNumber": 1, "CellPresetId": "unknown"}])",
          R"("CellFieldTemplates": [{"CellNumber": 1, "CellPresetId": "a"}], "CellPresets": [{"CellPresetId": "a", "CellType": "Gold"}])",
          R"("CellFieldTemplates": [{"CellNumber": 1, "CellPresetId": "a"}], "CellPresets": [{"CellPresetId": "a", "CellType": "Boss"}])",
      }) {
    Configure(R"({"Locations": [{"CellsCount": 2, "ChunksCount": 1}], )" + std::string(tables) + "}");
    EXPECT_ANY_THROW(generator.GenerateField(0)) << tables;
  }
}

}  // namespace
}  // namespace bw::Game
