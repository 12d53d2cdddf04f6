/*
 * Shows the logos that open and close a fight, the bubble with its rewards, and two cheat buttons.
 * The intro follows the window's own opening, and its logo depends on the battle argument. The win
 * cheat and the reward share a flag: the cheat raises the hero's damage and sets it, and the
 * reward takes the same amount off again and clears it.
 */
#include "run_ui/battle/battle_window.h"

#include "abilities/characters/character_controller.h"
#include "abilities/characters/character_data.h"
#include "engine/async/wait.h"
#include "engine/core/strings.h"
#include "run/level/level_models.h"
#include "run_ui/battle/logo_popup_view.h"
#include "run_ui/current_run.h"
#include "run_ui/stats/stats_popup_view.h"
#include "shell/version_origin.h"

namespace bw::UI {
namespace {

using Game::StatName;

constexpr float IntroSeconds = 1;
constexpr float WinLogoScale = 1.2f, WinLogoOvershoot = 0.6f, GrowSeconds = 0.3f;
constexpr float BubbleWait = 0.5f, IdleDelay = 0.6f, ShrinkWait = 1.2f, ShrinkSeconds = 0.2f;
constexpr float CheatAdditionalDamage = 100000000;

// Changes the stat on the run's own character data, so an amount added here stays until its
// negative is added.
void AddHeroDamage(float amount) {
  auto& damage = CurrentRun()->LevelData().LevelState.Character->Data().Stat(StatName::Damage);
  damage.Set(damage.Value() + amount);
}

// Lists one enemy as text for the cheat panel. Values come from the controller, while the id, the
// view type and the skills come from its data.
std::string Describe(const Game::EnemyCharacterController& enemy) {
  using enum StatName;
  const Game::EnemyData& data = *enemy.GetData();
  const auto line = [&](StatName stat) { return Format("{0}: {1}\n", stat, enemy.GetStatValue(stat)); };

  std::string text = Format("Id: {0}\nView type: {1} \n", data.ModelId, data.ViewType);
  text += Format("Health: {0} / {1}\n", enemy.GetStatValue(CurrentHealth), enemy.GetStatValue(MaxHealth));
  text += Format("Shield {0} / {1}\n", enemy.GetStatValue(CurrentShield), enemy.GetStatValue(MaxShield));
  for (const StatName stat : {Damage, SpellDamage, Protection, Evasion, AttackCount}) text += line(stat);
  for (const StatName stat : {ComboAttack, ComboAttackDamage, CounterAttack, CounterAttackDamage, CritChance,
                              CritDamage, CurrentRage, RageChargeAttack, RageDamage, RageChargeStart}) {
    // The stats above are listed for every enemy, these only when the enemy's base data has them,
    // which keeps the text short.
    if (data.BaseStatsData.contains(stat)) text += line(stat);
  }
  std::vector<std::string> skills;
  for (const auto& [id, ability] : data.Abilities) skills.push_back(id);
  return text + "Skills: " + (skills.empty() ? "no skills" : Join(skills, ", ")) + "\n-----------------\n";
}

}  // namespace

void BattleWindow::PrepareLinks() {
  BaseUIController::PrepareLinks();
  const bool isDebug = Core::VersionOrigin::IsCheatsEnabled();
  SetActive(_parts.cheatWinButton, isDebug);
  SetActive(_parts.cheatShowEnemyInfoButton, isDebug);
  // Without cheats the buttons are hidden and get no handlers.
  if (!isDebug) return;
  _parts.cheatWinButton->Clicked.Subscribe(*this, &BattleWindow::CheatWin);
  _parts.cheatShowEnemyInfoButton->Clicked.Subscribe(*this, &BattleWindow::ShowEnemyInfo);
}

// The task lasts until the logo has played, so a caller that awaits it starts nothing over the
// intro.
Task<> BattleWindow::Show() {
  co_await BaseUIController::Show();
  co_await PlayLogo(*this, IntroLogo(), IntroSeconds);
}

Ref<Node> BattleWindow::IntroLogo() const {
  switch (Argument->BattleType) {
    case Game::BattleEnemyType::Boss: return _parts.bossLogo;
    // A mini-boss counts as elite only when it forces a stop; otherwise it is announced like a
    // common fight.
    case Game::BattleEnemyType::MiniBoss: return Argument->ForceStop ? _parts.elitEnemyLogo : _parts.fightLogo;
    case Game::BattleEnemyType::Enemy: return _parts.fightLogo;
  }
  // Reached only by a value outside the three cases, since each of them returns.
  throw std::out_of_range("BattleType");
}

Task<> BattleWindow::ShowRewardAsync(int exp, int gold, float delay) {
  const Ref<Node> logo = _parts.winLogo;
  if (!logo) co_return;
  logo->SetActive(true);
  // Starts from nothing and swells a little past 1.2 before settling. It is not awaited, so the
  // pause below overlaps it.
  tween::Scale(logo, WinLogoScale, GrowSeconds).From({0, 0}).SetEase(Ease::OutBack, WinLogoOvershoot);
  // Clearing the flag in the same step means that one cheat is taken back once, however often
  // rewards are shown.
  if (std::exchange(_cheatHeroDamageIncreased, false)) AddHeroDamage(-CheatAdditionalDamage);

  co_await Delay(BubbleWait);
  // Runs alongside the bubble: the logo begins to shrink 0.5 + 1.2 = 1.7 seconds after it appeared
  // and is gone at 1.9.
  tween::Scale(logo, 0, ShrinkSeconds).SetDelay(ShrinkWait);
  const StatsPopupView::Stats won{{"Gold", static_cast<float>(gold)}, {"Exp", static_cast<float>(exp)}};
  // A delay of zero or less stands for the default of 0.6 seconds. The task ends with the bubble
  // and does not wait for the logo.
  co_await _parts.popupView->ShowAndHideAsync(won, delay > 0 ? delay : IdleDelay);
}

void BattleWindow::CheatWin() {
  AddHeroDamage(CheatAdditionalDamage);
  // The flag cannot count presses, so the button goes away after one; a second bonus would not be
  // taken back.
  SetActive(_parts.cheatWinButton, false);
  _cheatHeroDamageIncreased = true;
}

// Toggles the panel. The text is gathered only on opening, so it is a snapshot that does not
// follow the fight until the panel is closed and opened again.
void BattleWindow::ShowEnemyInfo() {
  Node& info = _parts.cheatEnemyInfoText->GetNode();
  info.SetActive(!info.ActiveSelf());
  if (!info.ActiveSelf()) return;
  std::string text;
  for (const auto& enemy : CurrentRun()->LevelData().EnemiesManager.Enemies) text += Describe(*enemy);
  _parts.cheatEnemyInfoText->SetText(std::move(text));
}

// Builds the parts and hands them over in one go. The enemy text starts hidden, so that the first
// press of its button opens it.
void BuildBattleWindow(BattleWindow& view, ui::Builder& ui) {
  const auto logos = ui.Box("Logos").Size(0).Around({0.5f, 0.6f}, {0, 430}).Scale(0.85f);
  const auto cheats = ui.Column({.gap = theme::SmallGap}).At(ui::TopRight, {-24, -180});
  const auto info = ui.Label("", theme::Outlined.Sized(32).Aligned(ui::TopLeft)).Fill({32, 320, 180, 300});
  view.Bind({.bossLogo = Logo(logos, "emblem_boss", "Boss_title", kit::RibbonColor::Red),
             .elitEnemyLogo = Logo(logos, "emblem_elite", "Elite_title", kit::RibbonColor::Purple),
             .fightLogo = Logo(logos, "emblem_fight", "Fight_title", kit::RibbonColor::Teal),
             .winLogo = Logo(logos, "emblem_win", "BattleWon_title", kit::RibbonColor::Gold),
             .popupView = StatsPopup(ui).Around({0.5f, 0.6f}, {230, -150}),
             .cheatWinButton = kit::IconButton(cheats, "icon_sword", kit::Danger).Named("CheatWin"),
             .cheatShowEnemyInfoButton = kit::IconButton(cheats, "icon_info").Named("CheatEnemyInfo"),
             .cheatEnemyInfoText = info.Named("EnemyInfo").Hidden()});
}

}  // namespace bw::UI
