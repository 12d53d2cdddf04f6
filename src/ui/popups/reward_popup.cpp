/*
 * Fills a row with one tile for each reward and shrinks it to nothing, so `Init` has to come
 * before `Show`, which grows it in.
 */
#include "ui/popups/reward_popup.h"

#include "ui/popups/popup.h"
#include "ui/rewards/reward_tile.h"

namespace bw::UI {

void RewardPopup::Init(const Game::RewardModel& rewardModel) {
  for (const auto& reward : rewardModel.rewards) {
    RewardVisualFinder().FindVisual(*reward, *_rewardController).Instantiate<RewardWindowObject>(*_parent).Init(reward);
  }
  GetNode().SetLocalScale(0);
  ui::RectTransform::RebuildLayouts();
}

void RewardPopup::Show() { tween::Scale(*this, 1, PopupGrowSeconds).SetEase(Ease::OutBack); }

}  // namespace bw::UI
