/*
 * Brings the app-events SDK up in a start-up task of its own, and turns the game's calls into
 * named events with a parameter or two. Purchases are the exception: they are written to the log
 * and go no further.
 */
#include "services/bridges/facebook_controller.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/sdk/reporting_sdks.h"
#include "shell/version_origin.h"

namespace bw::Core {
namespace {

constexpr const char* LevelAchieved = "fb_mobile_level_achieved";
constexpr const char* Level = "fb_level";

}  // namespace

// An SDK that is already initialized goes straight to activation.
Task<> FacebookController::Activate() {
  if (!_sdk->IsInitialized()) {
    LogState("Initializing the app events SDK");
    co_await _sdk->Initialize();
  }
  // Asked again because the wait can end without a ready SDK, and then the activation is skipped.
  if (!_sdk->IsInitialized()) co_return LogState("Failed to initialize the app events SDK");
  _sdk->ActivateApp();
  LogState("App activated");
}

// Silences the start-up messages in play-test builds. The event methods log directly, so theirs
// still appear.
void FacebookController::LogState(std::string_view text) {
  if (!VersionOrigin::IsPlayTestVersion()) _logger.Log(text);
}

void FacebookController::SendPurchaseEvent(float price, std::string currency) {
  Log::Info(fmt::format("Facebook log purchase event! price = {} currency = {}", price, ToUpper(currency)));
}

void FacebookController::SendLevelEvent(int level) {
  _logger.Log("Log level event! level = {0}", level);
  _sdk->LogAppEvent(LevelAchieved, {{Level, level}});
}

void FacebookController::SendSecondLocCompleted() {
  _logger.Log("location_completed_2");
  _sdk->LogAppEvent("location_completed_2", {{Level, 1}});
}

void FacebookController::SendAdWatched(double value) {
  _logger.Log("ad_impression");
  _sdk->LogAppEvent("ad_impression", {{"fb_revenue", value}});
}

void FacebookController::SendGDPR() {
  _logger.Log("gdpr");
  _sdk->LogAppEvent("GDPR", {{"gdpr", "true"}});
}

// Sends the same event as SendLevelEvent, with the level as text. It is not part of
// IFacebookController.
void FacebookController::LogAchieveLevelEvent(std::string level) {
  _sdk->LogAppEvent(LevelAchieved, {{Level, std::move(level)}});
}

}  // namespace bw::Core
