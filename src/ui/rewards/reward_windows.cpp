/*
 * Fills a window with reward tiles, brings them in one after another and lets the player collect
 * once. HandleArguments stores the arguments and makes the tiles through AddTile;
 * MakeShowAnimation then times those tiles and hands AnimateFrame the moment for the prompt, so
 * the arguments have to come first. AnimateFrame also starts the wait after which CollectClick
 * lets a click through.
 */
#include "ui/rewards/reward_windows.h"

#include <stdexcept>

#include "economy/rewards/reward_controller.h"
#include "engine/async/wait.h"
#include "engine/ui/tweens.h"
#include "services/analytics/statistic_actions_controller.h"
#include "ui/sound/sound_manager_interface.h"
#include "ui/views/view_manager.h"

namespace bw::UI {
namespace {

constexpr float WindowFadeSeconds = 0.25f;
constexpr float TitleTime = 0.1f;
constexpr float FirstTileTime = 0.2f;
constexpr float TileStep = 0.1f;
constexpr float TierStep = 0.33f;
constexpr float PromptDelay = 0.1f;
// So that the tap which opened the window cannot close it too.
constexpr float SecondsBeforeCollect = 0.5f;

// The fade takes 0.15 s and the growth from 0.7 takes 0.25 s; OutBack overshoots full size for a
// moment before it settles.
void PopIn(Sequence& sequence, float at, ui::CanvasGroup& block) {
  sequence.Insert(at, tween::Fade(block, 1, 0.15f).From(0));
  sequence.Insert(at, tween::Scale(block, 1, 0.25f).From({0.7f, 0.7f}).SetEase(Ease::OutBack));
}

const char* WinAnimation(Game::VRRType tier) {
  switch (tier) {
    case Game::VRRType::Small: return "minor_win";
    case Game::VRRType::Medium: return "big_win";
    case Game::VRRType::Big: return "jackpot";
    default: throw std::out_of_range("VRRType");
  }
}

}  // namespace

template <class Params>
void BaseRewardWindow<Params>::PrepareLinks() {
  BaseUIController::PrepareLinks();
  _parts.collectButton->Clicked.Subscribe(*this, &BaseRewardWindow::CollectClick);
  _viewManager->Hide(UiPanel::PlayButton);
}

template <class Params>
Task<> BaseRewardWindow<Params>::Show() {
  _soundManager->Play(AudioClipType::Sound_Reward_01);
  _statistics->SendActionsEvent({.name1 = "reward", .action = "show"});
  return BaseUIController::Show();
}

template <class Params>
RewardWindowObject& BaseRewardWindow<Params>::AddTile(const Ptr<Game::IReward>& reward) {
  const Prefab& visual = RewardVisualFinder.FindVisual(*reward, *_rewardController);
  auto& tile = visual.Instantiate<RewardWindowObject>(*_parts.windowObjectsParent);
  tile.Init(reward);
  return tile;
}

template <class Params>
void BaseRewardWindow<Params>::AnimateFrame(Sequence& sequence, float promptTime) {
  sequence.Insert(0, tween::Fade(*this->CanvasGroup(), 1, WindowFadeSeconds).From(0));
  PopIn(sequence, TitleTime, *_parts.title);
  sequence.InsertCallback(TitleTime, [this] {
    for (const auto& effect : _parts.vfx) SetActive(effect, true);
  });
  PopIn(sequence, promptTime, *_parts.bottomButton);
  // Counted from here, not from promptTime, so a long row of tiles does not lengthen the wait.
  After(*this, SecondsBeforeCollect, [this] { _canClose = true; });
}

template <class Params>
void BaseRewardWindow<Params>::MakeHideAnimation(Sequence& sequence) {
  sequence.Insert(0, tween::Fade(*this->CanvasGroup(), 0, WindowFadeSeconds).From(1));
  BaseUIController::MakeHideAnimation(sequence);
}

template <class Params>
void BaseRewardWindow<Params>::CollectClick() {
  // The exchange lets one click through: a second tap during the fade-out finds false, so OnClose
  // does not run twice.
  if (!std::exchange(_canClose, false)) return;
  _statistics->SendActionsEvent({.name1 = "reward", .action = "accept"});
  if (this->Argument.OnClose) this->Argument.OnClose();
  _viewManager->Hide(this->ThisWindow);
}

// The template's members are defined in this source, so a window with another Params type needs
// its own instantiation here to link.
template class BaseRewardWindow<RewardWindowParams>;
template class BaseRewardWindow<VrrWindowParams>;

void RewardWindow::HandleArguments(RewardWindowParams params) {
  Argument = std::move(params);
  for (const auto& reward : Argument.RewardModel.rewards) _windowObjects.push_back(AddTile(reward));
}

// Three tiles start at 0.2, 0.3 and 0.4 s; time is then 0.5, and the prompt appears at 0.6. With
// no tiles it appears at 0.3.
void RewardWindow::MakeShowAnimation(Sequence& sequence) {
  float time = FirstTileTime;
  for (const auto& tile : _windowObjects) {
    tile->MakeShowAnimation(sequence, time);
    time += TileStep;
  }
  AnimateFrame(sequence, time + PromptDelay);
  BaseUIController::MakeShowAnimation(sequence);
}

void VRRWindow::HandleArguments(VrrWindowParams params) {
  Argument = std::move(params);
  // Rewards must hold an entry for each tier up to VrrType.
  for (Game::VRRType tier : Game::TiersUpTo(Argument.VrrType)) {
    auto& tiles = _rewardsByType[tier];
    for (const auto& reward : Argument.Rewards.at(tier).rewards) tiles.push_back(AddTile(reward));
  }
}

void VRRWindow::MakeShowAnimation(Sequence& sequence) {
  float time = FirstTileTime;
  for (const auto& [tier, tiles] : _rewardsByType) {
    _lamps.glow->Tint = _lamps.colors.at(tier);
    // Small starts the lamps' animation, and the other tiers queue theirs behind it.
    if (tier == Game::VRRType::Small) {
      _lamps.animation->Play(WinAnimation(tier));
    } else {
      _lamps.animation->Queue(WinAnimation(tier));
    }
    for (const auto& tile : tiles) tile->MakeShowAnimation(sequence, time);
    // A tier's tiles appear together: three tiers start at 0.2, 0.53 and 0.86 s, which puts the
    // prompt at 1.29.
    time += TierStep;
  }
  AnimateFrame(sequence, time + PromptDelay);
}

}  // namespace bw::UI
