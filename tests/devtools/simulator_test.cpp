/*
 * Runs the balancing program, which fights a list of configured battles one after another without
 * a player and writes a table of results. The Simulator fixture swaps in battles of its own once
 * the configuration has loaded and before the first fight, then lets the program finish and reads
 * the reports from the battle scene. With luck and rage at zero the expected figures can be worked
 * out by hand. The tests outside the fixture start drivers of their own, to choose the data folder
 * or the seed, or need no game at all.
 */
#include <gmock/gmock.h>

#include "abilities/model/ability.h"
#include "devtools/cheats/cheat_actions.h"
#include "devtools/simulator/battle_runner.h"
#include "devtools/simulator/battle_scene_behaviour.h"
#include "devtools/simulator/simulation_report.h"
#include "devtools/simulator/test_battles.h"
#include "drive/board_steps.h"
#include "engine/core/strings.h"
#include "engine/platform/file_system.h"
#include "platform/posix/temp_folder.h"
#include "run/cards/card_model.h"
#include "shell/scenes/scene_flow.h"
#include "support/journey_test.h"

namespace bw::Core {
namespace {

using enum Game::StatName;
using testing::ElementsAre;
using testing::HasSubstr;
using Stats = OrderedMap<Game::StatName, float>;
using Battles = TestBattleLoop::Battles;

// Without luck or rage on either side: the hero deals 100 and has 1000, the enemy deals 50 and has 300.
Ptr<BattleSimulationModel> Battle(std::string id, int quantity, const Stats& enemy = {}, const Stats& hero = {},
                                  std::vector<std::string> abilities = {}) {
  const auto battle = Make<BattleSimulationModel>();
  battle->Quantity = quantity;
  battle->Enemy.Id = std::move(id);
  battle->Enemy.ViewType = "turnip_squire";
  battle->Enemy.AttackType = Game::AttackType::Melee;
  battle->Enemy.Stats = {{MaxHealth, 300}, {Damage, 50}, {Protection, 0}};
  // Laid over the defaults, so a test names only the stats in which its enemy differs.
  for (const auto& [name, value] : enemy) battle->Enemy.Stats[name] = value;
  // The hero's defaults go in first and the test's stats second, so on a clash the test's value
  // wins.
  for (const Stats& layer :
       {Stats{{Damage, 100}, {MaxHealth, 1000}, {Protection, 0}, {CritChance, 0}, {RageChargeAttack, 0}}, hero}) {
    for (const auto& [name, value] : layer) battle->Character.BaseStatsData[name] = Game::MakeStat(value);
  }
  battle->Character.StartAbilities = std::move(abilities);
  return battle;
}

class Simulator : public JourneyTest {
 protected:
  explicit Simulator(std::string enemyId = {}) : JourneyTest({.Program = BalancingSimulator(std::move(enemyId))}) {}

  // In place of the shipped ones; returns before the first fight.
  Battles& Load(Battles battles) {
    // Ends both subscriptions on return. They hold references to locals of this function and must
    // not outlive it.
    Scope startUp;
    bool isLoaded = false;
    BattleRunner::OnInit.Subscribe(startUp, [&] { isLoaded = true; });
    // Both handlers answer the same event, so once the flag is seen the battles are in place as
    // well.
    BattleRunner::OnInit.Subscribe(startUp, [&] { Model().Simulation.Battles = battles; });
    game.Until([&] { return isLoaded; }, "the configuration");
    // This is the live list of the running program and not a copy, so a test may still add battles
    // to it before the first fight.
    return Model().Simulation.Battles;
  }
  const std::vector<Game::BattleReport>& Run(Battles battles) {
    Load(std::move(battles));
    game.FinishSimulation();
    return Reports();
  }

  static BattleSystemModel& Model() { return Resolve<BattleConfigsController>().GetModel(); }
  static const std::vector<Game::BattleReport>& Reports() {
    return Resolve<ISceneFlowManager>().GetSceneController<BattleSceneBehaviour>()->Reports();
  }
  // Looks for the folder alone, which is enough because a simulation without battles leaves none.
  bool HasReport() const { return std::filesystem::exists(game.Folder() / "Reports"); }
};

TEST_F(Simulator, EveryEndOfAFightIsCountedOnce) {
  // One battle for each way a fight can end, with one of no fights in the middle and a plain win
  // last, to show that a lost battle does not spoil the count after it.
  Run({Battle("won", 4), Battle("killed", 3, {{Damage, 600}}), Battle("none", 0),
       Battle("countered", 2, {{MaxHealth, 150}}, {{CounterAttack, 1}}),
       Battle("out of rounds", 2, {{MaxHealth, 1e6f}, {Damage, 1}}), Battle("won again", 1)});

  const auto& files = Resolve<IFileSystem>();
  const std::string path = files.List(files.GameFolder() + "/Reports").at(0);
  EXPECT_THAT(path, testing::ContainsRegex("/simulation_[0-9_-]+\\.csv$"));
  const std::string csv = files.Read(path);
  EXPECT_THAT(csv, testing::StartsWith("EnemyId,BattlesQuantity,WinRate,SumCharacterDamage,"));
  // In "won" the hero needs three hits of 100 for 300 health and is struck twice: four fights make
  // 1200 dealt, 400 taken and 900 health left. In "killed" two blows of 600 beat 1000 health, and
  // the damage beyond zero is counted too: 3 fights x 2 x 600 = 3600. No fights at all give zeros,
  // not a division by zero, and still a complete row.
  EXPECT_THAT(csv, HasSubstr(",LoseCount,WinCount,Complete\r\n"
                             "won,4,1,1200,100,50,400,0,0,0,0,0,0,900,900,900,3,3,3,0,4,True\r\n"
                             "killed,3,0,600,100,600,3600,0,0,0,0,0,0,0,0,0,2,2,2,3,0,True\r\n"
                             "none,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,True\r\n"));
  EXPECT_EQ(Reports().at(3).WinCount, 2);
  // The hero's blow takes 100 of 150 and the counterattack the rest during the enemy's turn, so
  // the fight is won in round one.
  EXPECT_EQ(Reports().at(3).MaxRounds, 1);
  EXPECT_EQ(Reports().at(4).LoseCount, 2);
  // Neither side can fall in time, and reaching the limit of rounds counts as a loss.
  EXPECT_EQ(Reports().at(4).MinRounds, Model().CoreModel->RoundsLimit);
  EXPECT_EQ(Reports().at(5).MinHpAfterBattle, 900);
}

TEST_F(Simulator, NothingOfOneBattleReachesTheNext) {
  const auto burning = Battle("burning", 2, {{Damage, 400}, {MaxHealth, 5000}});
  burning->Enemy.SkillsId = {"FoeSpores", "FoeColdHands"};
  const auto& reports = Run({Battle("armed", 3, {}, {{Evasion, 1}}, {"RoundFireball"}), burning, Battle("plain", 2)});

  // Shows that the ability did work in the first battle; otherwise the absence of magic damage in
  // the last one would prove nothing.
  EXPECT_GT(reports.at(0).SumCharacterMagicDamage, 0);
  EXPECT_EQ(reports.at(1).LoseCount, 2);
  EXPECT_EQ(reports.at(2).SumCharacterMagicDamage + reports.at(2).SumEnemyMagicDamage, 0);
  // The same figures as for a plain battle fought alone: hits of exactly 100 and two blows of 50
  // taken in each fight.
  EXPECT_EQ(reports.at(2).AverageCharacterDamage, 100);
  EXPECT_THAT(reports.at(2).HpAfterBattle, ElementsAre(900, 900));
}

TEST_F(Simulator, EveryAbilityOfTheDeckFightsToAWinAndALoss) {
  Battles& battles = Load({Battle("plain", 1)});
  for (const auto& card : Model().CardsModel->Cards) {
    if (card->Type != Game::CardType::Skill) continue;
    const Stats hero{{RageChargeAttack, 0.5f}, {CritChance, 0.3f}};
    // The first battle of each pair is meant to be lost, against 5000 health and blows of 400, and
    // the second to be won, against 600 health and blows of 50. The skill's id doubles as the
    // enemy's id, so a failed check names the skill.
    battles.push_back(Battle(card->SkillId, 1, {{MaxHealth, 5000}, {Damage, 400}}, hero, {card->SkillId}));
    battles.push_back(Battle(card->SkillId, 1, {{MaxHealth, 600}}, hero, {card->SkillId}));
  }
  // The same battle as the first one. Equal damage and health at both ends show that no ability
  // fought in between has left anything behind.
  battles.push_back(Battle("plain", 1));
  game.FinishSimulation();

  ASSERT_EQ(Reports().size(), battles.size());
  // Crits and rage are on, so who wins is left open; what matters is that the fight ended, and was
  // counted, exactly once.
  for (const auto& report : Reports()) EXPECT_EQ(report.WinCount + report.LoseCount, 1) << report.EnemyId;
  EXPECT_EQ(Reports().back().CharacterDamage, Reports().front().CharacterDamage);
  EXPECT_EQ(Reports().back().HpAfterBattle, Reports().front().HpAfterBattle);
}

TEST_F(Simulator, AnEnemyThatCannotBeSpawnedIsPassedOver) {
  const auto ghost = Battle("ghost", 3);
  ghost->Enemy.ViewType = "nobody";
  Load({ghost, Battle("real", 1)});
  game.Until([&] { return HasReport(); }, "the report");

  EXPECT_THAT(game.TakeErrors(), testing::Contains(HasSubstr("Cant spawn ghost")));
  // The battle keeps its place in the reports with nothing counted, so the next one is still found
  // at index 1.
  EXPECT_EQ(Reports().at(0).WinCount + Reports().at(0).LoseCount, 0);
  EXPECT_EQ(Reports().at(1).WinCount, 1);
}

TEST_F(Simulator, WithoutBattlesThereIsNoReport) {
  Load({});
  // With no battles there is no end to wait for, so a fixed time is given for the error to be
  // logged and for a report to turn up wrongly.
  game.Wait(3);
  EXPECT_THAT(game.TakeErrors(), testing::Contains(HasSubstr("battles is empty")));
  EXPECT_FALSE(HasReport());
}

struct SimulatorOfOneEnemy : Simulator {
  SimulatorOfOneEnemy() : Simulator("b") {}
};

TEST_F(SimulatorOfOneEnemy, RunsOnlyThatBattle) {
  // The id given to the program picks one battle out of three, and the others get no report at
  // all, not even an empty one.
  EXPECT_THAT(Run({Battle("a", 1), Battle("b", 2), Battle("c", 1)}),
              ElementsAre(testing::Field(&Game::BattleReport::WinCount, 2)));
}

TEST_F(SimulatorOfOneEnemy, SaysSoWhenThereIsNone) {
  Load({Battle("a", 1)});
  game.Wait(3);
  EXPECT_THAT(game.TakeErrors(), testing::Contains("Cant find enemy with id: b"));
}

TEST(SimulatorFiles, ThePlayersAreLeftAlone) {
  const TempFolder folder;
  std::string save, preferences;
  // Reads through the file system of the running game, so it can be called only while a driver is
  // alive.
  const auto read = [&](const char* name) {
    return Resolve<IFileSystem>().Read(std::filesystem::path(folder.Path()) / name);
  };
  {
    // The block ends the player's game before a simulator opens the same folder.
    drive::Driver game({.Data = folder.Path()});
    drive::ReachDice(game);
  }
  for (const bool isFirst : {true, false}) {
    drive::Driver simulator({.Program = BalancingSimulator("windup_ram"), .Data = folder.Path()});
    if (isFirst) {
      // What the player's game left is noted on the first pass, before the simulator runs on and
      // drops its state. The second pass starts anew on the same folder and must find the files
      // unchanged.
      save = read("files/state.json");
      preferences = read("preferences.json");
      simulator.Wait(2);
      Resolve<CheatActions>().DropState();
      simulator.Wait(1);
    }
    EXPECT_EQ(read("files/state.json"), save);
    EXPECT_EQ(read("preferences.json"), preferences);
  }
}

// Twenty fights of some sixteen seconds each, with no walk between them: one may stand in the round and turn in which
// the one before it ended, and that is no fight standing still.
TEST(SimulatorFights, OneIsNeverTakenForTheOneBeforeIt) {
  // Several seeds vary the fights, since a single course of luck might never bring two neighbours
  // to the same round and turn.
  for (const uint64_t seed : {1, 2, 3, 4, 5}) {
    drive::Driver simulator({.Program = BalancingSimulator("old_millhelm_warrior"), .Seed = seed});
    simulator.FinishSimulation();
    EXPECT_EQ(Resolve<ISceneFlowManager>().GetSceneController<BattleSceneBehaviour>()->Reports().at(0).BattlesQuantity,
              20);
  }
}

TEST(SimulationCsv, QuotesWhatWouldBreakARow) {
  Game::BattleReport report;
  report.EnemyId = "ram, \"wound\"";
  report.WinRate = 0.1f;
  // A comma or a quote puts the field in quotes, and each quote inside is doubled. The rate is
  // written as 0.1, without the digits that the float adds when widened.
  EXPECT_THAT(SimulationReport::ToCsv(std::array{report}), HasSubstr("\r\n\"ram, \"\"wound\"\"\",0,0.1,"));
}

}  // namespace
}  // namespace bw::Core
