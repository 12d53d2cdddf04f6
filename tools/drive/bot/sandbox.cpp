// The bot watches an ad to its end, and never spends money.
#include "drive/bot.h"

namespace bw::drive {
namespace {

bool WatchAd(Bot& bot) {
  bot.Game.Until("AdCard/RewardEarned");
  return bot.Game.TryTap("AdCard/Close");
}

const Rows<Behaviour> SandboxBehaviours{
    {"AdCard", Urgency::Overlay, WatchAd},
    {"StoreSheet", Urgency::Overlay, TapFirstOf({"StoreSheet/Cancel"})},
};

}  // namespace
}  // namespace bw::drive
