/*
 * Makes the parts a progress record starts with, adds up its waves and finds locations by their
 * stored index.
 */
#include "state/player/user_game_data.h"

#include "economy/shop/shop_records.h"
#include "progression/collection/collection_records.h"
#include "progression/equipment/equip_data.h"

namespace bw::Core {

UserGameData::UserGameData()
    : EquipsData(Make<Game::EquipsData>()),
      ChestRewardData(Make<Game::ChestRewardData>()),
      CardsData(Make<Game::UserCardsData>()) {}

int UserGameData::CompletedWavesSum() const {
  int sum = 0;
  for (const auto& location : LocationsData) {
    // `Locked` is -1 and would lower the sum: 5, 3 and a locked location give 8, not 7.
    if (location->CompletedWaves != LocationData::Locked) sum += location->CompletedWaves;
  }
  return sum;
}

Ptr<LocationData> UserGameData::GetLocationByIndex(int index) const {
  // The first match wins.
  const auto found = std::ranges::find(LocationsData, index, &LocationData::Index);
  return found == LocationsData.end() ? nullptr : *found;
}

}  // namespace bw::Core
