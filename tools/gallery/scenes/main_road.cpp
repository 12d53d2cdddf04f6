// The run's HUD and windows, and the home screen.
#include "drive/board_steps.h"
#include "drive/home_steps.h"
#include "drive/staged_fight.h"
#include "gallery/scene.h"
#include "run/board/game_play_interface.h"
#include "run/views/player_pin_view.h"
#include "run_ui/hud/tutor_helper.h"
#include "state/player/user_controller.h"
#include "ui/views/view_manager.h"

namespace bw::gallery {
namespace {

using namespace drive;
using enum Game::StatName;
using UI::UiPanel;
using UI::Window;

// Resolved anew on each call, so no reference outlives the scene that asked for it.
UI::ViewManager& Views() { return Resolve<UI::ViewManager>(); }

void ShowObjective(Driver& game) {
  game.Tap("Accept");
  game.Until("Objective");
  game.Wait(0.4);
}

// The popup is fed its figures by hand, so the balance is set to 25 as well, to agree with the
// Gold entry.
void ShowStatChange(Driver& game) {
  ReachDice(game);
  Resolve<Game::IGamePlayController>().PlayerPinView()->ShowStatsPopup({{"Damage", 12}, {"Hp", -40}, {"Gold", 25}}, 2);
  Resolve<Core::IUserController>().User().LevelData->LevelState.SetMoney(25);
  game.Wait(0.6);
}

void ShowVersus(Driver& game) {
  StagedFight fight(game);
  auto enemy = fight.Begin({.ViewType = "old_millhelm"});
  // The window is given the very enemy that Begin returned, so the fight has to begin first.
  Views().Show(Window::FightWindow, enemy, {.blockSwitchPanel = true, .forceOpen = true});
  game.Wait(0.9);
}

// The speed mechanic and the progress bar are put in place before the boss fight begins. ShowHints
// builds on this set-up, and by then the local StagedFight has already been destroyed.
void ShowFightHud(Driver& game) {
  StagedFight fight(game);
  fight.Run().LevelState.ActiveMechanics.insert(Game::MechanicType::X2Speed);
  Views().Show(UiPanel::CoreProgressBar);
  fight.Begin({.ViewType = "old_millhelm", .BattleType = Game::BattleEnemyType::Boss});
  game.Wait(0.6);
}

// The hint comes about 4.6 seconds after the fight begins: 0.6 waited in ShowFightHud, then 4
// here. CustomTutorialAction is called on the panel that Show hands back, so the panel must be up
// first.
void ShowHints(Driver& game) {
  ShowFightHud(game);
  game.Wait(4);
  Views().Show(UiPanel::CoreTutorHelper).As<UI::CoreTutorHelper>()->CustomTutorialAction("ShowBottom");
  game.Wait(0.5);
}

void ShowFightReward(Driver& game) {
  ReachDice(game);
  // The condition also plays the game: until the title is visible, each check taps Roll whenever a
  // roll is possible, and a tap that lands keeps the wait going.
  game.Until([&] { return game.IsVisible("BattleWon_title") || (CanRoll(game) && !game.TryTap("Roll")); }, "a win");
  game.Wait(1);
}

// ReviveAdShown is cleared before the fight begins, and the enemy is given 2000 Damage to bring
// the loss on quickly. The screen is waited for, not opened from here.
void ShowRevive(Driver& game) {
  StagedFight fight(game);
  fight.Run().LevelState.ReviveAdShown = false;
  fight.Begin({.Stats = {{Damage, 2000}}});
  game.Until("PrelossingScreen");
  game.Wait(1);
}

void ShowPause(Driver& game) {
  ReachDice(game);
  game.Tap("Pause");
  game.Wait(1);
}

// Starts from the finished pause scene, because the Exit button is looked up inside the pause
// panel.
void ShowLeave(Driver& game) {
  ShowPause(game);
  game.Tap("CorePausePanel/Exit");
  game.Wait(0.3);
}

// Returns a set-up that keeps isWon by value, as it is called after this function has ended. The
// money is written after the move, so whatever the move earned is replaced: 412 for a win, 96 for
// a loss.
auto ShowResult(bool isWon) {
  return [isWon](Driver& game) {
    ReachDice(game);
    PlayMove(game);
    Resolve<Core::IUserController>().User().LevelData->LevelState.SetMoney(isWon ? 412 : 96);
    Views().Show(Window::CoreCompletedWindow, std::pair(isWon, true));
    game.Wait(1.5);
  };
}

void ShowLateHome(Driver& game) {
  ReachHome(game, 4, [](Core::UserData& user) {
    user.GameData->MaxPercentPassed = 42;
    user.UserCurrencyData->GetCurrencyDataByType(Core::CurrencyData::Types::Hard).SetValue(12400);
  });
}

// Starts from the later home, reached with 4, and swipes by -1, the opposite way to
// ShowLockedIsland, which swipes by 1 from the default home.
void ShowOlderIsland(Driver& game) {
  ShowLateHome(game);
  SwipeMap(game, -1);
}

void ShowLockedIsland(Driver& game) {
  ReachHome(game);
  SwipeMap(game, 1);
}

// The word on the lock of the next island.
void ShowLockedIslandNotice(Driver& game) {
  ShowLockedIsland(game);
  game.Tap("Lock");
  game.Wait(0.5);
}

void ShowFeatureTip(Driver& game) {
  ReachHome(game);
  game.Tap("Island2/UnlocksElixirs");
  game.Wait(0.3);
}

void ShowCommunity(Driver& game) {
  // Emptying the record of locations already shown lets the window come up by itself; the next
  // line only waits for it.
  ReachHome(game, 4, [](Core::UserData& user) { user.GameData->ShowedForLocationIndexes.clear(); });
  game.Until("CompleteGameWindow");
  game.Wait(1);
}

auto ShowAtHome(UiPanel view) {
  return [view](Driver& game) {
    ReachHome(game);
    Views().Show(view);
    game.Wait(1);
  };
}

// ShowResult and ShowAtHome are called while this table is being built, so they may only store
// their argument; services are resolved later, when a set-up runs.
const Rows<Scene> MainRoadScenes{
    {"run_objective", ShowObjective},
    {.Name = "run_stat_change", .SetUp = ShowStatChange, .Floats = true, .SpeaksOf = "PlayerPin"},
    {"run_versus", ShowVersus},
    {"run_fight_hud", ShowFightHud},
    {"run_fight_hint", ShowHints},
    // What the fight won comes of itself, from where the foe stood.
    {.Name = "run_fight_reward", .SetUp = ShowFightReward, .Floats = true, .SpeaksOf = "BattleWindow/StatsPopup"},
    {"run_revive", ShowRevive},
    {"run_pause", ShowPause},
    {"run_pause_leave", ShowLeave},
    {"run_result_won", ShowResult(true)},
    {"run_result_lost", ShowResult(false)},
    {"map_early", [](Driver& game) { ReachHome(game); }},
    {"map_late", ShowLateHome},
    {"map_older_island", ShowOlderIsland},
    {"map_locked_island", ShowLockedIsland},
    {.Name = "notice_locked_island", .SetUp = ShowLockedIslandNotice, .Floats = true},
    {.Name = "map_feature_tip", .SetUp = ShowFeatureTip, .Floats = true},
    {"map_community", ShowCommunity},
    {"map_lost_connection", ShowAtHome(UiPanel::MetaLostConnectionPanel)},
    {"map_reload", ShowAtHome(UiPanel::MetaReloadPopup)},
};

}  // namespace
}  // namespace bw::gallery
