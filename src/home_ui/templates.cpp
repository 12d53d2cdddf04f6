/*
 * Fills the template registry with the views of the home screen, pairing each id with the function
 * that builds its view. Nothing is built here: the functions are passed on for later use. Ids come
 * from two enums, UiPanel and Window, and must agree with those that callers give to the view
 * manager. Most entries go through AddView, while a few are added by name or by a helper.
 */
#include "home_ui/templates.h"

#include "home_ui/collection/collection_templates.h"
#include "home_ui/energy/buy_energy_panel.h"
#include "home_ui/equipment/equip_item_panel.h"
#include "home_ui/equipment/equip_window.h"
#include "home_ui/equipment/merge_windows.h"
#include "home_ui/hero/meta_hero.h"
#include "home_ui/level_rewards/level_rewards_window.h"
#include "home_ui/map/meta_background.h"
#include "home_ui/map/meta_location_panel.h"
#include "home_ui/mechanics/mechanic_info_window.h"
#include "home_ui/mechanics/open_icon_window.h"
#include "home_ui/notices/complete_game_window.h"
#include "home_ui/notices/small_notices.h"
#include "home_ui/offers/not_enough_resources_panel.h"
#include "home_ui/offers/offer_windows.h"
#include "home_ui/offers/offers_panel.h"
#include "home_ui/play/play_button_controller.h"
#include "home_ui/settings/settings_panels.h"
#include "home_ui/settings/settings_sheet.h"
#include "home_ui/shop/chest_info_panel.h"
#include "home_ui/shop/chest_window.h"
#include "home_ui/shop/shop_window.h"
#include "home_ui/star_quests/meta_quests_tasks_panel.h"
#include "home_ui/star_quests/meta_quests_window.h"
#include "home_ui/survey/survey_windows.h"
#include "home_ui/tabs/meta_bottom_panel.h"
#include "home_ui/tasks/events_list_panel.h"
#include "home_ui/tasks/game_tasks_window.h"
#include "home_ui/top_bar/currency_panels.h"
#include "home_ui/top_bar/hero_panels.h"
#include "home_ui/upgrades/level_up_panel.h"
#include "home_ui/upgrades/upgrades_window.h"
#include "progression/home/meta_scene_behaviour.h"
#include "ui/views/view_template.h"

namespace bw::UI {

void RegisterHomeUiTemplates(TemplateRegistry& registry) {
  // Added directly under a plain name, as the root gets just a component and has neither a builder
  // nor an enum id.
  registry.Add("Meta", "gui", [](Node& root) { root.Add<Game::MetaSceneBehaviour>(); });
  AddView(registry, UiPanel::MetaBackground, BuildMetaBackground);
  AddView(registry, UiPanel::MetaLocationPanel, BuildMetaLocationPanel);
  AddView(registry, UiPanel::PlayButton, BuildPlayButton);
  // The tab bar opens ShopWindow, EquipWindow, UpgradesWindow and CollectionWindow by id, so its
  // tabs depend on those four entries below.
  AddView(registry, UiPanel::MetaBottomPanel, BuildMetaBottomPanel);
  AddView(registry, UiPanel::MetaHero, BuildMetaHero);

  AddView(registry, UiPanel::MetaProfilePanel, BuildProfilePanel);
  AddView(registry, UiPanel::MetaPowerPanel, BuildPowerPanel);
  // One builder template serves these four panels, with the panel class as its argument, so
  // another of the kind needs a class and a line here. Energy has a builder of its own.
  AddView(registry, UiPanel::MetaValuePanel, BuildCurrencyPanel<MetaValuePanel>);
  AddView(registry, UiPanel::MetaGemsPanel, BuildCurrencyPanel<MetaGemsPanel>);
  AddView(registry, UiPanel::MetaRunesPanel, BuildCurrencyPanel<MetaRunesPanel>);
  AddView(registry, UiPanel::MetaScrollsPanel, BuildCurrencyPanel<MetaScrollsPanel>);
  AddView(registry, UiPanel::MetaEnergyPanel, BuildEnergyPanel);

  AddView(registry, Window::CompleteGameWindow, BuildCompleteGameWindow);
  AddView(registry, UiPanel::MetaLostConnectionPanel, BuildLostConnectionPanel);
  AddView(registry, UiPanel::MetaReloadPopup, BuildReloadPopup);

  AddView(registry, UiPanel::MetaBuyEnergyPanel, BuildBuyEnergyPanel);
  AddView(registry, Window::ShopWindow, BuildShopWindow);
  // Its id belongs to UiPanel despite the word Window in the name; EquipMergeResultWindow below is
  // the same.
  AddView(registry, UiPanel::ChestWindow, BuildChestWindow);
  AddView(registry, UiPanel::MetaChestInfoPanel, BuildChestInfoPanel);
  AddView(registry, Window::MetaOfferWindow, BuildOfferWindow);
  AddView(registry, Window::MetaAdsFreeOfferWindow, BuildAdsFreeOfferWindow);
  AddView(registry, UiPanel::MetaOffersPanel, BuildOffersPanel);
  AddView(registry, UiPanel::MetaNotEnoughResourcesPanel, BuildNotEnoughResourcesPanel);
  AddView(registry, Window::CollectionWindow, BuildCollectionWindow);
  AddView(registry, UiPanel::CollectionTabPanel, BuildCollectionTabPanel);

  AddView(registry, Window::UpgradesWindow, BuildUpgradesWindow);
  AddView(registry, UiPanel::LevelUpPanel, BuildLevelUpPanel);

  AddView(registry, Window::EquipWindow, BuildEquipWindow);
  AddView(registry, UiPanel::EquipItemPanel, BuildEquipItemPanel);
  AddView(registry, UiPanel::MetaRewardEquipItemPanel, BuildRewardEquipItemPanel);
  AddView(registry, Window::EquipMergeWindow, BuildEquipMergeWindow);
  AddView(registry, UiPanel::EquipMergeResultWindow, BuildEquipMergeResultWindow);

  AddView(registry, Window::OpenIconWindow, BuildOpenIconWindow);
  AddView(registry, Window::MechanicInfoWindow, BuildMechanicInfoWindow);
  // GameTasks is the small panel with the quests icon, and GameTasksWindow the page it opens. The
  // icon also hides that window by the same id when it is destroyed.
  AddView(registry, UiPanel::GameTasks, BuildEventsListPanel);
  AddView(registry, Window::GameTasksWindow, BuildGameTasksWindow);
  AddView(registry, Window::MetaQuestsWindow, BuildMetaQuestsWindow);
  // The id and the builder have different names here, so a search for one does not lead to the
  // other.
  AddView(registry, UiPanel::StarsPopUp, BuildMetaQuestsTasksPanel);
  AddView(registry, Window::MetaLevelRewardsWindow, BuildMetaLevelRewardsWindow);

  AddView(registry, UiPanel::MetaSettingsButton, BuildMetaSettingsButton);
  AddView(registry, UiPanel::MetaPausePanel, BuildMetaPausePanel);
  AddView(registry, UiPanel::LanguagePanel, BuildLanguagePanel);
  // Registered under a string name in place of an enum id, so "MetaSettingsPanel" has to be
  // spelled the same wherever it is asked for.
  registry.Add(ui::Template("MetaSettingsPanel", BuildMetaSettingsPanel, "gui"));
  RegisterSurveyTemplates(registry);
}

}  // namespace bw::UI
