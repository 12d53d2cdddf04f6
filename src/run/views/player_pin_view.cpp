/*
 * Turns and animates the board's hero; a hop sets the facing and pace, waits for the walk clip,
 * then restores idling at normal speed.
 */
#include "run/views/player_pin_view.h"

#include "engine/async/wait.h"
#include "engine/rig/rig.h"

namespace bw::Game {

void PlayerPinView::SetSortOrder(int order) { SkeletonAnimation->SortingOrder = order; }

void PlayerPinView::SetDirection(bool leftRight) { SkeletonAnimation->Scale.x = leftRight ? 1 : -1; }

Task<> PlayerPinView::MakeMoveAsync(bool leftRight, float speedMultiplier) {
  SetDirection(leftRight);
  SkeletonAnimation->TimeScale = speedMultiplier;
  const Ptr<RigTrack> hop = SkeletonAnimation->Play(AnimWalkName);
  // Another clip may cut the hop short, and that must end the wait too.
  co_await WaitUntil([&] { return hop->IsComplete() || hop->IsReplaced; });
  SkeletonAnimation->Play(AnimIdleName, true);
  SkeletonAnimation->TimeScale = 1;
}

}  // namespace bw::Game
