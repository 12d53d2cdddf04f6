// Keys and recipes, as the bank lists them.
#pragma once

#include <string>
#include <vector>

#include "economy/rewards/reward_enums.h"
#include "engine/json/record.h"

namespace bw::Core {

BW_ENUM(InventoryItemType, None, Recipes, Keys, XpStone);
BW_ENUM(KeysType, Silver = 1, Gold);
BW_ENUM(ReceiptType, Weapon = 1, Helmet, Armor, Ring, Gloves, Boots);

struct IInventoryItem {
  virtual ~IInventoryItem() = default;
  virtual InventoryItemType Type() const = 0;
  static const KindTable<IInventoryItem>& Kinds();

  // The amount.
  int Value = 0;
  Game::Rarity Rarity = Game::Rarity::None;
  BW_RECORD(Computed("Type", EnumName(Type())), Value, Rarity);
};

struct KeyItem final : IInventoryItem {
  InventoryItemType Type() const override { return InventoryItemType::Keys; }

  KeysType KeyType{};
  BW_RECORD(Inherit<IInventoryItem>(this), KeyType);
};

struct RecipeItem final : IInventoryItem {
  InventoryItemType Type() const override { return InventoryItemType::Recipes; }

  Core::ReceiptType ReceiptType{};
  BW_RECORD(Inherit<IInventoryItem>(this), ReceiptType);
};

// An item without a type, or of a type that has no record, reads as null.
struct InventoryItemConvertor {
  static void Read(const JsonIn& in, Ptr<IInventoryItem>& item);
  static void Write(JsonWriter& out, const Ptr<IInventoryItem>& item);
};

// A list leaves those out.
struct InventoryItemsListConvertor {
  static void Read(const JsonIn& in, std::vector<Ptr<IInventoryItem>>& items);
};

// How an item is shown.
struct InventoryItemModel {
  std::string NameKey, DescKey, ViewKey;
  BW_RECORD(NameKey, DescKey, ViewKey);
};

struct InventoryModel {
  OrderedMap<ReceiptType, InventoryItemModel> Receipts;
  OrderedMap<KeysType, InventoryItemModel> Keys;
  InventoryItemModel StoneModel;
  BW_RECORD(Receipts, Keys, StoneModel);
};

}  // namespace bw::Core

template <>
struct bw::JsonConverter<bw::Ptr<bw::Core::IInventoryItem>> : Core::InventoryItemConvertor {};
template <>
struct bw::JsonConverter<std::vector<bw::Ptr<bw::Core::IInventoryItem>>> : Core::InventoryItemsListConvertor {};
