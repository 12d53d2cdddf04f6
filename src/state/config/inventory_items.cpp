/*
 * Reads and writes inventory items as JSON through one table of kinds, where the "Type" field
 * selects the record to build.
 */
#include "state/config/inventory_items.h"

#include "engine/json/deep_copy.h"
#include "engine/json/serialize.h"

namespace bw::Core {

const KindTable<IInventoryItem>& IInventoryItem::Kinds() {
  // Built on the first call and shared from then on. A new item type has to be added here, or it
  // reads as null.
  static const auto kinds =
      KindTable<IInventoryItem>().Add<KeyItem>(InventoryItemType::Keys).Add<RecipeItem>(InventoryItemType::Recipes);
  return kinds;
}

void InventoryItemConvertor::Read(const JsonIn& in, Ptr<IInventoryItem>& item) {
  const auto type = in.IsNull() ? std::nullopt : in.Find("Type");
  const auto* kind = type ? IInventoryItem::Kinds().Find(EnumName(ReadAs<InventoryItemType>(*type))) : nullptr;
  item = kind ? kind->Read(in, {}) : nullptr;
}

void InventoryItemConvertor::Write(JsonWriter& out, const Ptr<IInventoryItem>& item) {
  item ? IInventoryItem::Kinds().Write(out, *item) : out.Null();
}

void InventoryItemsListConvertor::Read(const JsonIn& in, std::vector<Ptr<IInventoryItem>>& items) {
  items.clear();
  if (in.IsNull()) return;
  for (const JsonIn& element : in.Elements()) {
    // Positions may shift: three elements with an XpStone in the middle give a list of two.
    if (auto item = ReadAs<Ptr<IInventoryItem>>(element)) items.push_back(std::move(item));
  }
}

}  // namespace bw::Core
