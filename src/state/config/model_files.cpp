// The one file that needs every record of the configuration complete.
#include "state/config/model_files.h"

#include "abilities/model/ability.h"
#include "economy/bank/bank_records.h"
#include "economy/energy/energy_records.h"
#include "economy/offers/offer_records.h"
#include "economy/rewards/reward.h"
#include "economy/shop/shop_records.h"
#include "engine/json/serialize.h"
#include "home_ui/tabs/meta_tabs.h"
#include "net/packs/expansion_records.h"
#include "progression/collection/collection_records.h"
#include "progression/equipment/equip_config.h"
#include "progression/mechanics/mechanic_records.h"
#include "progression/star_quests/quest_records.h"
#include "progression/stats/power_modifiers.h"
#include "progression/tasks/task_records.h"
#include "progression/upgrades/upgrade_records.h"
#include "run/cards/card_model.h"
#include "run/choices/choice_models.h"
#include "run/elixirs/elixir_models.h"
#include "run/level/core_model.h"
#include "services/ads/ad_config.h"
#include "services/purchases/iap_skus_model.h"
#include "state/config/ab_test_controller.h"
#include "state/config/location_models.h"
#include "tutorial/model/tutorial_model.h"

namespace bw::Core {
namespace {

// Each member pointer makes its own instance, yet all of them have the one signature that
// ModelFile::Read can point to, so members of different types fit in one table.
template <auto member>
bool ReadMember(SystemModel& root, const JsonIn& in) {
  // A JSON null leaves what was loaded before in place; the false result tells the caller that
  // nothing was replaced.
  if (in.IsNull()) return false;
  // The decltype of a member access through a pointer is an lvalue reference, so it is stripped to
  // name the value type. The new value is complete before the assignment: if reading throws, the
  // old record stays.
  root.*member = ReadAs<std::remove_reference_t<decltype(root.*member)>>(in);
  return true;
}

// The member is spelled once and serves as both the key text and the pointer, so the two cannot
// drift apart. The file name is independent of it: "bank" goes with BankModel.
#define MODEL_FILE(name, member) {name, #member, ReadMember<&SystemModel::member>}

constexpr ModelFile ABTests = MODEL_FILE("ab_test", ABTestModel);

// A file and its member may be named differently, as "tutorials" and TutorialModel are. A new
// record of the root needs a row here, or neither ModelFiles nor ReadRootMember will reach it.
constexpr ModelFile Files[] = {
    MODEL_FILE("expansions", ExpansionsModel),
    MODEL_FILE("locations", LocationsModel),
    MODEL_FILE("location_rewards", LocationsRewardsModel),
    MODEL_FILE("bank", BankModel),
    MODEL_FILE("tutorials", TutorialModel),
    MODEL_FILE("core_model", CoreModel),
    MODEL_FILE("cards", CardsModel),
    MODEL_FILE("abilities", AbilitiesModel),
    MODEL_FILE("meta_tabs", MetaTabsConfig),
    MODEL_FILE("events_behaviour_config", EventBehavioursModel),
    MODEL_FILE("upgrades", UpgradesModel),
    MODEL_FILE("core_progression", CoreProgressionModel),
    MODEL_FILE("elixir_settings", ElixirSettingsModels),
    MODEL_FILE("quests", QuestSettingsModel),
    MODEL_FILE("daily_quests", DailyQuestsModel),
    MODEL_FILE("achievements", AchievementsModel),
    MODEL_FILE("equip", EquipsConfig),
    MODEL_FILE("equip_progression", EquipProgressionConfig),
    MODEL_FILE("equip_price", EquipPriceConfig),
    MODEL_FILE("equip_rarity", EquipRarityConfig),
    MODEL_FILE("equip_limits", EquipLimitConfig),
    MODEL_FILE("equip_rarity_stats_multiplier", EquipRarityStatsMultiplier),
    MODEL_FILE("cards_location_weight", CardsLocationWeightConfig),
    MODEL_FILE("chest_rewards", ChestRewardsModel),
    MODEL_FILE("shop", ShopModel),
    MODEL_FILE("offers", OffersConfig),
    MODEL_FILE("iap_skus", IAPSkusModel),
    MODEL_FILE("advertising", ADConfig),
    MODEL_FILE("energy", EnergyModel),
    MODEL_FILE("mechanics", MechanicConfig),
    MODEL_FILE("collection", CollectionModel),
    MODEL_FILE("power_modificators", PowerModifiersModel),
    MODEL_FILE("mechanics_info", MechanicInfoConfig),
};

#undef MODEL_FILE

// Keys are compared with member names, not file names, and without regard to case: "shopmodel"
// fills ShopModel, while "shop" matches no row and is reported.
void ReadRootMember(SystemModel& root, const JsonIn& member) {
  // Levels is a plain number with no row in the table, so it is handled before the search.
  if (EqualsIgnoreCase(member.Key(), "Levels")) return ReadValue(member, root.Levels);
  for (const ModelFile& file : Files) {
    // The cast drops the bool, so a known key whose value is null counts as handled and is not
    // reported.
    if (EqualsIgnoreCase(member.Key(), file.Member)) return void(file.Read(root, member));
  }
  UnknownKeyWatch::Report(member);
}

}  // namespace

bool ModelFile::Load(SystemModel& root, std::string_view text, std::string_view fileName) const {
  // Parsing comes before any change to the root, so text that fails to parse leaves it untouched.
  // The tree is a named local because the reader made from it is used until Read returns.
  const Json tree = Json::Parse(text, fileName);
  return Read(root, JsonIn(tree, fileName));
}

std::span<const ModelFile> ModelFiles() { return Files; }

const ModelFile& ABTestFile() { return ABTests; }

void LoadMainFile(SystemModel& root, std::string_view text) {
  const Json tree = Json::Parse(text, "main");
  const JsonIn in(tree, "main");
  // Members are replaced one at a time: if one throws, those read before it keep their new values.
  for (const JsonIn& member : in.Members()) ReadRootMember(root, member);
}

}  // namespace bw::Core
