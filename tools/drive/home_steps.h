// Steps at home that journeys and gallery scenes share.
#pragma once

#include "drive/driver.h"
#include "progression/equipment/equip_data.h"
#include "state/player/user_data.h"

namespace bw::drive {

// Starts the game again as a player who has come as far as that location and has been shown all that has opened on the
// way, and waits until the home screen takes taps. `change` may add to the save first.
void ReachHome(Driver& game, int locationIndex = 1, const std::function<void(Core::UserData&)>& change = {});

// Until the loader, the reveals and the entrance of the panels are over.
void SettleAtHome(Driver& game);

// For `change`: sets a balance; adds an item, with the cap that goes with its level; adds that many of every kind in
// turn.
void SetBalance(Core::UserData& user, Core::CurrencyData::Types currency, int64_t amount);
Game::EquipData& GiveItem(Core::UserData& user, const std::string& id, Game::Rarity rarity, int level = 1);
void GiveItems(Core::UserData& user, int count);

// Taps a tab or a button, and waits until what it opens takes taps.
void OpenByTap(Driver& game, std::string_view name);

// Drags the map by one island, to a later one for 1 and an earlier one for -1.
void SwipeMap(Driver& game, int direction);

// Where a floating thing stands over a veil, taps the veil away from it, as a player puts it away before tapping what
// the veil dims.
void TapAwayVeils(Driver& game);

}  // namespace bw::drive
