// Room beside an item of a full grid for what floats about it. Where the items stand edge to edge nothing beside one
// is clear, and a word about it would lie over its neighbours; so the grid opens a band under that item's row, as a
// list opens under what was tapped, and the list that holds the grid scrolls the item and the band into view. The band
// closes as the floating thing goes or hides.
#pragma once

#include "engine/scene/node.h"

namespace bw::kit {

// Marks a grid whose items may have something float beside them, and that opens room for it.
class MakesRoom final : public Component {
 public:
  // The floating thing that the band is open for; none while it is closed.
  const Node* OpenFor = nullptr;
};

// Opens room under `item` for `floating`, filled and at its full size, which stands `beside` units of its parent off
// the item, as a tooltip's tail holds it off. Nothing happens where `item` is within no item of a grid that
// `MakesRoom`. Call it before placing the floating thing: the item may move.
void MakeRoomUnder(Node& floating, const Node& item, float beside);

}  // namespace bw::kit
