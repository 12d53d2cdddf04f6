/*
 * Turns game events into named attribution events and keeps what the service needs remembered in
 * the player's saved statistic data. OnInit wires up the SDK callbacks, starts the SDK and reports
 * the day; after that the Send methods go through TrackEvent, which logs the event and passes it
 * to the sender. Some events depend on an exact milestone, others on a saved counter or day that
 * is written back so that they do not repeat. The SDK's answers return through the handlers set in
 * SubscribeToSdk.
 */
#include "services/bridges/apps_flyer_controller.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/json/serialize.h"
#include "engine/platform/settings.h"
#include "engine/sdk/reporting_sdks.h"
#include "services/analytics/statistic_controller.h"
#include "services/analytics/statistic_data.h"
#include "services/analytics/statistic_data_access.h"
#include "shell/version_origin.h"
#include "state/player/user_controller.h"
#include "state/player/user_data.h"

namespace bw::Core {
namespace {

struct Milestone {
  int Value;
  const char* EventType;
};

// Keyed by whole days since install. Days between the entries, such as 4 or 8, have no event.
constexpr Milestone InstallDays[] = {
    {0, "af_enter_0_day"}, {1, "af_enter_1_day"},   {2, "af_enter_2_day"},   {3, "af_enter_3_day"},
    {7, "af_enter_7_day"}, {14, "af_enter_14_day"}, {21, "af_enter_21_day"}, {30, "af_enter_30_day"},
};
// Keyed by the highest completed level, while the name carries the level that comes next: 5
// completed gives "af_level_start_6".
constexpr Milestone CompletedLevels[] = {
    {5, "af_level_start_6"},   {9, "af_level_start_10"},   {19, "af_level_start_20"},
    {49, "af_level_start_50"}, {99, "af_level_start_100"},
};
constexpr Milestone FirstDayVirtualPurchases[] = {{1, "af_virtual_purchase_1_24h"}, {5, "af_virtual_purchase_5_24h"}};
constexpr int HoursInFirstDay = 24;

// Matches exactly and returns null otherwise, so a milestone that was jumped over is not made up
// for later: a player away on day 7 who returns on day 8 gets no day event.
const char* EventAt(std::span<const Milestone> milestones, int value) {
  const auto found = std::ranges::find(milestones, value, &Milestone::Value);
  return found == milestones.end() ? nullptr : found->EventType;
}

}  // namespace

void AppsFlyerController::OnInit() {
  // The handlers are in place before Init and Start, so that an early answer from the SDK is not
  // missed.
  SubscribeToSdk();
  _sdk->Init(_settings->AttributionDevKey);
  _sdk->SetIsDebug(!VersionOrigin::IsReleaseVersion());
  // The SDK is told to wait before it is given the player's id and is released afterwards, so that
  // the session is logged under that id.
  _sdk->WaitForCustomerUserId(true);
  _sdk->SetCustomerUserAndLogSession(Saved().UserId);
  _sdk->WaitForCustomerUserId(false);
  _sdk->Start();
  // Must be set before SendEventRt. TrackEvent would otherwise drop the login event, although its
  // day would already be saved as reported.
  _isStarted = true;
  SendEventRt();
}

void AppsFlyerController::SubscribeToSdk() {
  // The inner lambda outlives this call, so it copies the prefix pointer; the prefixes are
  // literals and stay valid.
  const auto logAs = [this](const char* prefix) {
    return [this, prefix](const std::string& text) { _logger.Log("{0}{1}", prefix, text); };
  };
  _sdk->ConversionDataSuccess.Subscribe(*this, [this](const std::string& data) { OnConversionDataSuccess(data); });
  _sdk->ConversionDataFail.Subscribe(*this, logAs("onConversionDataFail! error = "));
  _sdk->AppOpenAttribution.Subscribe(*this, logAs("onAppOpenAttribution! attributionData = "));
  _sdk->AttributionFailure.Subscribe(*this, logAs("onAppOpenAttributionFailure! error = "));
  _sdk->EventSent.Subscribe(*this, [this](int id) {
    _logger.Log("OnSendEventSuccess! id = {0}", id);
    _sender.RemoveEventData(id);
  });
  _sdk->EventFailed.Subscribe(*this, [this](int id, int status, const std::string& cause) {
    _logger.Log("OnSendEventFail! id = {0}", id);
    _sender.SendingFailedHandler(id, status, cause);
  });
}

// The day's event goes out at every start on that day; the login only at the first.
void AppsFlyerController::SendEventRt() {
  const int day = _statisticDataAccess->GetLifeTimeInDay(Saved().installTime);
  if (const char* eventType = EventAt(InstallDays, day)) TrackEvent(eventType);
  // A reference into the saved data, so the assignment below changes what SaveUserData stores.
  // With 3 saved, another start on day 3 returns early; a start on day 5 saves 5 and sends "lt" as
  // 5. A day lower than the saved one sends no login either.
  int& lastLoginDay = Saved().AppsFlyerData.lastSendLtValue;
  if (lastLoginDay >= day) return;
  lastLoginDay = day;
  TrackEvent("af_login", {{"lt", std::to_string(day)}});
  _userController->SaveUserData(true, true);
}

void AppsFlyerController::SendBankShowEvent() { SendOnce("bankShow", Saved().AppsFlyerData.sendCountBankShow); }
void AppsFlyerController::SendBankMoreEvent() { SendOnce("bankMore", Saved().AppsFlyerData.sendCountBankMore); }
void AppsFlyerController::SendBankOpenEvent() { SendOnce("bankOpen", Saved().AppsFlyerData.sendCountBankOpen); }
void AppsFlyerController::SendTutorialEndEvent() { TrackEvent("af_tutorial_complete"); }

void AppsFlyerController::SendLevelStartEvent(int maxCompletedLevel) {
  if (const char* eventType = EventAt(CompletedLevels, maxCompletedLevel)) TrackEvent(eventType);
}

void AppsFlyerController::SendLevelEvent(int level) {
  _logger.Log("Log level event! level = {0}", level);
  TrackEvent("af_level_achieved", {{"af_level", std::to_string(level)}});
}

void AppsFlyerController::SendPurchaseEvent(float value, const std::string& currency, const std::string& id) {
  const std::string price = fmt::to_string(value);
  _logger.Log("SendPurchaseEvent with params value:{0} currency:{1} id:{2}", price, currency, id);
  // The same text serves as price and revenue, since the event stands for a single item.
  TrackEvent("af_purchase",
             {{"af_content_id", id}, {"af_price", price}, {"af_currency", currency}, {"af_revenue", price}});
}

void AppsFlyerController::SendVirtualPurchaseEvent() {
  // Hour 23 still counts and hour 24 no longer does. The purchase count is then read as it stands
  // at the call: 1 and 5 send an event, 2 to 4 send none.
  if (_statisticDataAccess->GetLifeTimeInHours(Saved().installTime) >= HoursInFirstDay) return;
  if (const char* eventType = EventAt(FirstDayVirtualPurchases, Saved().transactionHard)) TrackEvent(eventType);
}

void AppsFlyerController::SendSecondLocCompleted() {
  _logger.Log("location_completed_2");
  TrackEvent("location_completed_2", {{"af_level", "1"}});
}

void AppsFlyerController::SendAdWatched(double value) {
  _logger.Log("ad_impression");
  TrackEvent("ad_impression", {{"af_revenue", fmt::to_string(value)}});
}

void AppsFlyerController::SendGDPR() {
  _logger.Log("gdpr_consent");
  TrackEvent("gdpr", {{"gdpr", "true"}});
}

// The counter is a reference into the saved data. At 0 the event goes out, the counter becomes 1
// and is saved, so later calls return at once, after a restart too.
void AppsFlyerController::SendOnce(const std::string& eventType, int& sendCount) {
  if (sendCount != 0) return;
  TrackEvent(eventType);
  ++sendCount;
  _userController->SaveUserData(true, true);
}

void AppsFlyerController::TrackEvent(const std::string& eventType, std::vector<AppsFlyerPluginDataItem> args) {
  _logger.Log("AppsFlyerController TrackEvent! eventType = {0}", eventType);
  if (_isStarted) _sender.TrackEvent(eventType, {std::move(args)});
}

void AppsFlyerController::OnConversionDataSuccess(const std::string& data) {
  _logger.Log("onConversionDataSuccess! conversionData = {0}", data);
  // The flag is set by the first conversion data whether or not this is an install, so a repeated
  // callback cannot register the player twice in one run.
  if (!std::exchange(_alreadySentCompleteRegistration, true) && _statisticController->IsInstall())
    TrackEvent("af_complete_registration", {{"af_registration_method", ""}});
  try {
    // The text is parsed before anything is assigned, so unreadable data throws with the old
    // attribution still whole. The handler then clears it, unless the text was empty, in which
    // case the old one stays.
    Saved().AppsFlyerData.attribution = FromJson<AppsFlyerAttribution>(data);
    _userController->SaveUserData(true, true);
  } catch (const std::exception& error) {
    _logger.Log("Error on deserialize appsflyer attribution! {0}", error.what());
    if (!data.empty()) Saved().AppsFlyerData.attribution = {};
  }
}

// Gives a reference into the player's own data, so writes through it count as changes to the save
// but reach the disk only with SaveUserData.
StatisticData& AppsFlyerController::Saved() { return *_userController->User().StatisticData; }

}  // namespace bw::Core
