// The windows that show what has just been granted and wait for the player to collect it.
#pragma once

#include <vector>

#include "engine/rig/rig.h"
#include "ui/rewards/reward_tile.h"
#include "ui/rewards/reward_window_params.h"
#include "ui/views/base_ui_controller.h"

namespace bw::Core {
class StatisticActionsController;
}

namespace bw::UI {

class ISoundManager;
class ViewManager;

struct RewardWindowParts {
  Ref<ui::Button> collectButton;
  Ref<Node> windowObjectsParent;
  std::vector<Ref<Node>> vfx;  // off until the title appears
  Ref<ui::CanvasGroup> title;
  Ref<ui::CanvasGroup> bottomButton;
};

template <class Params>
class BaseRewardWindow : public BaseUIControllerOf<Params> {
 public:
  void Bind(RewardWindowParts parts) { _parts = std::move(parts); }
  Task<> Show() override;

  UI::RewardVisualFinder RewardVisualFinder;

 protected:
  void PrepareLinks() override;
  void MakeHideAnimation(Sequence& sequence) override;

  RewardWindowObject& AddTile(const Ptr<Game::IReward>& reward);
  // All but the tiles. The prompt to continue appears at that time.
  void AnimateFrame(Sequence& sequence, float promptTime);

 private:
  void CollectClick();

  Inject<Core::StatisticActionsController> _statistics;
  Inject<ViewManager> _viewManager;
  Inject<ISoundManager> _soundManager;
  Inject<Game::RewardController> _rewardController;
  RewardWindowParts _parts;
  bool _canClose = false;
};

class RewardWindow final : public BaseRewardWindow<RewardWindowParams> {
 private:
  void HandleArguments(RewardWindowParams params) override;
  void MakeShowAnimation(Sequence& sequence) override;

  std::vector<Ref<RewardWindowObject>> _windowObjects;
};

// A checkpoint's prize of one, two or three tiers, each of which lights a lamp as its rewards appear.
class VRRWindow final : public BaseRewardWindow<VrrWindowParams> {
 public:
  struct Lamps {
    Ref<Rig> animation;
    Ref<ui::Image> glow;
    OrderedMap<Game::VRRType, Color> colors;
  };

  void BindLamps(Lamps lamps) { _lamps = std::move(lamps); }

 private:
  void HandleArguments(VrrWindowParams params) override;
  void MakeShowAnimation(Sequence& sequence) override;

  Lamps _lamps;
  OrderedMap<Game::VRRType, std::vector<Ref<RewardWindowObject>>> _rewardsByType;
};

}  // namespace bw::UI
