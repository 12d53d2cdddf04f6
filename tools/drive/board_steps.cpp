/*
 * Drives the running game through its board, partly by taps and partly by setting the state of its
 * controllers directly. ReachDice is the common ground: PlayMove and RollUpTo go back to it after
 * a roll, and its bot plays whatever the roll led to. The boss fight is started without any roll,
 * and nothing here waits for its end. The two cell searches only read the board and the screen.
 */
#include "drive/board_steps.h"

#include "abilities/characters/character_controller.h"
#include "abilities/characters/character_stats.h"
#include "battle/outcome/exp_controller.h"
#include "drive/bot.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "run/board/dice_controller.h"
#include "run/board/game_play_interface.h"
#include "run/cells/cell_battles.h"
#include "run/level/core_model.h"
#include "run/level/level_data.h"
#include "run/level/level_models.h"
#include "run/scene/base_core_scene_behaviour.h"
#include "run_ui/dice/dice_panel.h"
#include "shell/scenes/scene_flow.h"
#include "state/config/system_model.h"
#include "ui/views/view_manager.h"

namespace bw::drive {
namespace {

// Enough for the longest fight.
constexpr double MovePatience = 240;
constexpr int HighestFace = 6;

}  // namespace

bool CanRoll(const Driver& game) { return game.CanTap("DicePanel/Roll") && UI::DicePanel::Find()->IsAvailable(); }

void ReachDice(Driver& game) {
  std::vector<Behaviour> behaviours = Rows<Behaviour>::All();
  // Without the dice behaviour the bot cannot roll by itself, so it stops where the caller wants
  // to take over. The rows are copied first, and only the copy loses it.
  std::erase_if(behaviours, [](const Behaviour& behaviour) { return behaviour.Screen == "DicePanel"; });
  Bot bot(game, std::move(behaviours));
  // The bot moves before the dice are looked at, so the wait ends only on a pass where it found
  // nothing left to do.
  game.Until([&] { return !bot.MakeMove() && CanRoll(game); }, "the dice", MovePatience);
}

int StartBossFightWorthTwoLevels() {
  using Game::StatName;
  auto& scene = *Resolve<Core::ISceneFlowManager>().GetSceneController<Game::BaseCoreSceneBehaviour>();
  const auto& cells = Resolve<Game::IGamePlayController>().Cells();
  // The cast is unchecked: the last entry of Cells must hold a BattleEnemyModel.
  const auto boss = std::static_pointer_cast<Game::BattleEnemyModel>(std::prev(cells.end())->second->CellProperty);

  Game::ExpController& exp = scene.ExpController();
  const Game::CoreProgressionModel& levels = *scene.SystemModel().CoreProgressionModel;
  const int level = exp.CurrentLevel();
  // With 30 left to the next level and 50 for the one after, the boss gives 81, one more than both
  // need.
  boss->Exp = static_cast<int>(exp.ExpToNextLevelRemained() + levels.GetLevelProgression(level + 1)->Exp + 1);
  auto& hero = scene.LevelData().LevelState.Character->StatsController();
  hero.SetStat(StatName::Damage, boss->Stats.at(StatName::MaxHealth) * 10);

  Resolve<UI::ViewManager>().Hide(UI::UiPanel::DicePanel);
  Game::CellPropertyProcessorUtils::StartBattleAsync(scene, boss);
  return level;
}

void PlayMove(Driver& game) {
  game.Tap("DicePanel/Roll");
  // The dice must first be seen to go; otherwise ReachDice could find them still ready and return
  // before the roll began.
  game.Until([&] { return !CanRoll(game); }, "the roll");
  ReachDice(game);
}

void RollUpTo(Driver& game, int index) {
  const auto& board = Resolve<Game::IGamePlayController>();
  const auto cellAt = [&](int position) -> const Game::ICell& {
    return *board.Cells().at(Format("Cell{0}", position));
  };
  for (;;) {
    const int here = board.Cells().at(board.CurrentCellID())->Index;
    // The target must lie ahead, as a roll is at least 1. From cell 3 to 12 with nothing to stop
    // at, the rolls are 6 and 3; if cell 5 forces a stop, the first is 2.
    int steps = 1;
    while (steps < HighestFace && here + steps < index && !cellAt(here + steps).ForceStop) ++steps;
    const Game::ICell& stop = cellAt(here + steps);
    // A roll that ends on a mini-boss comes with the whole roll, as the dice give it.
    Resolve<Game::DiceController>().OnNextRoll(steps, stop.EventType == Game::CellEventType::MiniBoss ? steps : 0);
    if (stop.Index == index) return game.Until([&] { return board.CurrentCellID() == stop.Id; }, "the last step");
    ReachDice(game);
  }
}

Vec2 PointOfCell(int index) {
  const auto& cell = Resolve<Game::IGamePlayController>().Cells().at(Format("Cell{0}", index));
  const Vec2 point = Camera::Main()->WorldToScreen(cell->CellPoint->ViewRefPoint().Position());
  // The y axis is turned over for taps: on a screen 1000 high, 300 becomes 700.
  return {point.x, Screen::Size().y - point.y};
}

int HighestFreeCell() {
  std::optional<int> highest;
  for (const auto& [id, cell] : Resolve<Game::IGamePlayController>().Cells()) {
    const Vec2 point = PointOfCell(cell->Index);
    // HitTest takes y the other way up, so it is turned back here.
    const bool isFree = point.y > 0 && !ui::Canvas::HitTest({point.x, Screen::Size().y - point.y});
    if (isFree && cell->EventType != Game::CellEventType::None && (!highest || point.y < PointOfCell(*highest).y)) {
      highest = cell->Index;
    }
  }
  // Throws if no cell qualifies.
  return highest.value();
}

}  // namespace bw::drive
