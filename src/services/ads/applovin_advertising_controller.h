// Shows the game's ads through the mediation SDK: keeps every ad unit loaded, trying again ever more slowly after a
// failure, and turns the SDK's events into the caller's result and into analytics.
#pragma once

#include <optional>

#include "engine/sdk/ads_sdk.h"
#include "services/ads/base_advertising_controller.h"
#include "shell/logging/logger.h"

namespace bw {
class IPreferences;
struct Settings;
}  // namespace bw

namespace bw::Game {
class LostConnectionController;
}

namespace bw::Core {

class IExternalController;

class ApplovinAdvertisingController final : public BaseAdvertisingController {
 public:
  Task<> ShowAdAsync(Ptr<ADPlacementState> placement, Callback callback, CancellationToken token = {}) override;
  bool IsAdAvailable(const AdPlacementData& placement) const override;

 private:
  struct PendingWatch {
    Ptr<ADPlacementState> Placement;
    Callback OnComplete;
  };

  void Init() override;
  void OnSdkInit();
  Task<> LoadRewardedAdsGradually();
  void LoadRewardedAd(const std::string& adUnitId);
  Task<> LoadRewardedWithDelay(float seconds, std::string adUnitId);
  std::string AdUnitOf(const AdPlacementData& placement) const;

  void OnRewardedAdLoadedEvent();
  void OnRewardedAdLoadFailedEvent(const std::string& adUnitId, const AdError& error);
  void OnRewardedAdDisplayedEvent(const AdInfo& ad);
  void OnRewardedAdFailedToDisplayEvent(const AdInfo& ad, const AdError& error);
  void OnRewardedAdClickedEvent(const AdInfo& ad);
  void OnRewardedAdHiddenEvent(const AdInfo& ad);
  void OnRewardedAdReceivedRewardEvent(const AdInfo& ad);
  void OnRewardedAdRevenuePaidEvent();

  void FinishWatch();
  void SendWatched(std::string_view outcome, const AdInfo& ad);

  Inject<IRewardedAdsSdk> _sdk;
  Inject<IPreferences> _preferences;
  Inject<Settings> _settings;
  Inject<Game::LostConnectionController> _lostConnectionController;
  Inject<IExternalController> _externalController;
  TypedLogger<ApplovinAdvertisingController> _logger;

  bool _isInited = false;
  int _retryAttempt = 0;  // failed loads since the last good one, over all ad units
  std::optional<PendingWatch> _pendingWatch;
  BaseAdResult _result;  // of the latest show, as far as it has come
};

}  // namespace bw::Core
