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

// Rolls no more than a die shows, stopping wherever the dice would cut a roll, until the roll that ends on the cell
// of that index; returns once the pin's last step onto it has begun. Whatever stands between is played by the bot.
void RollUpTo(Driver& game, int index);

// Starts the fight with the board's boss, a boss that falls at the hero's first blow and whose experience brings two
// levels at once. Returns the level that the hero stood at before it.
int StartBossFightWorthTwoLevels();

// The middle of a cell's tile, as a point to tap.
Vec2 PointOfCell(int index);
// The index of the cell with an event that lies highest on the screen where nothing covers its point.
int HighestFreeCell();

}  // namespace bw::drive
