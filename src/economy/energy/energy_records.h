// The configuration of energy and the part of it that is saved. The amount itself lies in the wallet.
#pragma once

#include <cstdint>

#include "engine/json/record.h"

namespace bw::Game {

struct EnergyModel {
  int EnergyMaximum = 0;
  int EnergyRegenPeriodInSeconds = 0;
  int EnergyGemReward = 0;
  int EnergyAdReward = 0;
  int EnergyGemPrice = 0;
  int StartGameEnergyPrice = 0;

  BW_RECORD(EnergyMaximum, EnergyRegenPeriodInSeconds, EnergyGemReward, EnergyAdReward, EnergyGemPrice,
            StartGameEnergyPrice);
};

struct UserEnergyData {
  std::int64_t LastEnergyTick = -1;  // the Unix second from which the next unit is counted

  BW_RECORD(With<OrNone>("LastEnergyTick", LastEnergyTick));
};

}  // namespace bw::Game
