// The one way to grant rewards: it applies them, saves, shows them if asked to, and lets the displayed balances catch
// up once the player has collected.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "economy/rewards/reward.h"
#include "engine/async/task.h"
#include "engine/core/inject.h"
#include "engine/core/ordered_map.h"
#include "shell/startup/base_controller.h"
#include "ui/views/view_ids.h"

namespace bw {
class TemplateRegistry;
struct Prefab;
struct Sprite;
}  // namespace bw
namespace bw::Core {
class IUserController;
}  // namespace bw::Core
namespace bw::UI {
class IViewManager;
}

namespace bw::Game {

using TieredRewards = OrderedMap<VRRType, RewardModel>;

// The sizes that a drawn size pays out, smallest first. The small one is always among them.
std::vector<VRRType> TiersUpTo(VRRType size);

// Something that holds granted amounts off the screen until their source is released.
class IReleaseReward {
 public:
  virtual ~IReleaseReward() = default;
  virtual Task<> ReleaseDelayed(RewardSource delayId, float delay, std::string additionalRewardSource) = 0;
};

namespace VisualRewardReleaserFactory {
std::unique_ptr<IReleaseReward> Create(std::function<Task<>(RewardSource, float, std::string)> action);
}

// How the reward window opens. By default it opens at once, over whatever is shown, and leaves the panels alone.
struct RewardWindowOptions {
  bool blockSwitchPanel = true;
  bool forceOpen = true;
  bool withHideCurrent = false;
  UI::Window window = UI::Window::RewardWindow;
  UI::Window onCloseWindow = UI::Window::Empty;
};

// Which template draws a reward, and the icons that replace a reward's own.
struct RewardVisualConfig {
  std::string DefaulVisual;
  OrderedMap<RewardType, std::string> Dictionary;
  OrderedMap<RewardType, std::string> UniqueVisuals;

  BW_RECORD(DefaulVisual, Dictionary, UniqueVisuals);
};

class RewardController : public Core::BaseController {
 public:
  void OnInit() override;

  // A reward that throws ends the grant: the rest are not applied and nothing is saved.
  void ApplyReward(const RewardModel& rewardModel, RewardSource source);
  void ApplyRewardWithWindow(const RewardModel& rewardModel, RewardSource source, RewardWindowOptions options = {});

  void ApplyVRReward(const TieredRewards& rewards, VRRType size, RewardSource source);
  void ShowVrrWindow(const TieredRewards& rewards, RewardSource source, VRRType size,
                     RewardWindowOptions options = {.window = UI::Window::VRRWindow});

  void ReleaseReward(RewardSource source, float delay = 0, const std::string& additionalRewardSource = {});

  const Sprite* GetSpriteForReward(IReward& reward) const;  // null when the art is missing
  const Prefab& GetVisual(const IReward& reward) const;     // the template of its tile
  static std::string GetStataForRewards(const RewardModel& rewardModel);

 private:
  Inject<Core::IUserController> _userController;
  Inject<UI::IViewManager> _viewManager;
  Inject<TemplateRegistry> _templates;
  std::vector<std::unique_ptr<IReleaseReward>> _releasers;
  RewardVisualConfig _visuals;
};

}  // namespace bw::Game
