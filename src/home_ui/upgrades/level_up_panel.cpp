/*
 * Shows a new rank together with the hero's stats before and after it. Show fills in the hero, the
 * rank names and the stat rows before the base class brings the panel up, and only a second after
 * that reveals the prompt and listens for a tap. ShowStats has no record of the old stats, so it
 * works them out by taking the rank's bonus off the base and running both tables through the stats
 * controller. The parts must be bound before Show.
 */
#include "home_ui/upgrades/level_up_panel.h"

#include "abilities/characters/character_data.h"
#include "abilities/characters/stat_name.h"
#include "engine/async/wait.h"
#include "engine/core/enum.h"
#include "engine/core/format.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/event_system.h"
#include "home_ui/hero/stat_look.h"
#include "progression/equipment/equip_controller.h"
#include "progression/stats/stats_controller.h"
#include "progression/upgrades/upgrade_records.h"
#include "progression/upgrades/upgrades_controller.h"
#include "run_ui/stats/stat_view.h"
#include "shell/util/display_names.h"
#include "shell/util/numbers.h"
#include "state/player/user_controller.h"
#include "ui/kit/kit.h"
#include "ui/sound/audio_clip_type.h"
#include "ui/sound/sound_manager_interface.h"
#include "ui/views/view_ids.h"
#include "ui/views/view_manager.h"

namespace bw::UI {
namespace {

using Game::StatName;

constexpr float SecondsBeforeClosable = 1;

// The gain is the difference of the two numbers as they read.
void Fill(const LevelUpPanel::StatRow& row, StatName stat, float before, float after) {
  row.oldText->SetText(Core::StatsHelper::StatText(stat, before));
  row.newText->SetText(Core::StatsHelper::StatText(stat, after));
  row.bonusText->SetText("+" + Core::DigitExtensions::FormatNumber(Core::StatsHelper::ShownGain(before, after)));
}

// The fixed widths add up to 84 + 170 + 60 + 170 + 150 = 634, which leaves 206 of the column's 840
// for gaps and padding.
LevelUpPanel::StatRow StatLine(ui::Builder parent, StatName stat) {
  const auto row = kit::PanelRow(parent, kit::Surface::DarkCard).Named(EnumName(stat));
  row.Image(StatIconOf(stat)).Size(84);
  // Made ahead of the return because the arrow has to come between the two labels: the row lines
  // its children up in the order they are created. The braced list below is also evaluated from
  // top to bottom.
  const auto before = row.Label("", theme::Subtitle.Colored(theme::Mist)).Width(170);
  row.Image("icon_arrow_right").Size(60);
  return {.oldText = before,
          .newText = row.Label("", theme::Subtitle).Named("New").Width(170),
          .bonusText = row.Label("", theme::Number.Colored(theme::Lime)).Width(150)};
}

}  // namespace

Task<> LevelUpPanel::Show() {
  _parts.hero->SetSkin(_equipController->GetCurrentSkin());
  _parts.hero->SetAnimation("level_up", true);
  _parts.oldRank->SetText(_upgradesController->GetOldRank());
  _parts.newRank->SetText(_upgradesController->GetCurrentRank());
  ShowStats();
  _soundManager->PlayJingle(AudioClipType::Jingle_LevelUp_2);
  co_await BaseUIController::Show();

  co_await Delay(SecondsBeforeClosable);
  SetActive(_parts.prompt, true);
  // Subscribing only now makes taps during the entrance and the wait count for nothing.
  ui::EventSystem::Current()->Tapped.Subscribe(*this, [this] {
    // A second tap while the panel is leaving must not hide it again.
    if (!HideInProcess) _viewManager->Hide(UiPanel::LevelUpPanel);
  });
}

// The stats already hold the new rank's bonus. The rank gave it to the base, which the items' bonuses multiply, so the
// stats that the hero had before it are made the same way from the base without it.
void LevelUpPanel::ShowStats() {
  const Game::StatTable& base = _userController->User().CharacterData->BaseStatsData;
  const auto& stats = _statsController->GetAllStatsValues(base);
  const Game::UpgradeRankModel* model = _upgradesController->CurrentRankModel();
  // Without a current rank model a default one stands in, so the code below needs no null test.
  const Game::UpgradeRankModel rank = model ? *model : Game::UpgradeRankModel{};
  const std::pair<StatName, int> bonuses[] = {
      {StatName::Damage, rank.AttackValue}, {StatName::MaxHealth, rank.HPValue}, {StatName::Protection, rank.DefValue}};

  Game::StatTable withoutRank;
  // Each entry becomes a new stat made from the bare number, so the subtraction below cannot reach
  // the hero's own data.
  for (const auto& [stat, value] : base) withoutRank[stat] = Game::MakeStat(value->Value());
  // With a base of 50, a rank bonus of 10 and items that double the stat, the hero had (50 - 10) x
  // 2 = 80 and now has 100, so the row gains 20, not 10. A stat absent from the base is skipped.
  for (const auto& [stat, bonus] : bonuses) {
    if (const auto* value = withoutRank.Find(stat)) (*value)->Set((*value)->Value() - static_cast<float>(bonus));
  }
  const Game::StatTable before = _statsController->GetAllStats(withoutRank);
  const auto fill = [&](const StatRow& row, StatName stat) {
    // A stat missing from the earlier table takes its present value, so the row shows no gain.
    const auto* old = before.Find(stat);
    Fill(row, stat, old ? (*old)->Value() : stats.at(stat), stats.at(stat));
  };
  fill(_parts.attack, StatName::Damage);
  fill(_parts.health, StatName::MaxHealth);
  fill(_parts.defence, StatName::Protection);
}

void BuildLevelUpPanel(LevelUpPanel& view, ui::Builder& ui) {
  kit::PopIn(ui);
  kit::Dim(ui, theme::Dimming.WithAlpha(0.96f));
  const auto column = ui.Column({.gap = theme::Gap}).Width(840);
  kit::Ribbon(column, "upgrades_rank_up_title", kit::RibbonColor::Gold);
  const auto stage = column.Box("Stage").Height(600);
  const auto hero = HeroOnPedestal(stage, 1.2f);
  stage.Box("Confetti").Add<ParticleSystem>("confetti", true);

  const auto prompt = ui.Box("Continue").Tappable().Hidden();
  kit::Text(prompt, "TapToContinue_text", theme::LightBody).Dock(ui::Bottom, 80, {0, 0, 0, 110});
  view.Bind({
      .hero = hero,
      .oldRank = column.Label("", theme::LightCaption.Sized(42)),
      .newRank = column.Label("", theme::Banner.Sized(92)).Named("NewRank"),
      .attack = StatLine(column, StatName::Damage),
      .health = StatLine(column, StatName::MaxHealth),
      .defence = StatLine(column, StatName::Protection),
      .prompt = prompt,
  });
}

}  // namespace bw::UI
