/*
 * Handles what a decided fight leaves behind. Two of the systems listen to queues in the run's
 * combat data, deal with an entry as it is added and take it off again; the third checks the run's
 * outcome on each update. The pay was fixed when the enemy was spawned and falls due when
 * EnemyDeaths reports that the body is gone.
 */
#include "battle/systems/drop_systems.h"

#include "abilities/characters/character_controller.h"
#include "abilities/characters/character_view.h"
#include "battle/outcome/exp_controller.h"
#include "engine/core/math.h"
#include "run/elixirs/elixirs_interfaces.h"
#include "run/level/level_data.h"
#include "run_ui/overlays/enemy_drop.h"
#include "state/player/user_controller.h"
#include "state/player/user_data.h"

namespace bw::Game {

CharacterDropSystem::CharacterDropSystem(LevelData& levelData, ExpController& expController)
    : _levelData(levelData), _expController(expController) {
  levelData.CombatData.DieData.Added.Subscribe(*this, &CharacterDropSystem::Pay);
}

void CharacterDropSystem::Pay(const DieData& death) {
  LevelState& run = _levelData.LevelState;
  if (!run.Character->Data().Died) {
    // Elixirs scale the gold alone; experience is paid as it was set.
    const int money = _elixirsController->ScaleGold(run.MoneyBattleReward);
    if (run.ExpBattleReward > 0) _expController.AddExp(run.ExpBattleReward);
    if (money > 0) run.SetMoney(run.Money() + money);
  }
  // Removed even when nothing was paid, so a settled death does not linger in the queue.
  _levelData.CombatData.DieData.Remove(death);
}

EnemiesDropSystem::EnemiesDropSystem(UI::DropsCanvas& dropsCanvas, LevelData& levelData)
    : _dropsCanvas(dropsCanvas), _levelData(levelData) {
  constexpr int SpareDrops = 10;
  dropsCanvas.Reserve(SpareDrops);
  levelData.CombatData.DropsData.Added.Subscribe(*this, &EnemiesDropSystem::Show);
}

void EnemiesDropSystem::Show(const DropData& drop) {
  UI::EnemyDrop& widget = _dropsCanvas.Take();
  widget.GetNode().SetPosition(drop.Enemy->View()->TargetObject->Position());
  // The widget may have been used before. Without clearing, its earlier handler would release it a
  // second time.
  widget.OnHide.Clear();
  widget.OnHide.Subscribe(*this, [this](const Ref<UI::EnemyDrop>& hidden) { _dropsCanvas.Release(hidden); });
  widget.Show(drop.GoldCount, drop.XPCount, drop.Text);
  _levelData.CombatData.DropsData.Remove(drop);
}

void CompletedLevelSystem::Start() { _elixirsController->ResetElixirs(); }

void CompletedLevelSystem::OnUpdate() {
  const LevelState& run = _levelData.LevelState;
  if (run.Lose || run.Win) Finish();
}

void CompletedLevelSystem::Finish() {
  // The first call gets false and goes on; later ones stop here. Once CountWin has been called, a
  // later Win or Lose changes nothing.
  if (std::exchange(_isFinished, true)) return;
  if (!_levelData.LevelState.Lose) Increase(_userController->User().MaxCompletedLevel);
}

}  // namespace bw::Game
