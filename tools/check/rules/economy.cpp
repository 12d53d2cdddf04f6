// Whatever promises a reward must be able to pay it: chests, upgrades, tasks, the collection and offers.
#include <algorithm>
#include <array>
#include <limits>

#include "check/content.h"
#include "economy/bank/bank_records.h"
#include "economy/energy/energy_records.h"
#include "economy/offers/offer_models.h"
#include "economy/offers/offer_records.h"
#include "economy/rewards/reward_controller.h"
#include "economy/shop/shop_records.h"
#include "engine/core/strings.h"
#include "engine/json/kind_table.h"
#include "engine/json/serialize.h"
#include "home_ui/mechanics/mechanic_info_window.h"
#include "home_ui/offers/offer_visuals.h"
#include "progression/collection/collection_records.h"
#include "progression/equipment/equip_config.h"
#include "progression/mechanics/mechanic_records.h"
#include "progression/star_quests/quest_records.h"
#include "progression/tasks/achievements_controller.h"
#include "progression/tasks/daily_quests_controller.h"
#include "progression/upgrades/upgrade_records.h"
#include "services/purchases/iap_skus_model.h"
#include "shell/time/time_utility.h"
#include "state/config/location_models.h"

namespace bw::check {
namespace {

using namespace Game;

// The fewest chests that CheckLevelRewards accepts for a location; more are allowed.
constexpr int ChestSlotsOfALocation = 3;

void ExpectChest(Content& content, const std::string& where, const std::string& id) {
  content.Expect(content.Config.ChestRewardsModel->Find(id), where, Format("there is no chest \"{0}\"", id));
}

// Every reward list in this file comes through here, so a new kind of reward with needs of its own
// gets its branch here. Kinds without a branch are held to a positive Value.
void ExpectRewards(Content& content, const std::string& where, const RewardList& rewards) {
  content.Expect(!rewards.empty(), where, "it grants nothing");
  for (const auto& reward : rewards) {
    if (const auto item = reward.As<EquipReward>()) {
      content.ExpectId(where, item->Id, content.Config.EquipsConfig->Configs, "item");
      // The id alone does not settle what is granted: the reward carries the rarity, and None is
      // refused even when the item exists.
      content.Expect(item->Rarity != Rarity::None, where, "an item needs a rarity");
    } else if (const auto chest = reward.As<ChestReward>()) {
      ExpectChest(content, where, chest->ChestId);
    } else {
      // Value is looked at just for the kinds that are neither item nor chest, so an item or a
      // chest with a Value of 0 passes.
      content.Expect(reward->Value > 0, where, "an amount must be positive");
    }
  }
}

// The draw itself needs some weight (the member's declaration); an entry of none would never be drawn.
void ExpectWeights(Content& content, const std::string& where, const auto& entries) {
  // One answer for the whole list: weights of 5, 0 and 3 give one problem, and so would 5, 0 and
  // 0. An empty list passes here.
  const bool positive = std::ranges::all_of(entries, [](const auto& entry) { return entry.Weight > 0; });
  content.Expect(positive, where, "each entry needs a positive weight");
}

void CheckRewardLooks(Content& content) {
  // Makes a blank reward of each registered kind and asks it for its keys, so a newly registered
  // kind is checked without an edit here.
  for (const auto& kind : IReward::Kinds().All()) {
    const auto reward = kind.Create();
    content.ExpectTerm("rewards", reward->GetVisualNameKey());
    if (reward->Type() != RewardType::equip) content.ExpectSprite("rewards", reward->GetViewKey(), "core");
    // Kinds that stand for no currency have no tooltip term to look for.
    if (const auto currency = CurrencyOf(reward->Type())) {
      content.ExpectTerm("rewards", "rewardTooltip_" + EnumName(*currency));
    }
  }
  for (const char* rarity : {"common", "uncommon", "rare", "epic", "legendary"}) {
    content.ExpectTerm("rewards", Format("lootType_{0}", rarity));
  }
  // The lookups stand inside the callback, so they run only once the file has been parsed; a file
  // that is missing or malformed becomes a problem through Read instead.
  content.Read("RewardsVisual", [&](const std::string& text) {
    const auto visuals = FromJson<RewardVisualConfig>(text, "RewardsVisual");
    content.ExpectTemplate("RewardsVisual", visuals.DefaulVisual);
    for (const auto& [type, name] : visuals.UniqueVisuals) content.ExpectTemplate("RewardsVisual", name);
    for (const auto& [type, name] : visuals.Dictionary) content.ExpectSprite("RewardsVisual", name, "core");
  });
}

void CheckChests(Content& content) {
  const auto& chests = content.Config.ChestRewardsModel->Chests;
  // Chests are looked up by id, from rewards and from the shop, so two with one id would leave it
  // unclear which is meant.
  content.ExpectUnique("chest_rewards: Id", chests, &ChestRewardModel::Id);
  for (const ChestRewardModel& chest : chests) {
    ExpectWeights(content, "chest_rewards: " + chest.Id, chest.Items);
    for (const auto& item : chest.Items) ExpectRewards(content, "chest_rewards: " + chest.Id, item.Reward.rewards);
  }

  // Taken after the chests themselves have been checked: should ShopModel be null, the rule ends
  // here with the findings above already made.
  const ShopModel& shop = *content.Config.ShopModel;
  ExpectChest(content, "shop: FirstChest", shop.FirstChest);
  for (ShopChestType type : {ShopChestType::Common, ShopChestType::Rare, ShopChestType::Epic}) {
    const std::string where = Format("shop: {0}Chest", type);
    ExpectWeights(content, where, shop.Chest(type).Chests);
    // The guaranteed chest is named apart from the weighted entries, and need not be among them,
    // so it gets its own lookup.
    ExpectChest(content, where, shop.Chest(type).GuaranteeChest);
    for (const UserChestData& entry : shop.Chest(type).Chests) ExpectChest(content, where, entry.ChestId);
  }
}

void CheckEnergy(Content& content) {
  const EnergyModel& energy = *content.Config.EnergyModel;
  content.Expect(energy.EnergyRegenPeriodInSeconds > 0, "energy: EnergyRegenPeriodInSeconds", "it must be positive");
  // Equality is enough: a price of 5 passes with a maximum of 5, and fails with one of 4.
  content.Expect(energy.StartGameEnergyPrice <= energy.EnergyMaximum, "energy", "a full bar must pay for a run");
}

void CheckLevelRewards(Content& content) {
  const Core::LocationRewardsModel& model = *content.Config.LocationsRewardsModel;
  // Goes by the board's locations rather than by the rewards, so that a location with no reward at
  // all is noticed. The loop after it goes by the rewards, and so also covers those of a location
  // that the board lacks.
  for (const Core::ConfLocation& location : content.Board.Locations) {
    const std::string where = Format("location_rewards: location {0}", location.Index);
    const auto chests = model.GetModelsByLocationIndex(location.Index);
    content.Expect(std::ssize(chests) >= ChestSlotsOfALocation, where, "it needs three chests at least");
    // The index must be unique within its location only; two locations may both have a chest 0.
    content.ExpectUnique(where, chests, [](const auto& chest) { return chest->RewardIndex; });
  }
  for (const auto& chest : model.LocationsRewards) {
    const std::string where = Format("location_rewards: location {0}", chest->LocationIndex);
    // Catches a percentage written as such: 0.5 and 1 pass, 50 does not.
    content.Expect(chest->ProgressPercent <= 1, where, "ProgressPercent is a share from 0 to 1");
    ExpectRewards(content, where, chest->Reward->rewards);
  }
}

void CheckUpgrades(Content& content) {
  const UpgradesModel& model = *content.Config.UpgradesModel;
  // With 4 Upgrades there must be 5 Ranks.
  content.Expect(model.Ranks.size() == model.Upgrades.size() + 1, "upgrades: Ranks", "it needs one more than Upgrades");
  for (const UpgradeModel& rank : model.Upgrades) {
    // Multiplied rather than divided, so that no remainder is lost: with 30 levels to a rank 10 *
    // 3 fits exactly, while 31 / 3 would also give 10. The message has the 10 written out, so it
    // must change along with UpgradeLevelsPerRank.
    content.Expect(rank.Amount * 3 == UpgradeLevelsPerRank, Format("upgrades: rank {0}", rank.Level),
                   "Amount must be 10");
  }
  for (const UpgradeCheckpointModel& checkpoint : model.Checkpoints) {
    const std::string where = Format("upgrades: checkpoint {0}", checkpoint.Level);
    for (VRRType size : TiersUpTo(VRRType::Big)) {
      // The answer guards the `at` below, which would throw for a missing size and end the rule
      // before the other checkpoints were seen.
      if (content.ExpectId(where, size, checkpoint.Rewards, "size"))
        ExpectRewards(content, where, checkpoint.Rewards.at(size).Reward.rewards);
    }
  }
}

// `canCount` comes from the controller that runs the list, because the two lists can count
// different types of task. A type that passes for achievements may fail for daily quests.
void ExpectTasks(Content& content, const std::string& file, const GameTasksModel& list, bool (*canCount)(TaskType)) {
  for (const auto& task : list.Tasks) {
    const std::string where = file + ": " + task->Id;
    content.Expect(canCount(task->Type), where, Format("this list cannot count {0}", task->Type));
    content.Expect(task->Count > 0, where, "its Count must be positive");
    content.ExpectTerm(where, task->Name);
    ExpectRewards(content, where, task->Reward.rewards);
  }
}

void CheckTasks(Content& content) {
  const DailyQuestsModel& daily = *content.Config.DailyQuestsModel;
  ExpectTasks(content, "daily_quests", daily, DailyQuestsController::CanCount);
  ExpectTasks(content, "achievements", *content.Config.AchievementsModel, AchievementsController::CanCount);
  // Only the first quest of a type would be fed.
  content.ExpectUnique("daily_quests: Type", daily.Tasks, [](const auto& task) { return task->Type; });
  // Seconds run from 0 to one less than a day's: 86399 passes and 86400 does not.
  content.Expect(daily.RefreshTimeInSeconds >= 0 && daily.RefreshTimeInSeconds < Core::TimeUtility::SecondsInDay,
                 "daily_quests: RefreshTimeInSeconds", "it is no second of a day");
}

void CheckStarQuests(Content& content) {
  const QuestSettingsModel& model = *content.Config.QuestSettingsModel;
  for (const QuestModel& quest : model.QuestModels) {
    // Parameters is keyed by the name of the quest's type, not by its enum value, hence EnumName.
    content.ExpectId("quests: Parameters", EnumName(quest.Type), quest.Parameters, "parameter");
    content.ExpectTerm("quests: DescriptionKey", quest.DescriptionKey);
  }

  // The most stars a player can gather, one for each quest on each location: 5 locations with 3
  // quests give 15, so a task at 16 could never be reached.
  const auto allStars = std::ssize(model.LocationIndexes) * std::ssize(model.QuestModels);
  content.ExpectUnique("quests: Tasks", model.Tasks, [](const auto& task) { return task->Id; });
  for (int before = 0; const auto& task : model.Tasks) {
    const std::string where = "quests: " + task->Id;
    // `exchange` hands back the previous task's Stars and stores this one's for the next turn.
    // Stars of 3, 6, 6 fail at the third, as 6 is not above 6. Since `before` starts at 0, the
    // first task must ask for at least one star.
    content.Expect(task->Stars > std::exchange(before, task->Stars), where, "tasks must ascend by Stars");
    content.Expect(task->Stars <= allStars, where, "there are not that many stars");
    ExpectRewards(content, where, task->Reward.rewards);
  }
}

void CheckCollection(Content& content) {
  const auto& rewards = content.Config.CollectionModel->UnlockRewards;
  // Walks the enum and not the map, so that a rarity without a reward is noticed. As in
  // CheckUpgrades, the lookup must succeed before `at` is called.
  for (CardRarity rarity : EnumValues<CardRarity>()) {
    if (content.ExpectId("collection", rarity, rewards, "reward for")) {
      ExpectRewards(content, "collection", rewards.at(rarity).rewards);
    }
  }
}

void CheckMechanics(Content& content) {
  const auto& features = content.Config.MechanicConfig->Configs;
  // The set of types is kept for the tabs below, each of which must belong to a feature that is
  // configured here.
  const auto types = content.ExpectUnique("mechanics: Type", features, &MechanicUnlockModel::Type);
  for (const MechanicUnlockModel& feature : features) {
    content.ExpectTerm(Format("mechanics: {0}", feature.Type), feature.LocaleKey);
    content.ExpectTerm(Format("mechanics: {0}", feature.Type), feature.DescriptionKey);
    if (!feature.Icon.empty()) content.ExpectSprite(Format("mechanics: {0}", feature.Type), feature.Icon);
  }
  for (const UI::MetaTabInfo& tab : content.Config.MetaTabsConfig->MetaTabInfos) {
    content.ExpectId("meta_tabs", tab.MechanicType, types, "feature");
  }
  // The types whose info button needs a page. This asks only whether the page exists; the loop
  // after it checks what every page holds, including pages of other types.
  for (const MechanicType type :
       {MechanicType::Collection, MechanicType::LevelCap, MechanicType::DailyQuest, MechanicType::Chests}) {
    content.Expect(content.Config.MechanicInfoConfig->GetMechanicInfo(type) != nullptr, "mechanics_info",
                   Format("there is no page for the info button of {0}", type));
  }
  for (const auto& page : content.Config.MechanicInfoConfig->Configs) {
    const std::string where = Format("mechanics_info: {0}", page->MechanicType);
    content.ExpectTerm(where, page->TitleKey);
    content.ExpectSprite(where, page->IconKey);
    content.Expect(std::ssize(page->Steps) < UI::MechanicInfoWindowController::MostSteps, where,
                   "it has too many steps");
    for (const MechanicInfoStepModel& step : page->Steps) {
      content.ExpectTerm(where, step.TextKey);
      content.ExpectSprite(where, step.IconKey);
    }
  }
}

// An island's offer names its island by `Level`. Its trigger is given the count of islands relit, as the amount and as
// the level, with the best tiles of the island that comes next: none just after a relighting, any number before it.
void ExpectIslandTrigger(Content& content, const std::string& where, const OfferConfig& offer) {
  const int islands = static_cast<int>(content.Board.Locations.size());
  // Without a real island the trigger cannot be tried out, so a wrong Level gives this one problem
  // and no more.
  if (!content.Expect(offer.Level >= 1 && offer.Level <= islands, where, Format("there is no island {0}", offer.Level)))
    return;
  const OfferTriggerModel trigger(offer.Trigger);
  // Calls the trigger with the count of relit islands in both places, as the game does, so the
  // test rests on the trigger's own logic and not on a second reading of its fields.
  const auto comesWith = [&](int relit, int tiles) {
    return trigger.IsTriggered(TriggerType::LevelComplete, relit, relit, tiles);
  };
  // For Level 3 the offer must come with 3 islands relit and no tiles on the next, and must stay
  // away with 2 relit, however many tiles are open. The first half finds a trigger that comes too
  // late, the second one that comes too early.
  content.Expect(comesWith(offer.Level, 0) && !comesWith(offer.Level - 1, std::numeric_limits<int>::max()), where,
                 Format("it names island {0}, and must come when that island is relit", offer.Level));
}

// A trigger on relighting is given the count of islands relit both as the amount and as the level: where it sets both,
// they must agree, or the lower of them is never read.
void ExpectOneCount(Content& content, const std::string& where, const OfferTriggerConfig& trigger) {
  // Zero stands for a field that is not set. An Amount of 3 passes with a RequireCompletedLevel of
  // 0 or 3, and fails with one of 5. Triggers of other types may set both as they like.
  const bool setsBoth = trigger.Amount > 0 && trigger.RequireCompletedLevel > 0;
  content.Expect(
      trigger.Type != TriggerType::LevelComplete || !setsBoth || trigger.Amount == trigger.RequireCompletedLevel, where,
      "its Amount and its RequireCompletedLevel both count the islands relit, and differ");
}

// Whether its texts take its `Level`, as those of an island's offer do.
bool NamesAnIsland(const Content& content, const OfferConfig& offer) {
  return std::ranges::any_of(std::array{offer.Title, offer.Description}, [&](const std::string& term) {
    // Only the first language's text is read. A term that is not in the table counts as naming no
    // island, and is reported by ExpectTerm in CheckOffers.
    const auto row = content.English.Dictionary.find(term);
    return row != content.English.Dictionary.end() && Contains(row->second.Languages.at(0).value_or(""), "{0}");
  });
}

// A level offer that is declined waits in the shop's Offers tab, so it must not come before the tab is there.
void ExpectOffersTab(Content& content, const std::string& where, const OfferConfig& offer) {
  const auto& features = content.Config.MechanicConfig->Configs;
  const auto tab = std::ranges::find(features, MechanicType::Offers, &MechanicUnlockModel::Type);
  // With no Offers feature there is no moment to compare with.
  if (tab == features.end()) return;
  for (const Core::ConfLocation& island : content.Board.Locations) {
    // Tries each tile count from 0 up to one below CellsCount, in order, so the place reported is
    // the earliest. If the offer can fire from tile 4 of the first island and the tab is reached
    // at tile 6, it is reported at tile 4.
    for (int tiles = 0; tiles < island.CellsCount; ++tiles) {
      if (OfferTriggerModel(offer.Trigger).CanFireAt(island.Index, tiles) && !tab->IsReached(island.Index, tiles)) {
        // The condition has already been found broken, so `false` simply records the problem.
        // Index counts from 0 and the message from 1.
        content.Expect(
            false, where,
            Format("it comes on island {0} at tile {1}, before the shop has its Offers tab", island.Index + 1, tiles));
        // One problem for each offer is enough; without this, each later tile before the tab would
        // add a line.
        return;
      }
    }
  }
}

void CheckOffers(Content& content) {
  const OffersConfig& config = *content.Config.OffersConfig;
  const auto products = content.ExpectUnique("iap_skus", content.Config.IAPSkusModel->Products, &Core::ProductInfo::Id);
  // Holds the ids of config.Offers alone, so a resource chain further down cannot name the
  // AdsFreeOffer.
  const auto ids = content.ExpectUnique("offers: Id", config.Offers, &OfferConfig::Id);
  content.ExpectUnique("offers: StoreProductId", config.Offers, &OfferConfig::StoreProductId);

  // What all offers share. It is generic so that it takes the listed offers and the AdsFreeOffer
  // alike.
  const auto expectOffer = [&](const std::string& where, const auto& offer) {
    content.ExpectId(where, offer.StoreProductId, products, "product");
    content.ExpectTerm(where, offer.Title);
    content.ExpectTerm(where, offer.Description);
    ExpectRewards(content, where, offer.Rewards);
  };
  const auto expectIcon = [&](const std::string& where, const std::string& name) {
    // The lookup answers with the sprite's own spelling. An answer that differs from the
    // configured name by more than letter case means that the name is not known, and the sprite is
    // then sought under the spelling that the lookup gave.
    const std::string icon(UI::OfferVisualConfig::GetSpriteByName(name));
    content.Expect(EqualsIgnoreCase(icon, name), where, Format("there is no offer icon \"{0}\"", name));
    content.ExpectSprite(where, icon, "gui");
  };
  for (const OfferConfig& offer : config.Offers) {
    const std::string where = "offers: " + offer.Id;
    expectOffer(where, offer);
    expectIcon(where, offer.MainScreenIconName);
    // Only a TriggerOffer must have a duration; the other types pass with 0.
    content.Expect(offer.Type != OfferType::TriggerOffer || offer.DurationMS > 0, where, "it needs a DurationMS");
    ExpectOneCount(content, where, offer.Trigger);
    // The checks below concern level offers alone. Whatever must hold for every offer belongs
    // above this line.
    if (offer.Type != OfferType::LevelOffer) continue;
    // An offer whose texts take no number may come at any point, so only one that names its island
    // is tied to that island's relighting.
    if (NamesAnIsland(content, offer)) ExpectIslandTrigger(content, where, offer);
    ExpectOffersTab(content, where, offer);
  }
  // Expect both reports a missing offer and keeps the block from reading a null one.
  if (const auto& adsFree = config.AdsFreeOffer;
      content.Expect(adsFree != nullptr, "offers", "it needs an AdsFreeOffer")) {
    const std::string where = "offers: AdsFreeOffer";
    expectOffer(where, *adsFree);
    content.ExpectTerm(where, adsFree->SubDescription);
    ExpectOneCount(content, where, adsFree->Trigger);
    expectIcon(where, adsFree->InActiveMainScreenIcon);
    expectIcon(where, adsFree->ActiveMainScreenIcon);
    // The AdsFreeOffer stands outside config.Offers, so the uniqueness check on StoreProductId
    // above does not see it.
    content.Expect(std::ranges::count(config.Offers, adsFree->StoreProductId, &OfferConfig::StoreProductId) == 0, where,
                   "another offer has its product");
  }
  for (const auto& [currency, chain] : config.ResourceConfigs) {
    for (const std::string& id : chain.OfferIds) content.ExpectId("offers: ResourceConfigs", id, ids, "offer");
  }
  // Gem packs draw on the same list of products as the offers, so they are checked here, where the
  // ids are at hand, and not with the shop's chests.
  for (const GemOfferData& pack : content.Config.ShopModel->GemShop.Offers) {
    content.ExpectId("shop: GemShop", pack.ProductId, products, "product");
  }
}

void CheckBank(Content& content) {
  const BankModel& bank = *content.Config.BankModel;
  for (const auto& item : bank.Items) content.ExpectTerm("bank: Items", item->NameKey);
  for (const auto& item : bank.FirstItems) content.ExpectTerm("bank: FirstItems", item->NameKey);
}

// A check runs only if it has a row here. The rows also bound the damage of a broken file, since a
// null record ends only the rule that uses it: without a ShopModel "chests" and "offers" stop
// partway, while "energy" and the rest still run to their end.
const Rows<Rule> EconomyRules{
    {"reward looks", CheckRewardLooks},
    {"chests", CheckChests},
    {"energy", CheckEnergy},
    {"level rewards", CheckLevelRewards},
    {"upgrades", CheckUpgrades},
    {"tasks", CheckTasks},
    {"star quests", CheckStarQuests},
    {"collection", CheckCollection},
    {"mechanics", CheckMechanics},
    {"offers", CheckOffers},
    {"bank", CheckBank},
};

}  // namespace
}  // namespace bw::check
