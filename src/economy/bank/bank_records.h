// The bank's configuration: a daily stall of items priced in gold, and catalogues of loot boxes and store goods.
#pragma once

#include <string>
#include <vector>

#include "economy/rewards/reward.h"
#include "engine/json/drawn.h"
#include "state/config/inventory_items.h"

namespace bw::Game {

struct IPurchasable {
  virtual ~IPurchasable() = default;
  virtual int GetPrice() const = 0;
};

struct BankItemModel : IPurchasable {
  std::string NameKey;
  std::vector<Ptr<Core::IInventoryItem>> Items;
  int Price = 0;
  int MaxLots = 0;  // how often it may appear in one day's selection

  int GetPrice() const override { return Price; }

  BW_RECORD(NameKey, Items, Price, MaxLots);
};

struct BankGoods {
  std::string Id;
  std::string PackId;
  Game::RewardModel RewardModel;
  double Price = 0;
  std::string Currency;
  int StatisticPrice = 0;
  std::string Receipt;
  bool BestPrice = false;
  bool PlayerChoice = false;
  std::string SpriteName;
  std::string Title;
  int ColorCode = 0;

  bool IsAvailable() const { return Price != 0; }

  BW_RECORD(Id, PackId, RewardModel, Price, Currency, StatisticPrice, Receipt, BestPrice, PlayerChoice, SpriteName,
            Title, ColorCode);
};

struct LootBoxModel {
  int Id = 0;
  std::string NameKey;
  std::string DescriptionKey;
  Ptr<Core::KeyItem> KeyItem;
  Game::Rarity Rarity = Game::Rarity::None;
  OrderedMap<Game::Rarity, float> RarityDropRate;
  OrderedMap<Game::Rarity, int> RarityGuaranteedDrop;

  BW_RECORD(Id, NameKey, DescriptionKey, KeyItem, Rarity, RarityDropRate, RarityGuaranteedDrop);
};

// A day's selection draws three lots of recipes, then any lots up to five, then a key; the recipes may have been drawn
// from items that hold keys too, and the two picks before the key may both have been keys. Items alike in name, price
// and lots share their lots.
struct FillsADaysSelection {
  static std::string Lacks(const std::vector<Ptr<BankItemModel>>& items);
};

struct BankModel {
  std::vector<LootBoxModel> LootBoxes;
  std::vector<Ptr<BankItemModel>> Items;
  std::vector<Ptr<BankItemModel>> FirstItems;  // the selection of the very first day
  std::vector<BankGoods> Goods;

  const BankGoods* GetGoodsByPackId(const std::string& packId) const { return FindGoods(&BankGoods::PackId, packId); }
  const BankGoods* GetGoodsById(const std::string& id) const { return FindGoods(&BankGoods::Id, id); }

  BW_RECORD(LootBoxes, With<DrawnFrom<FillsADaysSelection>>("Items", Items), FirstItems, Goods);

 private:
  const BankGoods* FindGoods(std::string BankGoods::* key, const std::string& value) const {
    const auto goods = std::ranges::find(Goods, value, key);
    return goods == Goods.end() ? nullptr : &*goods;
  }
};

}  // namespace bw::Game
