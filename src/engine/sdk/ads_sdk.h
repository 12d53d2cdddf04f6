// The advertising SDKs, as the game needs them. Every answer comes on the main thread and in a later frame.
#pragma once

#include <string>

#include "engine/core/enum.h"
#include "engine/events/event.h"

namespace bw {

struct AdInfo {
  std::string AdUnitId;
  std::string Placement;
  std::string NetworkName;
  std::string CreativeIdentifier;
  double Revenue = 0;
};

BW_ENUM(AdErrorCode, Unspecified, NoFill, NetworkError, AdNotReady, AdAlreadyShowing);

struct AdError {
  AdErrorCode Code = AdErrorCode::Unspecified;
  std::string Message;
  std::string MediatedNetworkErrorMessage;
  std::string AdLoadFailureInfo;
};

// Rewarded video, mediated between networks. An ad unit holds one ad: it is loaded, shown, and loaded again.
class IRewardedAdsSdk {
 public:
  virtual ~IRewardedAdsSdk() = default;

  virtual void InitializeSdk(std::string sdkKey) = 0;
  virtual void SetHasUserConsent(bool hasConsent) = 0;
  virtual void SetDoNotSell(bool doNotSell) = 0;
  virtual void LoadRewardedAd(std::string adUnitId) = 0;
  virtual bool IsRewardedAdReady(const std::string& adUnitId) const = 0;
  virtual void ShowRewardedAd(std::string adUnitId, std::string placement) = 0;
  virtual bool IsInitialized() const = 0;
  // The vendor's own page on how the networks are set up.
  virtual void ShowMediationDebugger() = 0;

  Event<> Initialized;
  Event<const AdInfo&> Loaded;
  Event<const std::string&, const AdError&> LoadFailed;  // the ad unit
  Event<const AdInfo&> Displayed;
  Event<const AdInfo&, const AdError&> DisplayFailed;
  Event<const AdInfo&> Clicked;
  Event<const AdInfo&> RevenuePaid;
  Event<const AdInfo&> ReceivedReward;
  Event<const AdInfo&> Hidden;
};

BW_ENUM(AdNetworkError, Unknown);

// One of the mediated networks, which wants to be started by the game itself.
class IAdNetworkSdk {
 public:
  virtual ~IAdNetworkSdk() = default;

  virtual bool IsSupported() const = 0;
  virtual bool IsInitialized() const = 0;
  virtual void Initialize(std::string gameId, bool testMode) = 0;

  Event<> InitializationComplete;
  Event<AdNetworkError, const std::string&> InitializationFailed;
};

}  // namespace bw
