/*
 * Ties the identifiers of a run's windows and panels to the functions that build them. Each line
 * hands `AddView` an identifier and a build function, which is passed on and not called here. The
 * identifiers come from two enumerations, `UiPanel` and `Window`, and the build functions from the
 * headers included here.
 */
#include "run_ui/templates.h"

#include "run_ui/battle/ad_revive_window.h"
#include "run_ui/battle/battle_window.h"
#include "run_ui/battle/fight_window.h"
#include "run_ui/cards/card_picks.h"
#include "run_ui/cards/level_up_window.h"
#include "run_ui/cards/skills_panel.h"
#include "run_ui/choices/choice_window.h"
#include "run_ui/dice/dice_panel.h"
#include "run_ui/elixirs/elixir_choice_window.h"
#include "run_ui/hud/captions.h"
#include "run_ui/hud/money_counter.h"
#include "run_ui/hud/objectives_panel.h"
#include "run_ui/hud/speed_button.h"
#include "run_ui/hud/stat_panel.h"
#include "run_ui/hud/tutor_helper.h"
#include "run_ui/minigames/luck_treasure.h"
#include "run_ui/minigames/lucky_merchant.h"
#include "run_ui/minigames/treasure_window.h"
#include "run_ui/minigames/wheel_of_fortune.h"
#include "run_ui/pause/core_pause_panel.h"
#include "run_ui/pause/td_settings.h"
#include "run_ui/pause/yes_no_panel.h"
#include "run_ui/result/core_completed_window.h"
#include "ui/views/view_template.h"

namespace bw::UI {

// Every identifier in this list appears once. A new view needs its header included and a line
// here, under the enumeration by which it will be asked for.
void RegisterRunUiTemplates(TemplateRegistry& registry) {
  AddView(registry, UiPanel::DicePanel, BuildDicePanel);
  AddView(registry, UiPanel::CoreStatsPanel, BuildStatPanel);
  AddView(registry, UiPanel::CoreMoneyCounter, BuildMoneyCounter);
  // The identifier speaks of a progress bar, but the view behind it is the round counter.
  AddView(registry, UiPanel::CoreProgressBar, BuildRoundCounter);
  AddView(registry, UiPanel::CoreHitsPanel, BuildHitsPanel);
  AddView(registry, UiPanel::SpeedButton, BuildSpeedButton);
  AddView(registry, UiPanel::ObjectivesPanel, BuildObjectivesPanel);
  AddView(registry, UiPanel::CoreTutorHelper, BuildTutorHelper);
  AddView(registry, UiPanel::VersionPanel, BuildVersionPanel);

  AddView(registry, Window::ChoiceWindow, BuildChoiceWindow);
  AddView(registry, Window::ElixirChoiceWindow, BuildElixirChoiceWindow);
  AddView(registry, Window::TreasureWindow, BuildTreasureWindow);
  AddView(registry, Window::LuckTreasure, BuildLuckTreasure);
  AddView(registry, Window::LuckyMerchant, BuildLuckyMerchant);
  AddView(registry, Window::WheelOfFortune, BuildWheelOfFortune);

  AddView(registry, Window::FightWindow, BuildFightWindow);
  AddView(registry, Window::BattleWindow, BuildBattleWindow);
  // Registered as a panel although its build function speaks of a window: the identifier, not the
  // function's name, is the key.
  AddView(registry, UiPanel::PrelossingScreen, BuildAdReviveWindow);
  AddView(registry, Window::CoreCompletedWindow, BuildCoreCompletedWindow);

  AddView(registry, UiPanel::CoreSkillsPanel, BuildSkillsPanel);
  AddView(registry, Window::LevelUpWindow, BuildLevelUpWindow);
  AddView(registry, Window::StartSkillsWindow, BuildStartSkillWindow);
  AddView(registry, UiPanel::CoreLevelUpPanel, BuildCoreLevelUpPanel);

  AddView(registry, UiPanel::CorePausePanel, BuildCorePausePanel);
  AddView(registry, UiPanel::CoreYesNoPanel, BuildYesNoPanel);
  // The two settings views differ in kind: the button goes by a `UiPanel` identifier and the panel
  // itself by a `Window` one.
  AddView(registry, UiPanel::TDSettingsButton, BuildTDSettingsButton);
  AddView(registry, Window::TDSettingsPanel, BuildTDSettingsPanel);
}

}  // namespace bw::UI
