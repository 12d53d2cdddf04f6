// The rules that hold whoever shows the ads: who may watch where, how often a day, and how a view is counted.
#pragma once

#include "engine/core/inject.h"
#include "services/ads/advertising_controller.h"
#include "shell/startup/base_controller.h"

namespace bw::Game {
class DailyQuestsController;
}

namespace bw::Core {

class IConfigsController;
class ISceneFlowManager;
class IServerController;
class IUserController;
class StatisticActionsController;

class BaseAdvertisingController : public BaseController, public IAdvertisingController {
 public:
  // Gives every configured placement a saved state, binds the two and starts the SDK; unless ads are switched off.
  void OnGdpr() override;

  bool AdPlacementAvailable(const Ptr<ADPlacementState>& placementState) override;
  bool IsSkippingAds() const override { return _isSkippingAds; }
  void SetSkipAds(bool isSkipping) override { _isSkippingAds = isSkipping; }

  // Whether an ad is ready to be shown.
  virtual bool IsAdAvailable(const AdPlacementData& placement) const = 0;

 protected:
  // Starts the SDK.
  virtual void Init() = 0;

  std::span<const Ptr<ADPlacementState>> SavedPlacements() const override;
  std::span<const Ptr<AdPlacementData>> ConfiguredPlacements() const override;
  // Counts a view that earned its reward.
  void AdWatched(ADPlacementState& placement);
  ADState& Saved() const;

  Inject<IServerController> _serverController;
  Inject<StatisticActionsController> _statisticActionsController;

 private:
  const ADConfig& Config() const;
  void PreparePlacements();
  bool PassesRules(const ADPlacementState& state, const AdPlacementData& model);
  void SyncDaytime();

  Inject<IConfigsController> _configsController;
  Inject<IUserController> _userController;
  Inject<ISceneFlowManager> _sceneFlowManager;
  Inject<Game::DailyQuestsController> _dailyQuestsController;
  bool _isSkippingAds = false;
};

// Needs no SDK: grants every view at once.
class MockAdvertisingController final : public BaseAdvertisingController {
 public:
  Task<> ShowAdAsync(Ptr<ADPlacementState> placement, Callback callback, CancellationToken token = {}) override;
  bool IsAdAvailable(const AdPlacementData&) const override { return true; }

 private:
  void Init() override {}
};

}  // namespace bw::Core
