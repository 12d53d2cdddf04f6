// Steps at home that journeys and gallery scenes share.
#pragma once

#include "drive/driver.h"
#include "state/player/user_data.h"

namespace bw::drive {

// Starts the game again as a player who has come as far as that location and has been shown all that has opened on the
// way, and waits until the home screen takes taps. `change` may add to the save first.
void ReachHome(Driver& game, int locationIndex = 1, const std::function<void(Core::UserData&)>& change = {});

// Until the loader, the reveals and the entrance of the panels are over.
void SettleAtHome(Driver& game);

// Drags the map by one island, to a later one for 1 and an earlier one for -1.
void SwipeMap(Driver& game, int direction);

}  // namespace bw::drive
