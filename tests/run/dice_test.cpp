/*
 * Rolls the board's dice with a die whose face the test chooses, and walks the cycle of board
 * seeds. Each roll goes from the die through the dice controller, which may change or shorten it,
 * and the steps it reports are collected for comparison. The controller reads the cells and the
 * pre-made rolls from the models that the fixture binds, so a test sets those up before it rolls.
 */
#include "engine/core/random.h"
#include "run/board/dice_controller.h"
#include "run/board/seed_cycle.h"
#include "run/level/models_controller.h"
#include "support/engine_test.h"

namespace bw::Game {
namespace {

using Report = std::pair<int, int>;
using testing::ElementsAre;

struct LoadedDie final : IRandom {
  // The upper bound is exclusive, as for a draw of whole numbers, so the highest face is one below
  // it.
  int Int(int min, int max) override { return std::clamp(Face, min, max - 1); }
  float Float(float min, float) override { return min; }

  int Face = 1;
};

class DiceTest : public EngineTest {
 protected:
  DiceTest() {
    container.BindInstance(models);
    models.FieldModels.resize(20);
    models.UseRandomDice = true;
    dice.OnNextRoll.Subscribe(scope, [this](int steps, int fakeStep) { reports.emplace_back(steps, fakeStep); });
  }

  // The zero forces no value and leaves the roll to the die or the pre-made list. A roll that is
  // refused reports nothing, and this would then return the report before it.
  Report Roll(int face) {
    die.Face = face;
    dice.RollNext(0);
    return reports.back();
  }

  LoadedDie die;
  // Stands after the die, so it is destroyed first and never refers to a die that is gone.
  Random::Override loaded{die};
  ModelsController models;
  DiceController dice;
  std::vector<Report> reports;
};

TEST_F(DiceTest, ARandomRollEndsAtTheFirstStopAndKeepsItsRestOnlyForAMiniBoss) {
  models.FieldModels[2] = {.EventType = CellEventType::MiniBoss, .ForceStop = true};
  models.FieldModels[6] = {.EventType = CellEventType::Enemy, .ForceStop = true};
  const struct {
    int From, Face;
    // The second number is the whole roll, kept at a mini-boss: a 4 from cell 0 stops at 2 and
    // reports {2, 4}. The enemy on 6 cuts a 5 from cell 4 to 2, and the last cell, 19, cuts a 5
    // from 17 likewise.
    Report Expected;
  } cases[] = {{0, 4, {2, 4}}, {0, 2, {2, 2}}, {2, 3, {3, 0}}, {4, 5, {2, 0}}, {17, 5, {2, 0}}, {19, 3, {0, 0}}};

  for (const auto& [from, face, expected] : cases) {
    dice.SetCurrentIndex(from);
    EXPECT_EQ(Roll(face), expected) << "a " << face << " from cell " << from;
  }
}

TEST_F(DiceTest, NeitherASixNorAOneComesTwiceInARow) {
  for (const int face : {6, 6, 6, 1, 1, 1}) Roll(face);
  // A second six becomes a 5 and a second one a 2. The changed roll is what the next is compared
  // with, so the third six stands.
  EXPECT_THAT(reports, ElementsAre(Report{6, 0}, Report{5, 0}, Report{6, 0}, Report{1, 0}, Report{2, 0}, Report{1, 0}));
  EXPECT_EQ(std::pair(dice.RollsCount(), dice.RollsSumCount()), std::pair(6, 21));
}

TEST_F(DiceTest, PreMadeAndForcedRollsAreNeverCutAndANegativeOneIsRefused) {
  models.UseRandomDice = false;
  models.FieldModels[1].ForceStop = true;
  models.CurrentSeedModel = Make<SeedModel>(SeedModel{.DiceRolls = {4}});
  dice.InitRolls(0);

  dice.RollNext(9);
  // Refused without a report and without using up the pre-made 4, which the next roll then gets.
  dice.RollNext(-2);
  Roll(2);
  EXPECT_THAT(TakeErrors(), ElementsAre());
  Roll(2);
  EXPECT_THAT(TakeErrors(), ElementsAre("Rolls array is empty. Randow value has been used"));
  EXPECT_THAT(reports, ElementsAre(Report{9, 0}, Report{4, 0}, Report{2, 0}));
}

TEST(SeedCycle, PlaysEveryBoardAndThenTheSameOrderAgain) {
  Ptr<SeedData> cycle;
  std::vector<int> played;
  for (int run = 0; run < 6; ++run) played.push_back((cycle = AdvanceSeedCycle(cycle, {7, 8, 9}, 0))->LastSeed);

  EXPECT_THAT(std::vector(played.begin(), played.begin() + 3), testing::UnorderedElementsAre(7, 8, 9));
  EXPECT_TRUE(std::equal(played.begin(), played.begin() + 3, played.begin() + 3));
}

TEST(SeedCycle, StartsAfreshWhenTheSavedOneNoLongerFits) {
  // In turn: another location, a last seed outside the boards given, a last seed missing from its
  // own list, and a list that names a board no longer given.
  for (const SeedData& saved :
       {SeedData{1, 7, {7, 8}}, SeedData{0, 3, {3, 7}}, SeedData{0, 7, {8}}, SeedData{0, 7, {7, 3}}}) {
    const Ptr<SeedData> cycle = AdvanceSeedCycle(Make<SeedData>(saved), {7}, 0);
    EXPECT_EQ(std::tie(cycle->LocationIndex, cycle->LastSeed, cycle->Seeds), std::tuple(0, 7, std::vector{7}));
  }
  EXPECT_ANY_THROW(AdvanceSeedCycle(nullptr, {}, 0));
}

}  // namespace
}  // namespace bw::Game
