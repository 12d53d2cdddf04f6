// The ids of the windows and HUD panels. A member's name is also the name of its view's template.
#pragma once

#include "engine/core/enum.h"

namespace bw::UI {

// The value is the priority in the window queue: the smaller is shown first.
BW_ENUM(Window, Empty = 0, TDSettingsPanel = 1, CoreCompletedWindow = 2, SettingsPanel = 101, UpgradesWindow = 102,
        DetailsWindow = 103, OpenIconWindow = 104, RewardWindow = 105, CompleteGameWindow = 106, SurveyRateWindow = 107,
        SurveyPositiveFeedback = 108, SurveyNegativeFeedback = 109, SurveyDone = 110, AchievementsWindow = 111,
        DailyQuestsWindow = 112, EquipMergeWindow = 114, MergeRewardWindow = 115, BankWindow = 116, HeroWindow = 117,
        SurveyForm = 118, LevelUpWindow = 119, ChoiceWindow = 120, BattleWindow = 121, StartSkillsWindow = 122,
        GameTasksWindow = 123, WheelOfFortune = 190, LuckyMerchant = 191, TestSlotMachine = 200, TreasureWindow = 201,
        LuckTreasure = 202, FightWindow = 203, ElixirChoiceWindow = 204, MetaQuestsWindow = 205, EquipWindow = 206,
        ShopWindow = 207, MetaOfferWindow = 209, MetaAdsFreeOfferWindow = 210, CollectionWindow = 211, VRRWindow = 212,
        MetaLevelRewardsWindow = 213, MechanicInfoWindow = 214);

// Panels are never queued, whatever their names suggest.
BW_ENUM(UiPanel, Empty = 0, BlockingBackground = 1, UpgradesPanel = 2, SpeedButton = 3, CoreProgressBar = 4,
        CoreSkillsPanel = 5, CoreTutorHelper = 6, PauseButton = 7, TDSettingsButton = 8, DamagePanel = 9,
        VersionPanel = 10, PlayButton = 101, MetaBottomPanel = 102, LocationsPanel = 106, MetaValuePanel = 107,
        SettingsButton = 108, AchievementsIcon = 109, DailyQuestsIcon = 110, EquipItemPanel = 111, GameTasks = 112,
        MetaBackground = 113, LevelPanel = 114, CardsPanel = 115, CoreBlockingBackground = 116, SurveyIcon = 119,
        MetaHero = 120, MetaProfilePanel = 122, MetaPowerPanel = 123, MetaSettingsButton = 124,
        MetaLocationNamePanel = 125, MetaChestsPanel = 126, LevelUpPanel = 127, CoreLevelUpPanel = 128,
        CoreStatsPanel = 129, CoreHitsPanel = 130, CoreMoneyCounter = 131, DicePanel = 180, ObjectivesPanel = 181,
        PrelossingScreen = 207, ChestWindow = 208, CorePausePanel = 211, MetaReloadPopup = 212, CoreYesNoPanel = 213,
        MetaRunesPanel = 214, MetaScrollsPanel = 215, MetaGemsPanel = 216, MetaOffersPanel = 217, MetaPausePanel = 218,
        LanguagePanel = 219, MetaBuyEnergyPanel = 220, MetaEnergyPanel = 221, EquipMergeResultWindow = 222,
        MetaChestInfoPanel = 223, MetaNotEnoughResourcesPanel = 230, MetaRewardEquipItemPanel = 231,
        MetaRewardResourceTooltipPanel = 232, MultipleResourcesDescriptionPanel = 233, MetaLostConnectionPanel = 240,
        MetaLocationPanel = 241, CollectionTabPanel = 242, StarsPopUp = 243, TextPopup = 999);

// Who may hold the whole interface off: each is a bit number in the view manager's lock word.
BW_ENUM(LOCK_FLAGS, LOADER);

}  // namespace bw::UI
