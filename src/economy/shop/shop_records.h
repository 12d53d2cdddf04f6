// What the shop sells, what its chests hold, and what the save remembers of both.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "economy/rewards/reward.h"
#include "engine/core/ordered_map.h"
#include "engine/events/event.h"
#include "engine/json/drawn.h"

namespace bw::Game {

BW_ENUM(ShopChestType, Common, Epic, Rare, Rune);

BW_ENUM(ShopWindowTab, Offers, Chests, Currency);

struct UserChestData {
  std::string ChestId;
  int Weight = 0;

  int WeightValue() const { return Weight; }

  BW_RECORD(ChestId, Weight);
};

struct ShopChestModel {
  int GuaranteeNumber = 0;  // every n-th draw is the guarantee chest; 0 means never, -1 always
  std::vector<UserChestData> Chests;
  std::string GuaranteeChest;
  int GemX1Price = 0;
  int GemX10Price = 0;

  BW_RECORD(GuaranteeNumber, With<DrawnFrom<SomeWeight>>("Chests", Chests), GuaranteeChest, GemX1Price, GemX10Price);
};

struct GemOfferData {
  std::string ProductId;
  int Reward = 0;

  BW_RECORD(ProductId, Reward);
};

struct GemShopData {
  int FreeOfferReward = 0;
  std::vector<GemOfferData> Offers;

  BW_RECORD(FreeOfferReward, Offers);
};

struct GoldOfferData {
  int Price = 0;  // in gems
  int Reward = 0;

  BW_RECORD(Price, Reward);
};

struct GoldShopData {
  int FreeOfferReward = 0;
  std::vector<GoldOfferData> Offers;

  BW_RECORD(FreeOfferReward, Offers);
};

struct ShopModel {
  std::int64_t RefreshTimeInSeconds = 0;
  ShopChestModel CommonChest;
  ShopChestModel EpicChest;
  ShopChestModel RareChest;
  GemShopData GemShop;
  GoldShopData GoldShop;
  std::string CommonChestGuarantee;
  std::string EpicChestGuarantee;
  std::string FirstChest;  // what every draw yields while the tutorial below runs
  std::string FirstChestTutorial;

  // Throws for a kind that the shop does not sell.
  const ShopChestModel& Chest(ShopChestType type) const;

  BW_RECORD(RefreshTimeInSeconds, CommonChest, EpicChest, RareChest, GemShop, GoldShop, CommonChestGuarantee,
            EpicChestGuarantee, FirstChest, FirstChestTutorial);
};

struct ChestRewardItemModel {
  RewardModel Reward;
  int Weight = 0;

  int WeightValue() const { return Weight; }

  BW_RECORD(Reward, Weight);
};

struct ChestRewardModel {
  std::string Id;
  std::vector<ChestRewardItemModel> Items;

  BW_RECORD(Id, With<DrawnFrom<SomeWeight>>("Items", Items));
};

struct ChestRewardsModel {
  std::vector<ChestRewardModel> Chests;

  const ChestRewardModel* Find(const std::string& chestId) const;

  BW_RECORD(Chests);
};

struct UserShopData {
  std::int64_t CommonChestFreeClaimedTime = -1;  // in server local seconds; -1 is never
  std::int64_t CommonChestAdClaimedTime = -1;
  std::uint8_t CommonChestAdClaimedThisDay = 0;
  std::int64_t EpicChestAdClaimedTime = -1;
  ShopWindowTab LastShopTab = ShopWindowTab::Currency;

  BW_RECORD(With<OrNone>("CommonChestFreeClaimedTime", CommonChestFreeClaimedTime),
            With<OrNone>("CommonChestAdClaimedTime", CommonChestAdClaimedTime), CommonChestAdClaimedThisDay,
            With<OrNone>("EpicChestAdClaimedTime", EpicChestAdClaimedTime), LastShopTab);
};

struct ChestRewardData {
  Event<const std::string&, RewardSource> ChestClaimed;  // a chest reward asks to be opened
  Event<const RewardModel&> ChestRewards;                // ...and this came out of it
  OrderedMap<ShopChestType, int> ClaimedChestAmount;     // the guarantee counters, which only grow

  void ClaimChest(const std::string& chestId, RewardSource source) { ChestClaimed(chestId, source); }

  BW_RECORD(ClaimedChestAmount);
};

}  // namespace bw::Game
