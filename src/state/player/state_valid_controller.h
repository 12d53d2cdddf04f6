// Upgrades a player record that an older version of the game wrote.
#pragma once

#include <string_view>

#include "state/player/user_data.h"

namespace bw::Core::StateValidController {

// `state` itself when it is up to date, else an upgraded copy. `data` is the text of the default record. A step that
// fails is logged, and the others still run.
Ptr<UserData> ValidateState(const Ptr<UserData>& state, std::string_view data);

}  // namespace bw::Core::StateValidController
