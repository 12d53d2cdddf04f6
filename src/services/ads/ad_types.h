// The kinds of ad, of placement and of audience. Files hold their numbers.
#pragma once

#include "engine/core/enum.h"

namespace bw::Core {

BW_ENUM(AdType, Rewarded);

// The first three have no placement in the game. `EpicChest` is that of the shop's rare chest.
BW_ENUM(AdPlacementType, LivesRestore, BankPack, CompleteLevelMagicTime, LoseRespawn, WinExtraReward, SpeedUp,
        CommonChest, EpicChest, ShopGold, ShopGems, FreeEnergy, LoseExtraReward);

// Everyone, only those who have paid, or only those who have not.
BW_ENUM(AdPaymentCondition, None, Yes, No);

}  // namespace bw::Core
