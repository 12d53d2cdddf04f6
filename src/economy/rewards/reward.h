// Everything that the game hands out. A reward knows how to add itself to the player's record and what it is called;
// granting, with its save and its window, is the reward controller's business.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "economy/rewards/reward_enums.h"
#include "engine/json/record.h"
#include "state/wallet/currency_data.h"

namespace bw::Core {
struct UserData;
}

namespace bw::Game {

struct EquipData;

struct IReward {
  static const KindTable<IReward>& Kinds();
  virtual ~IReward() = default;

  virtual RewardType Type() const = 0;
  virtual void Apply(Core::UserData& user, RewardSource source) = 0;
  virtual std::string GetVisualNameKey() const = 0;  // the term of its name
  virtual std::string GetViewKey() = 0;              // the name of its icon
  virtual std::string GetStataKey() const = 0;       // its name in analytics
  bool IsView() const { return true; }

  int Value = 0;
  Game::Rarity Rarity = Game::Rarity::None;
  std::string AdditionalRewardSource;  // what exactly granted it: a quest, an offer, a chest

  BW_RECORD(Value, Computed("IsView", IsView()), With<KnownMembers>("Rarity", Rarity), AdditionalRewardSource);
};

// The wallet currency that a type of reward pays in, if any.
std::optional<Core::CurrencyData::Types> CurrencyOf(RewardType type);

struct CurrencyReward : IReward {
  void Apply(Core::UserData& user, RewardSource source) override;
  std::string GetVisualNameKey() const override;
  std::string GetViewKey() override { return GetStataKey(); }
  std::string GetStataKey() const override;
};

template <RewardType Kind>
struct CurrencyRewardOf final : CurrencyReward {
  explicit CurrencyRewardOf(int count = 0) { Value = count; }
  RewardType Type() const override { return Kind; }
};

using GoldReward = CurrencyRewardOf<RewardType::gold>;
using RunesReward = CurrencyRewardOf<RewardType::runes>;
using ScrollsReward = CurrencyRewardOf<RewardType::scrolls>;
using GemReward = CurrencyRewardOf<RewardType::gems>;
using EnergyReward = CurrencyRewardOf<RewardType::energy>;
using SilverKeysReward = CurrencyRewardOf<RewardType::silverKeys>;
using GoldKeysReward = CurrencyRewardOf<RewardType::goldKeys>;

// One new item at every grant. An id that the catalogue lacks grants nothing.
struct EquipReward final : IReward {
  RewardType Type() const override { return RewardType::equip; }
  void Apply(Core::UserData& user, RewardSource source) override;
  std::string GetVisualNameKey() const override { return "EquipReward"; }
  std::string GetViewKey() override;
  std::string GetStataKey() const override { return "Equip"; }

  std::string Id;
  int Level = 0;
  int LimitLevel = 0;
  bool Active = false;   // holds only for a first grant of an item not built before
  Ptr<EquipData> Equip;  // the item as it is granted, for showing; never the one that the player owns

  BW_RECORD(Inherit<IReward>(this), Id, Level, LimitLevel, Active, Equip);

 private:
  void CreateData();

  std::string _viewKey;
};

// Opens a chest, and grants what is inside.
struct ChestReward final : IReward {
  RewardType Type() const override { return RewardType::chest; }
  void Apply(Core::UserData& user, RewardSource source) override;
  std::string GetVisualNameKey() const override { return "ChestReward"; }
  std::string GetViewKey() override { return "ChestReward"; }
  std::string GetStataKey() const override { return "Chest"; }

  std::string ChestId;

  BW_RECORD(Inherit<IReward>(this), ChestId);
};

using RewardList = std::vector<Ptr<IReward>>;

// Reads a list of rewards, each by its "Type", and skips those of a type that this version does not know.
struct RewardItemConvertor {
  static void Read(const JsonIn& in, RewardList& rewards);
};

// A copy shares the reward objects.
struct RewardModel {
  RewardModel() = default;
  explicit RewardModel(Ptr<IReward> reward) : rewards{std::move(reward)} {}
  explicit RewardModel(RewardList list) : rewards(std::move(list)) {}

  // The first of that type or class, if any.
  Ptr<IReward> GetRewardByType(RewardType type) const;
  template <class T>
  Ptr<T> GetReward() const {
    for (const auto& reward : rewards) {
      if (auto found = reward.As<T>()) return found;
    }
    return nullptr;
  }

  void SetAdditionalRewardSource(const std::string& origin) const;
  // Logs a reward that fails and goes on with the rest.
  void Apply(Core::UserData& user, RewardSource source) const;

  std::string id;
  RewardList rewards;

  BW_RECORD(id, With<RewardItemConvertor>("rewards", rewards));
};

namespace RarityExtensions {
std::string Localize(Rarity rarity);  // throws for None
}

}  // namespace bw::Game
