// Steps on the board that journeys and gallery scenes share.
#pragma once

#include "drive/driver.h"

namespace bw::drive {

// Whether a tap on the dice would roll right now.
bool CanRoll(const Driver& game);
// Lets the bot get through whatever stands in the way, consent and fights included, until the dice can be rolled.
void ReachDice(Driver& game);
// Taps the dice, and plays on until they can be rolled again.
void PlayMove(Driver& game);

// The middle of a cell's tile, as a point to tap.
Vec2 PointOfCell(int index);

}  // namespace bw::drive
