/*
 * Applies a ChangeStatsModel to the hero, the money and the experience, and moves the battle state
 * machine into and out of its event states. Elixir scaling is a step of its own: a caller passes
 * the record through WithElixirs and gives the result to ChangeStats, which applies no elixirs
 * itself. What ChangeStats returns can go on to ShowOverPin. TryShowTopEvent and
 * FinishTopEventAsync are the two ends of an event on the stage.
 */
#include "run/cells/cell_effects.h"

#include "abilities/characters/character_controller.h"
#include "abilities/characters/character_stats.h"
#include "battle/machine/battle_state_machine.h"
#include "battle/outcome/exp_controller.h"
#include "engine/async/wait.h"
#include "engine/events/signal_bus.h"
#include "run/board/game_play_interface.h"
#include "run/elixirs/elixirs_interfaces.h"
#include "run/scene/base_core_scene_behaviour.h"
#include "run/views/player_pin_view.h"
#include "shell/util/numbers.h"
#include "shell/util/random_choice.h"
#include "tutorial/tutorial_signals.h"

namespace bw::Game::CellPropertyProcessorUtils {

// The model comes by value, so the record it was copied from keeps its own numbers and can be
// scaled afresh the next time.
ChangeStatsModel WithElixirs(ChangeStatsModel model) {
  const auto& elixirs = Resolve<IElixirsController>();
  model.Exp = elixirs.ScaleExp(model.Exp);
  model.Gold = elixirs.ScaleGold(model.Gold);
  return model;
}

StatChanges ChangeStats(LevelData& levelData, const ChangeStatsModel& model, ExpController& expController) {
  const Ptr<CoreCharacterController>& hero = levelData.LevelState.Character;
  StatChanges shown;
  const auto applyPercent = [&](const char* label, StatName stat, float percent) {
    // A percentage becomes a fraction, so 15 is applied as 0.15, and the figure shown is the one
    // ApplyStat returns. A zero leaves no entry.
    if (percent != 0) shown.Add(label, hero->StatsController().ApplyStat(stat, percent / 100));
  };

  applyPercent("Damage", StatName::Damage, model.Damage);
  applyPercent("MaxHp", StatName::MaxHealth, model.MaxHp);
  applyPercent("Protection", StatName::Protection, model.Protection);
  if (model.Hp != 0) {
    const float share = model.Hp / 100;
    levelData.CombatData.HealData.Add({.Heal = share, .VFXType = VFXType::Heal, .ShowStatus = true, .Target = hero});
    // The heal is a share of maximum health: Hp 25 with a maximum of 200 shows 50. The maximum is
    // read after MaxHp has been applied above.
    shown.Add("Hp", Core::MathfExtensions::RoundMinOne(share * hero->Data().Stat(StatName::MaxHealth).Value()));
  }
  if (model.Exp != 0) {
    expController.AddScaledExp(model.Exp);
    shown.Add("Exp", static_cast<float>(model.Exp));
  }
  if (model.Gold != 0) {
    levelData.LevelState.SetMoney(levelData.LevelState.Money() + model.Gold);
    shown.Add("Gold", static_cast<float>(model.Gold));
  }
  return shown;
}

void ShowOverPin(const IGamePlayController& board, const StatChanges& changes) {
  constexpr float PopupDelay = 0.4f;
  if (!changes.empty()) board.PlayerPinView()->ShowStatsPopup(changes, PopupDelay);
}

void TryShowTopEvent(BaseCoreSceneBehaviour& scene, const std::vector<std::string>& topView) {
  if (scene.GamePlayController().IsTutorLoc()) Resolve<SignalBus>().Fire(TutorialSignal{"stopMove"});

  BattleStateData view;
  if (!topView.empty()) view = Core::EnumerableExtensions::GetRandom(topView);
  scene.RequireSystem<BaseBattleSystem>().ChangeState(BattleState::StartEvent, std::move(view));
}

Task<> FinishTopEventAsync(BaseCoreSceneBehaviour& scene) {
  // The battle system may go during the wait, so the loop below tests this reference again in
  // every frame.
  const Ref<BaseBattleSystem> battle = scene.GetSystem<BaseBattleSystem>();
  if (!battle || battle->BattleState() != BattleState::Event) co_return;
  battle->ChangeState(BattleState::EndEvent);
  while (battle && battle->BattleState() != BattleState::Waiting) co_await NextFrame();
}

}  // namespace bw::Game::CellPropertyProcessorUtils
