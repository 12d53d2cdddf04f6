// Where a bubble over the board stands: beside what it speaks of, its tail towards it, and clear of every cell that a
// tap would find. The cells are figures of the world, which the interface's list of what the screen shows does not
// hold, and each is a control: a tap on it shows its card.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "ui/kit/floating.h"

namespace bw::UI {

// Moves a tooltip's bubble beside `target`, in the world, with its tail towards it, as `kit::FloatBeside` puts one as
// far as `reach`, and only where it hides neither the target nor what `keep` holds (in the world) nor anything that the
// screen shows (`seen`, where the caller has it), and stays near `middle`, the point of the target that it speaks of
// (its middle unless given). False where it finds no such place. Fill it first.
bool StandBeside(Node& bubble, Rect target, std::span<const Rect> keep, kit::Reach reach = kit::Reach::Beside,
                 std::optional<Vec2> middle = std::nullopt, const std::vector<kit::Shown>* seen = nullptr);

}  // namespace bw::UI
