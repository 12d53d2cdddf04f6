// Where a bubble over the board stands: beside what it speaks of, its tail towards it, and clear of every cell that a
// tap would find. The cells are figures of the world, which the interface's list of what the screen shows does not
// hold, and each is a control: a tap on it shows its card.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/scene/node.h"

namespace bw::UI {

// What a tap in the world finds, in the world: the area of every collider that takes touches, as a cell of the board.
std::vector<Rect> WorldTouchAreas();

// How far from what it speaks of a bubble may stand: beside it with its tail on it; further along one of its sides,
// its tail as near to it as the edge lets it; or anywhere near it, off to one side, its tail towards it.
enum class Reach { Beside, Along, Near };

// Moves a tooltip's bubble beside `target`, in the world, with its tail on the edge that faces it: above it first,
// then below, right and left, each as near to the middle of the target as the screen lets it (at `Reach::Beside`), or
// the nearest place that `reach` allows, and each only where it hides neither the target nor what `keep` holds (in the
// world) nor anything that the screen shows, and stays within a tenth of the screen's height of `middle`, the point of
// the target that it speaks of (its middle unless given). False, with the tail as the tooltip puts it, where it finds
// no such place. Fill it first.
bool StandBeside(Node& bubble, Rect target, std::span<const Rect> keep, Reach reach = Reach::Beside,
                 std::optional<Vec2> middle = std::nullopt);

}  // namespace bw::UI
