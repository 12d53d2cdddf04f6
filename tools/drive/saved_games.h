// Saves to start the game from, for whatever should not have to play its way there.
#pragma once

#include <filesystem>
#include <functional>

#include "state/player/user_data.h"

namespace bw::drive {

// Leaves in the game's folder the save of a player who has given consent and starts at home, on the first island.
// `change` may add to the record first.
void SaveReturningPlayer(const std::filesystem::path& folder, const std::function<void(Core::UserData&)>& change = {});

}  // namespace bw::drive
