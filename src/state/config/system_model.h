// The root of the game's configuration: a member for each file of assets/config. The records are shared by every
// reader, so a feature that changes one changes a deep copy.
#pragma once

#include "engine/json/record.h"

namespace bw::Game {
struct AbilitiesModel;
struct AchievementsModel;
struct BankModel;
struct CardsLocationWeight;
struct CardsModel;
struct ChestRewardsModel;
struct CollectionModel;
struct CoreModel;
struct CoreProgressionModel;
struct DailyQuestsModel;
struct ElixirSettingsModels;
struct EnergyModel;
struct EquipLimitConfig;
struct EquipPriceConfig;
struct EquipProgressionConfig;
struct EquipRarityConfig;
struct EquipRarityStatsMultiplier;
struct EquipsConfig;
struct EventBehavioursModel;
struct MechanicConfig;
struct MechanicInfoConfig;
struct OffersConfig;
struct PowerModifiersModel;
struct QuestSettingsModel;
struct ShopModel;
struct TutorialsModel;
struct UpgradesModel;
}  // namespace bw::Game
namespace bw::UI {
struct MetaTabsConfig;
}

namespace bw::Core {

struct ABTestModel;
struct ADConfig;
struct ExpansionsModel;
struct IAPSkusModel;
struct LocationRewardsModel;
struct LocationsModel;

// Which file fills which member is in model_files.cpp.
struct SystemModel {
  // The one member that is not a Ptr and has no row in the file table. It is set from the key
  // "Levels" of the file "main" and is 0 until then.
  int Levels = 0;
  // Where a member has the same name as its type, the type needs its namespace: inside the struct
  // the bare name would otherwise change its meaning from type to member.
  Ptr<Core::ABTestModel> ABTestModel;
  // Renaming a member also renames its key in the file "main", because the table takes the key
  // from the member's spelling. The name of the member's own file does not change with it.
  Ptr<Core::ExpansionsModel> ExpansionsModel;
  Ptr<Core::LocationsModel> LocationsModel;
  // The member is plural where the type is singular, so the names do not clash. The key in "main"
  // follows the member.
  Ptr<LocationRewardsModel> LocationsRewardsModel;
  Ptr<Game::BankModel> BankModel;
  Ptr<Game::TutorialsModel> TutorialModel;
  Ptr<Game::CoreModel> CoreModel;
  Ptr<Game::CardsModel> CardsModel;
  Ptr<Game::AbilitiesModel> AbilitiesModel;
  Ptr<UI::MetaTabsConfig> MetaTabsConfig;
  Ptr<Game::EventBehavioursModel> EventBehavioursModel;
  Ptr<Game::UpgradesModel> UpgradesModel;
  Ptr<Game::CoreProgressionModel> CoreProgressionModel;
  Ptr<Game::ElixirSettingsModels> ElixirSettingsModels;
  Ptr<Game::QuestSettingsModel> QuestSettingsModel;
  Ptr<Game::DailyQuestsModel> DailyQuestsModel;
  Ptr<Game::AchievementsModel> AchievementsModel;
  Ptr<Game::EquipsConfig> EquipsConfig;
  Ptr<Game::EquipProgressionConfig> EquipProgressionConfig;
  Ptr<Game::EquipPriceConfig> EquipPriceConfig;
  Ptr<Game::EquipRarityConfig> EquipRarityConfig;
  Ptr<Game::EquipLimitConfig> EquipLimitConfig;
  Ptr<Game::EquipRarityStatsMultiplier> EquipRarityStatsMultiplier;
  // Here too the key in "main" is the member's name, with Config at its end, and not the type's.
  Ptr<Game::CardsLocationWeight> CardsLocationWeightConfig;
  Ptr<Game::ChestRewardsModel> ChestRewardsModel;
  Ptr<Game::ShopModel> ShopModel;
  Ptr<Game::OffersConfig> OffersConfig;
  Ptr<Core::IAPSkusModel> IAPSkusModel;
  Ptr<Core::ADConfig> ADConfig;
  Ptr<Game::EnergyModel> EnergyModel;
  Ptr<Game::MechanicConfig> MechanicConfig;
  Ptr<Game::CollectionModel> CollectionModel;
  Ptr<Game::PowerModifiersModel> PowerModifiersModel;
  Ptr<Game::MechanicInfoConfig> MechanicInfoConfig;
};

}  // namespace bw::Core
