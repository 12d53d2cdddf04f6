/*
 * Keeps a set of the unit ids that hold an ad: a load adds one, a show takes it out, and the
 * card's result decides which events follow. Callers get no result from these calls, only events
 * in a later frame. The ad network shares the log but no other state.
 */
#include "platform/local/sandbox_ads.h"

#include "engine/async/wait.h"
#include "engine/core/format.h"
#include "engine/platform/http_transport.h"
#include "platform/local/bounded_log.h"
#include "platform/local/sandbox_screens.h"

namespace bw {
namespace {

AdError ErrorOf(AdErrorCode code) {
  const std::string message = Format("The sandbox has no ad to give: {0}", code);
  return {.Code = code, .Message = message, .AdLoadFailureInfo = message};
}

AdInfo PlaceholderAd(std::string adUnitId, std::string placement = {}) {
  return {std::move(adUnitId), std::move(placement), "Sandbox", "placeholder"};
}

}  // namespace

void SandboxRewardedAds::InitializeSdk(std::string) {
  _log->Write("ads: started");
  After(*this, 0, [this] {
    // Set before the event, so that a handler asking IsInitialized gets true.
    _isInitialized = true;
    Initialized();
  });
}

void SandboxRewardedAds::ShowMediationDebugger() {
  _log->Write("ads: mediation debugger");
  for (const std::string& adUnitId : _ready) _log->Write(Format("ads: {0} is ready", adUnitId));
}

void SandboxRewardedAds::SetHasUserConsent(bool hasConsent) {
  _log->Write(Format("ads: user consent {0}", hasConsent));
}

void SandboxRewardedAds::SetDoNotSell(bool doNotSell) { _log->Write(Format("ads: do not sell {0}", doNotSell)); }

void SandboxRewardedAds::ShowRewardedAd(std::string adUnitId, std::string placement) {
  Show(PlaceholderAd(std::move(adUnitId), std::move(placement)));
}

Task<> SandboxRewardedAds::Load(std::string adUnitId) {
  co_await NextFrame();
  // Read after the wait; an unreachable network outranks Faults.Load.
  const auto fault = _transport->IsNetworkReachable() ? Faults.Load : AdErrorCode::NetworkError;
  if (fault) co_return LoadFailed(adUnitId, ErrorOf(*fault));
  // A set holds one mark a unit, so two loads in a row still allow one show.
  _ready.insert(adUnitId);
  Loaded(PlaceholderAd(adUnitId));
}

// The mark is spent before the first wait, even if the show then fails: of two shows after one
// load, the second erases 0 and ends in AdNotReady.
Task<> SandboxRewardedAds::Show(AdInfo ad) {
  std::optional<AdErrorCode> fault = Faults.Display;
  if (_ready.erase(ad.AdUnitId) == 0) fault = AdErrorCode::AdNotReady;
  co_await NextFrame();
  // No wait lies between this check and setting the flag, so two shows cannot both pass.
  if (_isShowing) fault = AdErrorCode::AdAlreadyShowing;
  if (fault) co_return DisplayFailed(ad, ErrorOf(*fault));

  _isShowing = true;
  Displayed(ad);
  const bool isWatched = co_await _screens->ShowAd();
  _isShowing = false;
  // The reward waits for the card to close, so that the game does not go on unseen behind it.
  if (isWatched) {
    RevenuePaid(ad);
    ReceivedReward(ad);
  }
  Hidden(ad);
}

void SandboxAdNetwork::Initialize(std::string gameId, bool testMode) {
  _log->Write(Format("ad network: started for game {0}, test mode {1}", gameId, testMode));
  After(*this, 0, [this] {
    // Fault is read when the answer is due, not at the call.
    _isInitialized = !Fault;
    Fault ? InitializationFailed(*Fault, "The sandbox was told to fail") : InitializationComplete();
  });
}

}  // namespace bw
