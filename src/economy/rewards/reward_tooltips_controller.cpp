/*
 * Chooses a panel by the concrete type of the reward and passes the anchor on, so the panel opens
 * from that node.
 */
#include "economy/rewards/reward_tooltips_controller.h"

#include "ui/rewards/reward_window_params.h"
#include "ui/views/view_manager.h"

namespace bw::Game {

void RewardTooltipsController::ShowTooltip(const Ptr<IReward>& reward, Node& anchor) {
  if (const auto item = reward.As<EquipReward>()) {
    // The null check sits inside the branch, so equipment without an item, such as one fresh from
    // a chest draw, opens nothing instead of falling through to the resource tooltip.
    if (item->Equip) _viewManager->ShowFrom(UI::UiPanel::MetaRewardEquipItemPanel, item->Equip, anchor);
  } else if (!reward.As<ChestReward>()) {
    _viewManager->ShowFrom(UI::UiPanel::MetaRewardResourceTooltipPanel, UI::ResourceTooltipArgs{reward, anchor},
                           anchor);
  }
}

void RewardTooltipsController::ShowMultipleResourcesTooltip(const RewardModel& rewardModel, Node& anchor,
                                                            const std::string& title, const std::string& description) {
  _viewManager->ShowFrom(UI::UiPanel::MultipleResourcesDescriptionPanel,
                         UI::MultipleResourcesTooltipArgs{title, description, rewardModel, anchor}, anchor);
}

}  // namespace bw::Game
