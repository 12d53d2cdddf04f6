// The advertising SDKs without advertisers: every ad is the same placeholder card. They answer in a later frame.
#pragma once

#include <optional>
#include <set>

#include "engine/async/task.h"
#include "engine/core/inject.h"
#include "engine/sdk/ads_sdk.h"

namespace bw {

class BoundedLog;
class IHttpTransport;
class ISandboxScreens;

// A view raises Displayed, then RevenuePaid and ReceivedReward if it is watched to its end, then Hidden.
class SandboxRewardedAds final : public IRewardedAdsSdk, public Scoped {
 public:
  // What a test can make go wrong.
  struct {
    std::optional<AdErrorCode> Load, Display;
  } Faults;

  void InitializeSdk(std::string sdkKey) override;
  void SetHasUserConsent(bool hasConsent) override;
  void SetDoNotSell(bool doNotSell) override;
  void LoadRewardedAd(std::string adUnitId) override { Load(std::move(adUnitId)); }
  bool IsRewardedAdReady(const std::string& adUnitId) const override { return _ready.contains(adUnitId); }
  void ShowRewardedAd(std::string adUnitId, std::string placement) override;
  bool IsInitialized() const override { return _isInitialized; }
  // The sandbox has no such page, and logs which units hold an ad.
  void ShowMediationDebugger() override;

 private:
  Task<> Load(std::string adUnitId);
  Task<> Show(AdInfo ad);

  Inject<BoundedLog> _log;
  Inject<IHttpTransport> _transport;
  Inject<ISandboxScreens> _screens;
  std::set<std::string> _ready;
  bool _isInitialized = false, _isShowing = false;
};

class SandboxAdNetwork final : public IAdNetworkSdk, public Scoped {
 public:
  std::optional<AdNetworkError> Fault;

  bool IsSupported() const override { return true; }
  bool IsInitialized() const override { return _isInitialized; }
  void Initialize(std::string gameId, bool testMode) override;

 private:
  Inject<BoundedLog> _log;
  bool _isInitialized = false;
};

}  // namespace bw
