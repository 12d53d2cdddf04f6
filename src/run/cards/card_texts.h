// What the player reads on a card.
#pragma once

#include <string>

namespace bw::Game {

struct BaseAbility;
struct CardModel;

// The description, in which a component's name in braces stands for its value: that of an upgrade's own component, or
// else that of `ability`, which may be null. A name without such a component stays as it is.
std::string DescribeCard(const CardModel& card, const BaseAbility* ability);

}  // namespace bw::Game
