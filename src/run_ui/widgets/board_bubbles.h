// Where a bubble over the board stands: beside what it speaks of, its tail towards it, and clear of every cell that a
// tap would find. The cells are figures of the world, which the interface's list of what the screen shows does not
// hold, and each is a control: a tap on it shows its card.
#pragma once

#include <span>
#include <vector>

#include "engine/scene/node.h"

namespace bw::UI {

// What a tap in the world finds, in the world: the area of every collider that takes touches, as a cell of the board.
std::vector<Rect> WorldTouchAreas();

// Moves a tooltip's bubble beside `target`, in the world, with its tail on the edge that faces it and on the target
// wherever that edge reaches it: above it first, then below, right and left, each as near to the middle of the target
// as the screen lets it, and each only where it hides neither the target nor what `keep` holds (in the world) nor
// anything that the screen shows. False, with the tail as the tooltip puts it, where no side has room. Fill it first.
bool StandBeside(Node& bubble, Rect target, std::span<const Rect> keep);

}  // namespace bw::UI
