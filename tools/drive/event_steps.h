// Events, elixirs and mini-games to order, for journeys and gallery scenes.
#pragma once

#include <string>

#include "drive/driver.h"

namespace bw::drive {

// Starts the level's event, mini-game or offer of elixirs of that id where the pin stands, and lets its window open.
void StartEvent(Driver& game, const std::string& id);

}  // namespace bw::drive
