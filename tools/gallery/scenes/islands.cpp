// Every island's board, and the fight with its boss.
#include "abilities/characters/character_controller.h"
#include "abilities/characters/character_stats.h"
#include "battle/outcome/exp_controller.h"
#include "drive/board_steps.h"
#include "drive/home_steps.h"
#include "gallery/scene.h"
#include "run/board/game_play_interface.h"
#include "run/cells/cell_battles.h"
#include "run/level/level_data.h"
#include "run/level/level_models.h"
#include "run/scene/base_core_scene_behaviour.h"
#include "shell/scenes/scene_flow.h"
#include "ui/views/view_manager.h"

namespace bw::gallery {
namespace {

using namespace drive;
using namespace Game;

void ShowBoard(Driver& game, int locationIndex) {
  // A new player starts on the first board.
  if (locationIndex > 0) {
    ReachHome(game, locationIndex);
    game.Tap("PlayButton/Start");
  }
  ReachDice(game);
}

// With a hero who is the boss's match, at the end of the first round.
void ShowBossFight(Driver& game, int locationIndex) {
  using enum StatName;
  ShowBoard(game, locationIndex);
  auto& scene = *Resolve<Core::ISceneFlowManager>().GetSceneController<BaseCoreSceneBehaviour>();
  const auto& cells = Resolve<IGamePlayController>().Cells();
  const Ptr<BattleEnemyModel> boss =
      std::static_pointer_cast<BattleEnemyModel>(std::prev(cells.end())->second->CellProperty);

  auto& hero = scene.LevelData().LevelState.Character->StatsController();
  const float health = boss->Stats.at(MaxHealth);
  hero.SetStat(MaxHealth, health);
  hero.SetStat(CurrentHealth, health);
  hero.SetStat(Damage, std::floor(health / 6));

  Scope scope;
  bool hasAnswered = false;
  scene.LevelData().BattleContext.OnEnemyTurnEnd.Subscribe(scope, [&] { hasAnswered = true; });
  Resolve<UI::ViewManager>().Hide(UI::UiPanel::DicePanel);
  CellPropertyProcessorUtils::StartBattleAsync(scene, boss);
  game.Until([&] { return hasAnswered; }, "the boss's first turn");
  // The same moment at any fight speed: a faster fight would already show the hero's next blow over the boss.
  game.Wait(0.4 / scene.LevelData().TimeConfig.TimeMultiplier());
}

// A boss felled at one blow, whose experience brings two levels: the first card is taken, and the second level's
// cards must come before the run's result.
void ShowBossWonWithTwoLevels(Driver& game, int locationIndex) {
  ShowBoard(game, locationIndex);
  const ExpController& exp =
      Resolve<Core::ISceneFlowManager>().GetSceneController<BaseCoreSceneBehaviour>()->ExpController();
  const int level = StartBossFightWorthTwoLevels();
  game.Until([&] { return game.CanTap("LevelUpWindow/Card1"); }, "the first level's cards");
  game.Tap("LevelUpWindow/Card1");
  game.Until([&] { return exp.LastRewardedLevel() > level; }, "the first level's pick");
  game.Wait(3);
}

Scene Board(int island) {
  return {Format("island_{0}_board", island), [=](Driver& game) { ShowBoard(game, island - 1); }};
}

Scene Boss(int island) {
  return {Format("island_{0}_boss", island), [=](Driver& game) { ShowBossFight(game, island - 1); }};
}

Scene BossWon(int island) {
  return {Format("island_{0}_boss_won_two_levels", island),
          [=](Driver& game) { ShowBossWonWithTwoLevels(game, island - 1); }};
}

const Rows<Scene> IslandScenes{
    Board(1), Board(2), Board(3), Board(4), Board(5), Board(6), Board(7), Board(8),   Boss(1),
    Boss(2),  Boss(3),  Boss(4),  Boss(5),  Boss(6),  Boss(7),  Boss(8),  BossWon(7),
};

}  // namespace
}  // namespace bw::gallery
