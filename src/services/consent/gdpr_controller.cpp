/*
 * Settles consent in two stages: the platform's form first, then the game's own window if the
 * first stage returns false. Both stages share the AcceptPolicyKey preference, which the form's
 * path writes and the window's path reads. An acceptance through the form therefore also keeps the
 * game's window away on a later run where the platform fails.
 */
#include "services/consent/gdpr_controller.h"

#include "engine/platform/preferences.h"
#include "engine/sdk/consent_sdk.h"
#include "services/analytics/action_vocabulary.h"
#include "services/analytics/statistic_gdpr_controller.h"
#include "shell/factories/factories.h"
#include "shell/version_origin.h"
#include "ui/consent/accept_policy.h"
#include "ui/views/views_installer.h"

namespace bw::Core {

Task<> GoogleGdprService::RequestConsentAsync() {
  if (!co_await TryPlatformConsent()) co_await ShowInternalConsent();
}

// True means that consent is settled and no window is needed. False covers both an error and the
// plain case of no form being available.
Task<bool> GoogleGdprService::TryPlatformConsent() {
  if (const auto error = co_await _sdk->UpdateConsentInformation({.Geography = DebugGeography::Other})) {
    _logger.LogWarn("UMP Update failed: {0}", *error);
    co_return false;
  }
  if (!_sdk->IsConsentFormAvailable()) {
    _logger.Log("Consent form not required — showing internal consent...");
    co_return false;
  }
  if (const auto error = co_await _sdk->LoadForm()) {
    _logger.LogWarn("UMP load error: {0}", *error);
    _logger.LogWarn("UMP form failed to load, fallback to internal consent");
    co_return false;
  }
  // With the status already Obtained, the form is not shown and no statistic is sent.
  if (_sdk->Status() != ConsentStatus::Obtained && !co_await TryShowForm()) co_return false;
  _logger.Log("Consent result: {0}", _sdk->Status());
  co_return true;
}

Task<bool> GoogleGdprService::TryShowForm() {
  const auto report = [this](const char* action) {
    _statisticGdprController->SendGdprEvent(StatisticEventActionsName::Gdpr, action, VersionOrigin::GetIntAppVersion());
  };
  // The form is opened first and awaited later, so that the Show event goes out while the player
  // still has it before them.
  const Task<IConsentSdk::Error> dismissal = _sdk->ShowForm();
  report(StatisticEventActionsAction::Show);
  if (const auto error = co_await dismissal) {
    _logger.LogWarn("UMP show failed: {0}", *error);
    co_return false;
  }
  // Reached only when the form closed without an error. The key's presence is what counts, not its
  // text.
  _preferences->SetString(AcceptPolicyKey, "Accept");
  report(StatisticEventActionsAction::Accept);
  co_return true;
}

Task<> GoogleGdprService::ShowInternalConsent() {
  if (_preferences->HasKey(AcceptPolicyKey)) co_return _logger.Log("Already accept policy");
  _logger.Log("Showing custom internal consent UI...");
  // Parented to the loading canvas, as this runs before the first scene.
  const Ref<UI::AcceptPolicy> window = co_await _factoryService->CreateNotPreloaded<UI::AcceptPolicy>(
      "AcceptPolicy", Resolve<UI::LoadingCanvas>().GetNode());
  _logger.Log("cretated");
  co_await window->ShowWithParameters();
}

}  // namespace bw::Core
