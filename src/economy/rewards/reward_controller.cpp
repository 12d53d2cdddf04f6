/*
 * Rewards are applied to the user and saved before a window opens, so the window shows what has
 * already been granted. Closing it calls ReleaseReward, which hands the source to the releasers
 * that OnInit built. Tiered rewards split this in two: ApplyVRReward grants and ShowVrrWindow
 * shows, so a caller that wants both calls both. The sprite and template lookups read the config
 * loaded in OnInit, which therefore has to run first.
 */
#include "economy/rewards/reward_controller.h"

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/json/serialize.h"
#include "state/player/user_controller.h"
#include "ui/rewards/reward_window_params.h"
#include "ui/views/view_manager.h"

namespace bw::Game {
namespace {

using ReleaseAction = std::function<Task<>(RewardSource, float, std::string)>;

class VisualRewardReleaser final : public IReleaseReward {
 public:
  explicit VisualRewardReleaser(ReleaseAction action) : _action(std::move(action)) {}

  Task<> ReleaseDelayed(RewardSource delayId, float delay, std::string additionalRewardSource) override {
    return _action(delayId, delay, std::move(additionalRewardSource));
  }

 private:
  ReleaseAction _action;
};

UI::ShowOptions ShowOptionsOf(const RewardWindowOptions& options) {
  return {.blockSwitchPanel = options.blockSwitchPanel,
          .forceOpen = options.forceOpen,
          .withHideCurrent = options.withHideCurrent};
}

}  // namespace

// Relies on the order None < Small < Medium < Big. Big gives {Small, Medium, Big}, and None still
// gives {Small}.
std::vector<VRRType> TiersUpTo(VRRType size) {
  std::vector tiers{VRRType::Small};
  if (size >= VRRType::Medium) tiers.push_back(VRRType::Medium);
  if (size >= VRRType::Big) tiers.push_back(VRRType::Big);
  return tiers;
}

std::unique_ptr<IReleaseReward> VisualRewardReleaserFactory::Create(ReleaseAction action) {
  return std::make_unique<VisualRewardReleaser>(std::move(action));
}

void RewardController::OnInit() {
  // The closure keeps its own copy of this pointer, so later releases go to the wallet found here.
  // Without a wallet the list stays empty and ReleaseReward does nothing.
  if (const auto wallet = _userController->User().UserCurrencyData) {
    _releasers.push_back(
        VisualRewardReleaserFactory::Create([wallet](RewardSource source, float delay, const std::string&) {
          return wallet->ReleaseDelayedCurrencies(source, delay);
        }));
  } else {
    Log::Warning("User currency data is null");
  }

  constexpr const char* VisualsFile = "RewardsVisual";
  _visuals = FromJson<RewardVisualConfig>(ReadTextAsset(VisualsFile, "configs"), VisualsFile);
}

void RewardController::ApplyReward(const RewardModel& rewardModel, RewardSource source) {
  for (const auto& reward : rewardModel.rewards) reward->Apply(_userController->User(), source);
  _userController->SaveUserData();
}

void RewardController::ApplyRewardWithWindow(const RewardModel& rewardModel, RewardSource source,
                                             RewardWindowOptions options) {
  ApplyReward(rewardModel, source);
  // An empty model returns here too, since none_of holds for an empty range. Without a window
  // there is no onClose, so nothing is released from here.
  if (std::ranges::none_of(rewardModel.rewards, [](const auto& reward) { return reward->IsView(); })) return;

  // Captured by value, because options is gone by the time the player closes the window. The
  // source is released before the follow-up window is shown.
  const auto onClose = [this, source, next = options.onCloseWindow] {
    ReleaseReward(source);
    if (next != UI::Window::Empty) _viewManager->Show(next);
  };
  _viewManager->Show(options.window, UI::RewardWindowParams{rewardModel, onClose}, ShowOptionsOf(options));
}

void RewardController::ApplyVRReward(const TieredRewards& rewards, VRRType size, RewardSource source) {
  // Each tier is a grant of its own with its own save: Big applies and saves three times, and a
  // throw at Medium leaves Small granted.
  for (VRRType tier : TiersUpTo(size)) ApplyReward(rewards.at(tier), source);
}

void RewardController::ShowVrrWindow(const TieredRewards& rewards, RewardSource source, VRRType size,
                                     RewardWindowOptions options) {
  UI::VrrWindowParams params{.Rewards = rewards, .VrrType = size};
  // Closing only releases the source; options.onCloseWindow is not read on this path.
  params.OnClose = [this, source] { ReleaseReward(source); };
  _viewManager->Show(options.window, std::move(params), ShowOptionsOf(options));
}

void RewardController::ReleaseReward(RewardSource source, float delay, const std::string& additionalRewardSource) {
  // The returned tasks are not awaited, so a delay does not hold up the caller.
  for (const auto& releaser : _releasers) releaser->ReleaseDelayed(source, delay, additionalRewardSource);
}

const Sprite* RewardController::GetSpriteForReward(IReward& reward) const {
  // A replacement configured for the reward's type wins over the reward's own view key.
  const std::string* replacement = _visuals.Dictionary.Find(reward.Type());
  return FindSprite(replacement ? *replacement : reward.GetViewKey());
}

const Prefab& RewardController::GetVisual(const IReward& reward) const {
  const std::string* unique = _visuals.UniqueVisuals.Find(reward.Type());
  return _templates->Get(unique ? *unique : _visuals.DefaulVisual);
}

std::string RewardController::GetStataForRewards(const RewardModel& rewardModel) {
  std::vector<std::string> keys;
  // Order and duplicates are kept: keys a, b, a become "a/b/a".
  for (const auto& reward : rewardModel.rewards) keys.push_back(reward->GetStataKey());
  return Join(keys, "/");
}

}  // namespace bw::Game
