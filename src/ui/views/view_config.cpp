/*
 * Answers questions about windows and panels from constant lists and two maps. The constructor
 * fills the maps, and afterwards they are only read, so the references returned by
 * `GetNeededPanels` hold as long as the config does. The yes-or-no methods search a list for the
 * id, and an id that is not listed gets false, except in `WindowNeedsBack`, which turns the answer
 * round.
 */
#include "ui/views/view_config.h"

#include <algorithm>
#include <array>

#include "shell/scenes/scene.h"

namespace bw::UI {
namespace {

using enum Window;

// Dimming is the default, so a new window is dimmed until it is added here. Both the constructor
// and `WindowNeedsBack` read this list, which keeps the panel sets and that answer in step.
constexpr std::array WindowsWithoutBackground{
    DetailsWindow,     OpenIconWindow,         HeroWindow,       UpgradesWindow,   LevelUpWindow,     ChoiceWindow,
    LuckTreasure,      LuckyMerchant,          WheelOfFortune,   TreasureWindow,   BattleWindow,      FightWindow,
    StartSkillsWindow, ElixirChoiceWindow,     MetaQuestsWindow, EquipWindow,      ShopWindow,        GameTasksWindow,
    MetaOfferWindow,   MetaAdsFreeOfferWindow, RewardWindow,     CollectionWindow, MechanicInfoWindow};

constexpr std::array WindowsAlwaysTop{
    SettingsPanel,          DetailsWindow,     OpenIconWindow,         RewardWindow,           VRRWindow,
    CompleteGameWindow,     SurveyRateWindow,  SurveyPositiveFeedback, SurveyNegativeFeedback, SurveyDone,
    AchievementsWindow,     DailyQuestsWindow, EquipMergeWindow,       MergeRewardWindow,      FightWindow,
    MetaQuestsWindow,       MetaOfferWindow,   MetaAdsFreeOfferWindow, CoreCompletedWindow,    GameTasksWindow,
    MetaLevelRewardsWindow, MechanicInfoWindow};

// `RewardWindow` and `VRRWindow` are also in the list above, but `SafeAreaComponent` asks about
// the safe zone first, so their place there does not change their parent.
constexpr std::array WindowsNotNeedSafeZone{TDSettingsPanel, RewardWindow, VRRWindow};
// Empty, so `IsWindowFullscreen` is false for every window.
constexpr std::array<Window, 0> FullscreenWindows;

// Shared by all lookups that find nothing, so that they too can return a reference that outlives
// the call.
const PanelSet NoPanels;

bool Holds(const auto& table, auto id) { return std::ranges::find(table, id) != table.end(); }

// Searches without inserting: a key that has no row gets the empty set, and the table stays as it
// was.
const PanelSet& PanelsIn(const auto& table, auto key) {
  const auto found = table.find(key);
  return found == table.end() ? NoPanels : found->second;
}

}  // namespace

// `UiPanel` is opened inside functions only. Both enums have a member `Empty`, so opening it
// beside `Window` at namespace scope would clash.
ViewConfig::ViewConfig() {
  using enum UiPanel;
  _scenesPanels = {
      {Core::Scene::Meta,
       {MetaBackground, MetaProfilePanel, MetaBottomPanel, MetaSettingsButton, PlayButton, MetaPowerPanel,
        MetaValuePanel, MetaGemsPanel, GameTasks, MetaOffersPanel, MetaEnergyPanel}},
      {Core::Scene::Core, {DicePanel, CoreStatsPanel, CoreMoneyCounter, VersionPanel}},
      {Core::Scene::BattleSimulation, {CoreStatsPanel, CoreMoneyCounter}},
  };
  // Only the panels particular to a window are listed here. The dimming panel is left out of the
  // rows because the loop below adds it, and a second one would break the rule that a set has no
  // repeats.
  _windowsPanels = {
      {UpgradesWindow, {MetaPowerPanel, MetaValuePanel, MetaSettingsButton, MetaProfilePanel, MetaGemsPanel}},
      {ChoiceWindow, {CoreStatsPanel}},
      {EquipWindow, {MetaPowerPanel, MetaRunesPanel, MetaScrollsPanel}},
      {ShopWindow, {MetaValuePanel, MetaGemsPanel}},
      {MetaQuestsWindow, {MetaPowerPanel, MetaValuePanel, MetaEnergyPanel, MetaGemsPanel}},
      {CollectionWindow, {MetaValuePanel, MetaGemsPanel}},
      {MetaLevelRewardsWindow,
       {MetaPowerPanel, MetaValuePanel, MetaGemsPanel, MetaEnergyPanel, MetaSettingsButton, MetaProfilePanel}},
  };
  for (const Window window : EnumValues<Window>()) {
    // Runs after the rows are assigned, so the dimming comes last in each set. The index creates a
    // missing row: `BankWindow` has none above and ends with `BlockingBackground` alone,
    // `MetaLevelRewardsWindow` goes from six panels to seven, and `TreasureWindow`, undimmed and
    // without a row, is left to the empty set.
    if (!Holds(WindowsWithoutBackground, window)) _windowsPanels[window].push_back(BlockingBackground);
  }
}

const PanelSet& ViewConfig::GetNeededPanels(Core::Scene scene) const { return PanelsIn(_scenesPanels, scene); }
const PanelSet& ViewConfig::GetNeededPanels(Window window) const { return PanelsIn(_windowsPanels, window); }

bool ViewConfig::WindowNeedsBack(Window window) const { return !Holds(WindowsWithoutBackground, window); }
bool ViewConfig::WindowNotNeedSafeZone(Window window) const { return Holds(WindowsNotNeedSafeZone, window); }
bool ViewConfig::IsWindowFullscreen(Window window) const { return Holds(FullscreenWindows, window); }
bool ViewConfig::AlwaysTopWindow(Window window) const { return Holds(WindowsAlwaysTop, window); }

bool ViewConfig::PanelNotNeedSafeZone(UiPanel panel) const {
  using enum UiPanel;
  // `MetaRewardEquipItemPanel`, `MetaRewardResourceTooltipPanel` and `MetaChestInfoPanel` are in
  // the always-top list as well; this one decides their parent.
  static constexpr std::array Panels{UpgradesPanel,
                                     PauseButton,
                                     DamagePanel,
                                     VersionPanel,
                                     MetaRewardEquipItemPanel,
                                     MetaRewardResourceTooltipPanel,
                                     MetaChestInfoPanel,
                                     MetaLocationPanel,
                                     MetaBackground};
  return Holds(Panels, panel);
}

bool ViewConfig::AlwaysTopPanel(UiPanel panel) const {
  using enum UiPanel;
  // Panels of one scene can land in different containers: of the Meta set, `MetaPowerPanel` goes
  // to `TopObjects`, while `PlayButton`, in neither list, goes to `DefaultObjects`.
  static constexpr std::array Panels{MetaBottomPanel,
                                     EquipItemPanel,
                                     TextPopup,
                                     LevelUpPanel,
                                     MetaSettingsButton,
                                     CorePausePanel,
                                     MetaReloadPopup,
                                     MetaPowerPanel,
                                     MetaValuePanel,
                                     CoreYesNoPanel,
                                     MetaRunesPanel,
                                     MetaScrollsPanel,
                                     MetaGemsPanel,
                                     MetaEnergyPanel,
                                     MetaPausePanel,
                                     LanguagePanel,
                                     EquipMergeResultWindow,
                                     MetaRewardEquipItemPanel,
                                     MetaRewardResourceTooltipPanel,
                                     MetaNotEnoughResourcesPanel,
                                     MetaLostConnectionPanel,
                                     MetaBuyEnergyPanel,
                                     ChestWindow,
                                     MetaChestInfoPanel,
                                     CollectionTabPanel,
                                     StarsPopUp};
  return Holds(Panels, panel);
}

bool ViewConfig::DontHideWhenUpdate(UiPanel panel) const {
  using enum UiPanel;
  // Three of these come with a scene, the first two with Meta and `VersionPanel` with Core;
  // `MetaLocationPanel` is in no scene's or window's set.
  return Holds(std::array{MetaBackground, MetaBottomPanel, VersionPanel, MetaLocationPanel}, panel);
}

}  // namespace bw::UI
