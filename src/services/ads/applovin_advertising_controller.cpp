/*
 * Runs one rewarded show at a time on an SDK that answers through events. Once the SDK is
 * initialized, the handlers are subscribed and each ad unit is loaded. ShowAdAsync either answers
 * at once or parks the caller's callback in _pendingWatch with a provisional _result. The handlers
 * then correct _result, and FinishWatch counts the view and hands the result over. Failed loads
 * are retried after a growing delay, and an ad unit is loaded again after its ad has closed or
 * failed to display.
 */
#include "services/ads/applovin_advertising_controller.h"

#include <algorithm>

#include "engine/async/wait.h"
#include "engine/core/math.h"
#include "engine/platform/preferences.h"
#include "engine/platform/settings.h"
#include "net/time/server_controller.h"
#include "progression/home/lost_connection_controller.h"
#include "services/analytics/statistic_actions_controller.h"
#include "services/bridges/external_controller.h"
#include "services/consent/gdpr_controller.h"

namespace bw::Core {
namespace {

namespace Name = StatisticEventActionsName;
namespace Action = StatisticEventActionsAction;

constexpr float SecondsBetweenLoads = 0.2f;
// Caps the retry delay at 1 << 6, that is 64 seconds.
constexpr int LongestRetryExponent = 6;

}  // namespace

// Subscribes first, so that an Initialized event raised during InitializeSdk is not missed.
void ApplovinAdvertisingController::Init() {
  _sdk->Initialized.Subscribe(*this, &ApplovinAdvertisingController::OnSdkInit);
  _sdk->InitializeSdk(_settings->AdsSdkKey);
}

void ApplovinAdvertisingController::OnSdkInit() {
  _logger.Log("AppLovin SDK is initialized, start loading ads");
  _isInited = true;
  // The presence of the key is what counts; its value is not read. The flags are set before the
  // first load is requested.
  if (_preferences->HasKey(AcceptPolicyKey)) {
    _sdk->SetHasUserConsent(true);
    _sdk->SetDoNotSell(false);
  }
  using Self = ApplovinAdvertisingController;
  _sdk->Loaded.Subscribe(*this, &Self::OnRewardedAdLoadedEvent);
  _sdk->LoadFailed.Subscribe(*this, &Self::OnRewardedAdLoadFailedEvent);
  _sdk->Displayed.Subscribe(*this, &Self::OnRewardedAdDisplayedEvent);
  _sdk->DisplayFailed.Subscribe(*this, &Self::OnRewardedAdFailedToDisplayEvent);
  _sdk->Clicked.Subscribe(*this, &Self::OnRewardedAdClickedEvent);
  _sdk->Hidden.Subscribe(*this, &Self::OnRewardedAdHiddenEvent);
  _sdk->ReceivedReward.Subscribe(*this, &Self::OnRewardedAdReceivedRewardEvent);
  _sdk->RevenuePaid.Subscribe(*this, &Self::OnRewardedAdRevenuePaidEvent);
  LoadRewardedAdsGradually();
}

Task<> ApplovinAdvertisingController::LoadRewardedAdsGradually() {
  // Placements may share an ad unit, so each unit is collected once. The strings are copies, which
  // keeps the loop below valid across its waits even if the saved list changes. A state without a
  // model is skipped.
  std::vector<std::string> adUnitIds;
  for (const auto& state : SavedPlacements()) {
    const Ptr<AdPlacementData> model = state->GetBaseModel();
    if (model && std::ranges::count(adUnitIds, AdUnitOf(*model)) == 0) adUnitIds.push_back(AdUnitOf(*model));
  }
  for (const std::string& adUnitId : adUnitIds) {
    LoadRewardedAd(adUnitId);
    co_await Delay(SecondsBetweenLoads);
  }
}

void ApplovinAdvertisingController::LoadRewardedAd(const std::string& adUnitId) {
  _sdk->LoadRewardedAd(adUnitId);
  _logger.Log("Started loading: {0}", adUnitId);
}

// Takes the id by value because the coroutine outlives the event that passed it by reference.
Task<> ApplovinAdvertisingController::LoadRewardedWithDelay(float seconds, std::string adUnitId) {
  co_await Delay(seconds);
  LoadRewardedAd(adUnitId);
}

// Maps the configured placement id to the network's own id; an id without an entry in the settings
// is used as it stands.
std::string ApplovinAdvertisingController::AdUnitOf(const AdPlacementData& placement) const {
  const std::string* networkId = _settings->AdUnitIds.Find(placement.PlacementId);
  return networkId ? *networkId : placement.PlacementId;
}

bool ApplovinAdvertisingController::IsAdAvailable(const AdPlacementData& placement) const {
  return _isInited && _sdk->IsRewardedAdReady(AdUnitOf(placement));
}

Task<> ApplovinAdvertisingController::ShowAdAsync(Ptr<ADPlacementState> placement, Callback callback,
                                                  CancellationToken token) {
  if (!callback) callback = [](const BaseAdResult&) {};
  const Ptr<AdPlacementData> model = placement ? placement->GetBaseModel() : nullptr;
  if (!model) co_return callback({});

  // The view still uses up one of the day's views, but _result and _pendingWatch are left alone
  // and no ad event is sent.
  if (IsSkippingAds()) {
    AdWatched(*placement);
    co_return callback({.Loaded = true, .Shown = true, .WithReward = true});
  }

  // Readiness is asked only after this wait, so that the answer is fresh when the show starts.
  const bool isOnline = co_await _lostConnectionController->CheckInternetAndShowPopupAsync(token);
  if (!isOnline || !IsAdAvailable(*model)) {
    Log::Info("AD is not available " + model->PlacementName);
    co_return callback({});
  }
  // Clears the click and reward of the previous show. Shown is assumed here and withdrawn if the
  // SDK reports a display failure.
  _result = {.Loaded = true, .Shown = true};
  // Must be set before ShowRewardedAd, whose events look for it. A watch still pending is dropped
  // without its callback, which is what cancels the task in Watch.
  _pendingWatch = {placement, std::move(callback)};
  _logger.Log("Start showing placement {0}", model->PlacementName);
  _sdk->ShowRewardedAd(AdUnitOf(*model), model->PlacementName);
}

void ApplovinAdvertisingController::OnRewardedAdLoadedEvent() {
  _retryAttempt = 0;
  _logger.Log("Rewarded video availability {0}", true);
  LoadedAction(AdType::Rewarded, true);
}

void ApplovinAdvertisingController::OnRewardedAdLoadFailedEvent(const std::string& adUnitId, const AdError& error) {
  _logger.Log("Rewarded video availability {0}", false);
  LoadedAction(AdType::Rewarded, false);
  _statisticActionsController->SendActionsEvent({.name1 = Name::VideoAds,
                                                 .action = Action::LoadFailed,
                                                 .str1 = adUnitId,
                                                 .str2 = error.AdLoadFailureInfo,
                                                 .str3 = error.MediatedNetworkErrorMessage,
                                                 .str4 = EnumName(error.Code),
                                                 .str5 = error.Message});
  // The first failure waits 2 seconds, then 4, 8, 16, 32 and 64, where it stays. The counter is
  // shared, so one unit's good load brings every unit's next delay back to 2.
  LoadRewardedWithDelay(static_cast<float>(1 << std::min(LongestRetryExponent, ++_retryAttempt)), adUnitId);
}

// Increase runs inside the event's initializer, so the count depends on this call: after 4
// displayed ads, int2 carries 5. Rewards play no part in it.
void ApplovinAdvertisingController::OnRewardedAdDisplayedEvent(const AdInfo& ad) {
  _logger.Log("Start showing ad event");
  _statisticActionsController->SendActionsEvent({.name1 = Name::VideoAds,
                                                 .action = Action::Start,
                                                 .int1 = 1,
                                                 .int2 = (Increase(Saved().WatchCount), Saved().WatchCount),
                                                 .str1 = "start",
                                                 .str3 = ad.Placement,
                                                 .str4 = EnumName(AdType::Rewarded),
                                                 .str5 = ad.NetworkName,
                                                 .str6 = ad.CreativeIdentifier});
}

void ApplovinAdvertisingController::OnRewardedAdFailedToDisplayEvent(const AdInfo& ad, const AdError& error) {
  _logger.Log("Failed showing video event: {0}", error.AdLoadFailureInfo);
  // Makes IsRewarded false, so FinishWatch calls back without counting a view.
  _result.Shown = false;
  SendWatched("canceled", ad);
  FinishWatch();
  LoadRewardedAd(ad.AdUnitId);
}

// A click does not end the watch. The flag is kept so that a later reward is reported as
// "clicked_and_watched", a second Watched event for the same show.
void ApplovinAdvertisingController::OnRewardedAdClickedEvent(const AdInfo& ad) {
  _result.Clicked = true;
  SendWatched("clicked", ad);
  _logger.Log("Ad Clicked");
}

// After a reward the watch is finished already. Before one, the caller must hear of it: it may have paused the run.
void ApplovinAdvertisingController::OnRewardedAdHiddenEvent(const AdInfo& ad) {
  LoadRewardedAd(ad.AdUnitId);
  FinishWatch();
}

void ApplovinAdvertisingController::OnRewardedAdReceivedRewardEvent(const AdInfo& ad) {
  _logger.Log("Ad Received reward");
  _result.WithReward = true;
  SendWatched(_result.Clicked ? "clicked_and_watched" : "watched", ad);
  _externalController->SendAdWatched(ad.Revenue);
  FinishWatch();
}

void ApplovinAdvertisingController::OnRewardedAdRevenuePaidEvent() { _logger.Log("Ad Revenue paid"); }

// Reward and closing both lead here, and emptying the slot first makes the second call do nothing.
// It also lets the callback start another show, whose pending watch then stays in place.
void ApplovinAdvertisingController::FinishWatch() {
  const std::optional<PendingWatch> watch = std::exchange(_pendingWatch, std::nullopt);
  if (!watch) return;
  // Copied because a show started by the callback overwrites _result. The view is counted before
  // the callback, so the caller reads up-to-date counters.
  const BaseAdResult result = _result;
  if (result.IsRewarded()) AdWatched(*watch->Placement);
  watch->OnComplete(result);
}

// The text slots differ from those of the Start event: the network name is in str4 here and in
// str5 there.
void ApplovinAdvertisingController::SendWatched(std::string_view outcome, const AdInfo& ad) {
  _statisticActionsController->SendActionsEvent({.name1 = Name::VideoAds,
                                                 .action = Action::Watched,
                                                 .int1 = _serverController->CheckInternet(),
                                                 .int2 = Saved().WatchCount,
                                                 .str1 = outcome,
                                                 .str2 = ToText(ad.Revenue),
                                                 .str3 = ad.Placement,
                                                 .str4 = ad.NetworkName,
                                                 .str5 = ad.CreativeIdentifier});
}

}  // namespace bw::Core
