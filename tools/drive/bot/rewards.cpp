// Collects rewards, and closes what explains or sells.
#include "drive/bot.h"

namespace bw::drive {
namespace {

// Overlays are cleared before the windows beneath them. MetaBuyEnergyPanel is a Window row, closed
// on the move after StartRun has put the clock forward.
const Rows<Behaviour> RewardBehaviours{
    {"MetaRewardResourceTooltipPanel", Urgency::Overlay, TapFirstOf({"MetaRewardResourceTooltipPanel/Close"})},
    {"MultipleResourcesDescriptionPanel", Urgency::Overlay, TapFirstOf({"MultipleResourcesDescriptionPanel/Close"})},
    {"RewardWindow", Urgency::Overlay, TapFirstOf({"RewardWindow/Collect"})},
    {"VRRWindow", Urgency::Overlay, TapFirstOf({"VRRWindow/Collect"})},
    {"MetaBuyEnergyPanel", Urgency::Window, TapFirstOf({"MetaBuyEnergyPanel/Close"})},
};

}  // namespace
}  // namespace bw::drive
