/*
 * Registers the game's own controllers and window services with the container, in seven groups
 * that BindGameControllers runs one after another. The form of a row decides how its class can be
 * asked for: BindSelf publishes the class, BindInterface and BindInterfaces publish interfaces,
 * and BindInterfacesAndSelf does both. The form has to fit the users, as Runner injects
 * IUserController by its interface but EnergyController and ActionService by class. Rows marked
 * Eager are made without waiting for someone to ask. Moving a row, even into another group, also
 * moves its turn among the receivers of lifecycle events.
 */
#include "battle/outcome/core_rewards_controller.h"
#include "economy/bank/bank_controller.h"
#include "economy/energy/buy_energy_panel_service.h"
#include "economy/energy/energy_controller.h"
#include "economy/level_rewards/level_rewards_controller.h"
#include "economy/offers/not_enough_resources_controller.h"
#include "economy/offers/offers_controller.h"
#include "economy/rewards/balance_controller.h"
#include "economy/rewards/reward_controller.h"
#include "economy/rewards/reward_tooltips_controller.h"
#include "economy/shop/chest_window_service.h"
#include "economy/shop/currency_shop_service.h"
#include "economy/shop/gacha_controller.h"
#include "economy/shop/shop_chests_service.h"
#include "economy/shop/shop_controller.h"
#include "economy/shop/shop_window_service.h"
#include "engine/core/container.h"
#include "home_ui/equipment/equip_window_service.h"
#include "home_ui/equipment/merge_services.h"
#include "home_ui/level_rewards/level_rewards_window.h"
#include "home_ui/map/meta_location_panel_service.h"
#include "home_ui/settings/player_settings.h"
#include "home_ui/settings/settings_services.h"
#include "home_ui/star_quests/meta_quests_tasks_panel.h"
#include "progression/collection/collection_window_service.h"
#include "progression/equipment/equip_controller.h"
#include "progression/home/completed_game_controller.h"
#include "progression/home/events_icons_manager.h"
#include "progression/home/lost_connection_controller.h"
#include "progression/locations/location_controller.h"
#include "progression/mechanics/mechanic_info_window_service.h"
#include "progression/mechanics/open_icons_controller.h"
#include "progression/star_quests/quests_controller.h"
#include "progression/stats/stats_controller.h"
#include "progression/tasks/achievements_controller.h"
#include "progression/tasks/daily_quests_controller.h"
#include "progression/upgrades/upgrades_controller.h"
#include "run/board/dice_controller.h"
#include "run/board/game_play_controller.h"
#include "run/cells/cell_properties_controller.h"
#include "run/choices/choice_controller.h"
#include "run/elixirs/elixirs_controller.h"
#include "run/level/models_controller.h"
#include "run/minigames/mini_game_controller.h"
#include "run_ui/battle/ad_revive_window.h"
#include "services/ads/applovin_advertising_controller.h"
#include "services/ads/engine_ads.h"
#include "shell/popups/action_service.h"
#include "shell/popups/full_disk_notice.h"
#include "shell/popups/popup_controller.h"
#include "shell/scenes/start_level_controller.h"
#include "shell/startup/game_installer.h"
#include "state/player/user_controller.h"
#include "tutorial/tutorial_controller.h"
#include "tutorial/tutorial_gui_helper.h"

namespace bw::Core {
namespace {

using namespace Game;

void BindPlayer(Container& container) {
  // Published under the interface alone. Runner and CoreApplication both inject IUserController,
  // so the class behind it can be replaced in this one row.
  container.BindInterface<IUserController, UserController>();
  container.BindInterfacesAndSelf<RewardController>();
  container.BindSelf<BankController>();
  container.BindInterfacesAndSelf<StartLevelController>();
  container.BindInterfacesAndSelf<LocationController>();
  container.BindInterfacesAndSelf<UpgradesController>();
  container.BindInterfacesAndSelf<EquipController>();
  container.BindInterfacesAndSelf<GachaController>();
  container.BindInterfacesAndSelf<PopupController>();
  // Eager, because a notice that waited to be asked for would not be there when it is needed.
  container.BindSelf<FullDiskNotice>().Eager();
}

// Rows for the play of a run. Those that end in a named interface state it outright as the second
// argument, beside the class that stands behind it.
void BindRun(Container& container) {
  container.BindInterfacesAndSelf<CoreRewardsController>();
  container.BindSelf<ModelsController>();
  container.BindSelf<DiceController>();
  container.BindInterfacesAndSelf<CellPropertiesController, ICellPropertiesController>();
  container.BindInterfacesAndSelf<GamePlayController, IGamePlayController>();
  // From here to the end of the group only interfaces are published, so a user has to inject
  // IMiniGameController and not MiniGameController. Changing a user to the concrete class means
  // changing the row's form too.
  container.BindInterfaces<MiniGameController, IMiniGameController>();
  container.BindInterfaces<ChoiceController, IChoiceController>();
  container.BindInterfaces<ElixirsController, IElixirsController>();
  container.BindInterfaces<ElixirsEffectsController, IElixirsEffectsController>();
}

void BindProgress(Container& container) {
  container.BindInterfaces<QuestsController, IQuestsController>();
  // ITutorialCustomConditionChecker is shared by three rows: this one, the achievements below and
  // OpenIconsController in BindGuidance. Whoever asks for it has to expect several
  // implementations, not a single one.
  container.BindInterfacesAndSelf<DailyQuestsController, ITutorialCustomConditionChecker>();
  container.BindInterfacesAndSelf<AchievementsController, ITutorialCustomConditionChecker>();
  container.BindInterfacesAndSelf<EventsIconsManager>();
  container.BindInterfacesAndSelf<BalanceController>();
  container.BindInterfacesAndSelf<StatsController>();
  // The class itself has to stay published, since Runner injects EnergyController directly to pass
  // on changes of focus and pause.
  container.BindInterfacesAndSelf<EnergyController>();
  container.BindInterfacesAndSelf<LevelRewardsController>();
}

// Both rows publish interfaces only, so code that shows advertising depends on
// IAdvertisingController and not on the provider's class.
void BindAdvertising(Container& container) {
  container.BindInterfaces<ApplovinAdvertisingController, IAdvertisingController>();
  container.BindInterfaces<EngineAds>();
}

// What leads the player on: tutorials, and the windows that open by themselves.
void BindGuidance(Container& container) {
  container.BindInterfacesAndSelf<TutorialGUIHelper>();
  // Stands before ActionService, so that it also comes first in the order of events.
  // IActionBlocker is named beside the class, which lets it be found as a blocker without knowing
  // that it is the tutorial.
  container.BindInterfacesAndSelf<TutorialController, IActionBlocker>().Eager();
  // Runner injects this one by class and blocks it while the application is out of focus.
  container.BindInterfacesAndSelf<ActionService>().Eager();
  container.BindInterfacesAndSelf<OpenIconsController, ITutorialCustomConditionChecker>();
  container.BindSelf<CompletedGameController>().Eager();
}

// The two controllers at the top are Eager. The shop's controller and its window services are not,
// and can wait until something asks for them.
void BindShop(Container& container) {
  container.BindInterfacesAndSelf<OffersController>().Eager();
  container.BindInterfacesAndSelf<NotEnoughResourcesController>().Eager();
  container.BindInterfacesAndSelf<ShopController>();
  container.BindSelf<ShopWindowService>();
  container.BindSelf<ShopChestsService>();
  container.BindSelf<ChestWindowService>();
  container.BindSelf<CurrencyShopService>();
}

// Nearly all of these are used by their class, so BindSelf is enough. UI:: is written out because
// the using directive above opens only Game.
void BindWindowServices(Container& container) {
  // The exception in this group: IReviveOffer lets the offer be used without naming a class of the
  // UI.
  container.BindInterfacesAndSelf<UI::AdReviveWindowService, IReviveOffer>();
  container.BindSelf<BuyEnergyPanelService>();
  container.BindSelf<CollectionWindowService>();
  container.BindSelf<UI::EquipWindowService>();
  container.BindSelf<UI::EquipMergeWindowService>();
  container.BindSelf<UI::EquipMergeResultService>();
  container.BindSelf<UI::PlayerSettings>();
  container.BindSelf<UI::MetaPauseService>();
  container.BindSelf<UI::LanguagePanelService>();
  container.BindSelf<MechanicInfoWindowService>();
  container.BindSelf<UI::MetaQuestsTasksPanelService>();
  container.BindSelf<UI::MetaLevelRewardsWindowService>();
  container.BindSelf<LostConnectionController>();
  container.BindSelf<UI::MetaLocationPanelService>();
  container.BindSelf<RewardTooltipsController>();
}

}  // namespace

// The groups run in a fixed order, which becomes the order of their rows: the player's controllers
// come before those of the run, and the window services come last.
void BindGameControllers(Container& container) {
  BindPlayer(container);
  BindRun(container);
  BindProgress(container);
  BindAdvertising(container);
  BindGuidance(container);
  BindShop(container);
  BindWindowServices(container);
}

}  // namespace bw::Core
