// Room beside an item of a full grid for what floats about it. Where the items stand edge to edge nothing beside one
// is clear, and a word about it would lie over its neighbours; so the grid opens a band over that item's row, where a
// word stands first and the finger that tapped does not hide it, as a list opens by what was tapped; and the list that
// holds the grid scrolls the item and the band into view. The band closes as the floating thing goes or hides.
#pragma once

#include <optional>
#include <set>

#include "engine/core/inject.h"
#include "engine/platform/input.h"
#include "engine/scene/node.h"

namespace bw::kit {

// Marks a grid whose items may have something float beside them, and that opens room for it.
class MakesRoom final : public Component {
 public:
  // For that floating thing, over a row of the grid, in the grid's units.
  void Open(const Node& floating, int row, float length);
  // Closes the band that was opened for that floating thing, and none opened since for another; once no finger is
  // down, so that a tap that began while the band was open lands where it was aimed.
  void Close(const Node& floating);

 private:
  void OnTouch(const Touch& touch);
  void CloseNow();

  LazyInject<Input> _input;
  bool _listening = false, _closing = false;
  // The floating thing that the band is open for; none while it is closed. Only ever compared.
  const Node* _openFor = nullptr;
  std::set<int> _fingersDown;
};

// Opens room over `item` for `floating`, filled and at its full size, which stands `beside` units of its parent off
// the item, as a tooltip's tail holds it off. Nothing happens where `item` is within no item of a grid that
// `MakesRoom`. Call it before placing the floating thing: the item may move. Gives the room made, in the world: across
// the grid, from the top of all that the item's row draws (a neighbour's badge may stand proud of the item) up to
// what the row above draws; none where it made none.
std::optional<Rect> MakeRoomAbove(Node& floating, const Node& item, float beside);

}  // namespace bw::kit
