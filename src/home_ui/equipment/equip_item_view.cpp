/*
 * Builds item tiles, fills them, and keeps a scrolling list of them in step with a set of items. A
 * tile is an always present frame with a body over it that shows only while the tile has an item;
 * Init gives it one and UpdateView reads the item's changing values again. The list reuses the
 * tiles of items that stay and passes their taps on through its own signal. Sorting is separate:
 * the list shows items in the order it is given.
 */
#include "home_ui/equipment/equip_item_view.h"

#include <algorithm>
#include <array>

#include "economy/rewards/reward_enums.h"
#include "engine/core/enum.h"
#include "engine/core/strings.h"
#include "state/locale/localization.h"
#include "ui/kit/kit.h"

namespace bw::UI {
namespace {

using Game::EquipSlot;

// Used both for the tile and for the grid's cell, which have to match.
constexpr float ListTileSize = 180;

// The position in this array is the slot's rank in SortedForDisplay, so moving an entry changes
// the order on screen.
constexpr std::array SlotOrder{EquipSlot::Helmet, EquipSlot::Chest,  EquipSlot::Glove,
                               EquipSlot::Ring,   EquipSlot::Weapon, EquipSlot::Boots};

constexpr Vec2 SlotBadgeAt{20, -20};
constexpr float SlotBadgeSize(float tileSize) { return tileSize * 0.34f; }

// A word on the upper edge, as New or Worn. The marks of the upper corners lie over its ends, and its word keeps to the
// room between them, smaller if it must.
ui::Builder EdgeTag(ui::Builder body, float tileSize, const kit::Words& words, Color color) {
  constexpr float Scale = 0.85f, Clearance = 2;
  // The room starts at the slot badge's right edge: on a tile of 180 the badge is 61.2 wide, so
  // this is 20 + 30.6 + 2 = 52.6.
  const float wordsFrom = SlotBadgeAt.x + SlotBadgeSize(tileSize) / 2 + Clearance;
  const float wordsTo = tileSize - kit::BadgeInset - kit::BadgeSize / 2 - Clearance;
  // The tag is placed from the middle of the top edge, so half the tile's width is taken off the
  // middle of the room.
  const Vec2 middle{(wordsFrom + wordsTo - tileSize) / 2, -12};
  const auto tag = kit::Tag(body, words, color).Scale(Scale).Around(ui::Top, middle);
  // The tag is drawn scaled down, so its label may be wider by the same factor: a room of 85
  // allows a width of 100.
  ui::Builder(tag.Get<ui::Label>().GetNode()).Width((wordsTo - wordsFrom) / Scale);
  return tag;
}

void BuildItemTile(ui::Builder root, float size, std::optional<EquipSlot> slot) {
  auto& view = root.Size(size).Add<EquipItemView>();
  const auto frame = root.Image("kit_tile_empty").Named("Frame").Fill();
  // With a slot given, its faint picture marks what belongs in the empty frame; the body covers it
  // once there is an item.
  if (slot) frame.Image(SlotIcon(*slot)).Size(size * 0.55f).Tint(theme::Brown.WithAlpha(0.35f));

  const auto body = kit::Tile(root, Game::Rarity::Common, {}, size).Named("Body").Hidden();
  // A fifth of the tile, but at least 36: a tile of 250 gets 50, and anything below 180 stays at
  // 36.
  body.Get<kit::TileView>().Amount->SetFontSize(std::max(36.f, size * 0.2f));
  const auto newTag = EdgeTag(body, size, "equipment_new_tag", theme::Red).Named("New");
  const auto wornTag = EdgeTag(body, size, "equipment_worn_tag", theme::Green).Named("Worn");
  const auto badge = body.Image("slot_badge").Named("Slot").Size(SlotBadgeSize(size)).Around(ui::TopLeft, SlotBadgeAt);
  const auto check = body.Image("icon_tick").Named("Picked").Size(size * 0.6f).Hidden();
  view.Bind({
      .button = kit::Pressable(root),
      .body = body,
      .badgeBackground = badge,
      .badgeIcon = badge.Image("slot_weapon").Fill(size * 0.06f).Tint(theme::Ink),
      .notificator = kit::Badge(body).Hidden(),
      .newObject = newTag,
      .checkMark = check,
      .equipped = wornTag,
      .upgradeNotif = body.Image("icon_arrow_up").Named("CanUpgrade").Size(64).Around(ui::TopRight, {-18, -22}),
  });
}

}  // namespace

// The sprites are named after the enum, so Weapon gives "slot_weapon"; renaming a slot means
// renaming its sprite.
std::string SlotIcon(EquipSlot slot) { return "slot_" + ToLower(EnumName(slot)); }

void EquipItemView::OnCreate() {
  // Reads the item at the time of the tap, so a tile given another item reports the new one. An
  // empty tile reports null.
  _parts.button->Clicked.Subscribe(*this, [this] { Clicked(_data, *this); });
}

void EquipItemView::Init(Ptr<Game::EquipData> data, EquipItemMarks marks) {
  _data = std::move(data);
  _marks = marks;
  // Without an item only the frame is left, and the rest must be skipped, as it reads the item.
  SetActive(_parts.body, _data != nullptr);
  if (!_data) return;

  _parts.body->SetRarity(_data->Rarity);
  _parts.body->Icon->SetSprite(_data->EquipModel->Icon, "core");
  _parts.badgeBackground->Tint = kit::ColorOf(_data->Rarity);
  _parts.badgeIcon->SetSprite(SlotIcon(_data->EquipModel->Slot));
  UpdateView();
}

void EquipItemView::UpdateView() {
  if (!_data) return;
  _parts.body->Amount->SetText(Localize("equipment_level_text") + std::to_string(_data->Level));
  SetActive(_parts.equipped, !_marks.dontShowNotif && _data->Active);
  SetActive(_parts.newObject, !_marks.dontShowNotif && _data->New);
  // The arrow is for worn items only, and gives way while the item is new.
  SetActive(_parts.upgradeNotif, !_marks.dontShowUpgrade && !_data->New && _data->CanUpgrade && _data->Active);
}

void EquipItemView::SelectMerge(bool selected) {
  _isSelected = selected;
  _parts.body->SetSelected(selected);
  SetActive(_parts.checkMark, selected);
}

ui::Builder ItemTile(ui::Builder parent, float size, std::optional<EquipSlot> slot) {
  // Captures by value, so the builder holds its own copies of the size and slot.
  const Prefab tile{"Item", {}, [=](Node& root) { BuildItemTile(root, size, slot); }};
  return parent.Instance(tile);
}

void EquipItemList::Show(const std::vector<Ptr<Game::EquipData>>& items, EquipItemMarks marks) {
  // The old tiles are set aside, so that whatever is not taken over into the new list can be found
  // and removed below.
  Tiles old = std::exchange(_items, {});
  for (const auto& item : items) {
    const Ref<EquipItemView>* kept = old.Find(item);
    // The marks reach new tiles only; a kept tile stays as it was.
    EquipItemView& tile = kept ? **kept : CreateItem(item, marks);
    // Moving each tile to the end in turn leaves them in the order of the items, kept and new ones
    // alike.
    tile.GetNode().SetAsLastSibling();
    _items.Add(item, tile);
  }
  for (const auto& [item, tile] : old) {
    if (_items.contains(item)) continue;
    SetActive(tile, false);
    tile->GetNode().Destroy();
  }
}

EquipItemView& EquipItemList::CreateItem(const Ptr<Game::EquipData>& item, EquipItemMarks marks) {
  auto& tile = ItemTile(*_content, ListTileSize).Named(item->Id).Get<EquipItemView>();
  tile.Init(item, marks);
  tile.Clicked.Subscribe(tile, [this](const Ptr<Game::EquipData>& data, EquipItemView& view) { Clicked(data, view); });
  return tile;
}

ui::Builder ItemList(ui::Builder parent) {
  const auto shelf = parent.Column({.padding = {0, 10}}).Background(kit::SpriteOf(kit::Surface::DarkInset)).Grow();
  const auto content = shelf.Scroll({.padding = {0, theme::Gap}}).Content();
  // The list sits on the shelf but fills the grid inside the scroll, which is the node it is given
  // here.
  shelf.Add<EquipItemList>(
      content.Grid({.cell = {ListTileSize, ListTileSize}, .gap = {16, 20}, .columns = 5}).GetNode());
  return shelf;
}

// Rarity and level are negated to put the highest first, with the slot's rank between them: within
// one rarity a helmet (0) precedes a weapon (4), and of two helmets level 7 precedes level 3.
// Items equal in all three keep their order.
std::vector<Ptr<Game::EquipData>> SortedForDisplay(std::vector<Ptr<Game::EquipData>> items) {
  std::ranges::stable_sort(items, {}, [](const Ptr<Game::EquipData>& item) {
    const auto slot = std::ranges::find(SlotOrder, item->EquipModel->Slot) - SlotOrder.begin();
    return std::tuple(-static_cast<int>(item->Rarity), slot, -item->Level);
  });
  return items;
}

}  // namespace bw::UI
