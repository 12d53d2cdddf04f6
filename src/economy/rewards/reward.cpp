/*
 * Builds rewards from JSON by their type and adds them to the player's record. Currency rewards
 * share one implementation that looks up its wallet and names in a table, while equipment and
 * chests have their own. RewardModel runs a whole list, first stamping each reward with its origin
 * if the caller asks, then applying them one by one.
 */
#include "economy/rewards/reward.h"

#include <algorithm>
#include <stdexcept>

#include "economy/shop/shop_records.h"
#include "engine/core/log.h"
#include "engine/json/deep_copy.h"
#include "engine/json/kind_table.h"
#include "engine/json/serialize.h"
#include "progression/equipment/equip_controller.h"
#include "state/locale/localization.h"
#include "state/player/user_data.h"

namespace bw::Game {
namespace {

using Currency = Core::CurrencyData::Types;

struct CurrencyKind {
  RewardType Type;
  Currency Wallet;
  const char* Key;
  const char* NameTerm;
};

// Each currency reward type needs a row here, since the CurrencyReward methods use the result of
// FindKind without a null check. A new type also needs an entry in IReward::Kinds to be read from
// JSON.
constexpr CurrencyKind CurrencyKinds[] = {
    {RewardType::gold, Currency::Hard, "Gold", "Gold_text"},
    {RewardType::runes, Currency::Runes, "Runes", "Runes_text"},
    {RewardType::scrolls, Currency::Scrolls, "Scrolls", "Scrolls_text"},
    {RewardType::gems, Currency::Gems, "Gems", "Gems_text"},
    {RewardType::energy, Currency::Energy, "Energy", "Energy_text"},
    {RewardType::silverKeys, Currency::SilverKeys, "SilverKeys", "SilverKeys_Text"},
    {RewardType::goldKeys, Currency::GoldKeys, "GoldKeys", "GoldKeys_text"},
};

const CurrencyKind* FindKind(RewardType type) {
  const auto* kind = std::ranges::find(CurrencyKinds, type, &CurrencyKind::Type);
  return kind == std::end(CurrencyKinds) ? nullptr : kind;
}

}  // namespace

const KindTable<IReward>& IReward::Kinds() {
  static const auto kinds = KindTable<IReward>("Type")
                                .Add<GoldReward>(RewardType::gold)
                                .Add<RunesReward>(RewardType::runes)
                                .Add<EquipReward>(RewardType::equip)
                                .Add<ScrollsReward>(RewardType::scrolls)
                                .Add<ChestReward>(RewardType::chest)
                                .Add<GemReward>(RewardType::gems)
                                .Add<EnergyReward>(RewardType::energy)
                                .Add<SilverKeysReward>(RewardType::silverKeys)
                                .Add<GoldKeysReward>(RewardType::goldKeys)
                                .UnknownIsNull();
  return kinds;
}

std::optional<Currency> CurrencyOf(RewardType type) {
  const CurrencyKind* kind = FindKind(type);
  return kind ? std::optional(kind->Wallet) : std::nullopt;
}

void CurrencyReward::Apply(Core::UserData& user, RewardSource source) {
  // Energy is added without its origin; the other currencies pass it on as the target of the
  // wallet change.
  const std::string target = Type() == RewardType::energy ? "" : AdditionalRewardSource;
  user.UserCurrencyData->Add({FindKind(Type())->Wallet, Value}, target, source, "");
}

std::string CurrencyReward::GetVisualNameKey() const { return FindKind(Type())->NameTerm; }

std::string CurrencyReward::GetStataKey() const { return FindKind(Type())->Key; }

void EquipReward::Apply(Core::UserData& user, RewardSource source) {
  // Rebuilt at every grant, so granting the same reward twice gives two separate items.
  CreateData();
  if (!Equip) return;

  // The player receives a copy, so later changes to the owned item do not reach the one kept for
  // showing. Copying back afterwards lets the shown item match what AddNewItem left.
  const auto owned = Make<EquipData>(*Equip);
  user.GameData->EquipsData->AddNewItem(owned, source, AdditionalRewardSource);
  *Equip = *owned;
}

std::string EquipReward::GetViewKey() {
  if (!Equip || _viewKey.empty()) CreateData();  // an item read from a save is not linked to the catalogue yet
  return _viewKey;
}

// An item that was built before is built again, but never comes equipped.
void EquipReward::CreateData() {
  EquipData item{.Id = Id, .Level = Level, .LimitLevel = LimitLevel, .Rarity = Rarity, .Active = Active};
  // An existing item takes precedence over the reward's own fields: if Equip has level 3 and the
  // reward says 1, the new item has level 3.
  if (Equip) item = {.Id = Equip->Id, .Level = Equip->Level, .LimitLevel = Equip->LimitLevel, .Rarity = Equip->Rarity};
  item.New = true;
  item.EquipModel = EquipController::GetModel(item.Id);

  // Without a catalogue model the item becomes null and the icon name empty, which is how Apply
  // knows to grant nothing.
  Equip = item.EquipModel ? Make<EquipData>(item) : nullptr;
  _viewKey = Equip ? item.EquipModel->Icon : "";
}

void ChestReward::Apply(Core::UserData& user, RewardSource source) {
  // The reward carries just the chest's id; its contents are settled by ChestRewardData.
  user.GameData->ChestRewardData->ClaimChest(ChestId, source);
}

void RewardItemConvertor::Read(const JsonIn& in, RewardList& rewards) {
  rewards = ReadAs<RewardList>(in);
  // The methods of RewardModel call through each pointer unchecked, so nulls must be gone before
  // the list is used.
  std::erase(rewards, nullptr);
}

Ptr<IReward> RewardModel::GetRewardByType(RewardType type) const {
  const auto reward = std::ranges::find(rewards, type, [](const auto& each) { return each->Type(); });
  return reward == rewards.end() ? nullptr : *reward;
}

// Can be const because it changes the rewards and not the list; every copy of the model that
// shares them sees the new origin.
void RewardModel::SetAdditionalRewardSource(const std::string& origin) const {
  for (const auto& reward : rewards) reward->AdditionalRewardSource = origin;
}

void RewardModel::Apply(Core::UserData& user, RewardSource source) const {
  for (const auto& reward : rewards) Guarded([&] { reward->Apply(user, source); });
}

std::string RarityExtensions::Localize(Rarity rarity) {
  switch (rarity) {
    case Rarity::Common: return Core::Localize("lootType_common");
    case Rarity::Uncommon: return Core::Localize("lootType_uncommon");
    case Rarity::Rare: return Core::Localize("lootType_rare");
    case Rarity::Epic: return Core::Localize("lootType_epic");
    case Rarity::Legend:
    // Myth has no text of its own and shares the legendary one.
    case Rarity::Myth: return Core::Localize("lootType_legendary");
    default: throw std::out_of_range("Rarity");
  }
}

}  // namespace bw::Game
