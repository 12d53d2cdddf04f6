// One item on a tile, as the slots, the bag, the merge window and the item panel all show it.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/scene/node.h"
#include "engine/ui/builder.h"
#include "progression/equipment/equip_config.h"
#include "progression/equipment/equip_data.h"
#include "ui/kit/kit.h"

namespace bw::UI {

// The name of a white sprite.
std::string SlotIcon(Game::EquipSlot slot);

struct EquipItemMarks {
  bool dontShowNotif = false;  // neither "worn" nor "new"
  bool dontShowUpgrade = false;
};

class EquipItemView final : public Component {
 public:
  struct Parts {
    Ref<ui::Button> button;
    Ref<kit::TileView> body;  // everything but the empty frame
    Ref<ui::Image> badgeBackground, badgeIcon;
    Ref<Node> notificator, newObject, checkMark, equipped, upgradeNotif;
  };
  void Bind(Parts parts) { _parts = std::move(parts); }

  // Without an item only the empty frame shows.
  void Init(Ptr<Game::EquipData> data, EquipItemMarks marks = {});
  // After a change of the item's level or flags.
  void UpdateView();

  void SelectMerge(bool selected);
  void ShowNotif(bool shown) { SetActive(_parts.notificator, shown); }

  const Ptr<Game::EquipData>& EquipData() const { return _data; }
  bool IsSelected() const { return _isSelected; }

  // The item is null for an empty frame.
  Event<Ptr<Game::EquipData>, EquipItemView&> Clicked;

 private:
  void OnCreate() override;

  Parts _parts;
  Ptr<Game::EquipData> _data;
  EquipItemMarks _marks;
  bool _isSelected = false;
};

// An empty frame, which hints at `slot` if one is given. Converts to an `EquipItemView`.
ui::Builder ItemTile(ui::Builder parent, float size, std::optional<Game::EquipSlot> slot = {});

// The tiles of a list, one for each item, in a grid that scrolls.
class EquipItemList final : public Component {
 public:
  using Tiles = OrderedMap<Ptr<Game::EquipData>, Ref<EquipItemView>>;

  explicit EquipItemList(Node& content) : _content(content) {}

  // Shows exactly these items, in this order. Those that have a tile keep it.
  void Show(const std::vector<Ptr<Game::EquipData>>& items, EquipItemMarks marks = {});
  void Clear() { Show({}); }

  const Tiles& Items() const { return _items; }

  Event<Ptr<Game::EquipData>, EquipItemView&> Clicked;

 private:
  EquipItemView& CreateItem(const Ptr<Game::EquipData>& item, EquipItemMarks marks);

  Ref<Node> _content;
  Tiles _items;
};

// Grows to take the room left in its column. Converts to an `EquipItemList`.
ui::Builder ItemList(ui::Builder parent);

// The rarest first, then by slot, then the highest level first.
std::vector<Ptr<Game::EquipData>> SortedForDisplay(std::vector<Ptr<Game::EquipData>> items);

}  // namespace bw::UI
