/*
 * Spreads one game event over the Facebook, AppsFlyer and Firebase bridges, so that callers report
 * it once. Development builds return before anything is logged or sent. The consent event goes to
 * AppsFlyer alone and is remembered in the preferences, so it is not repeated at later starts.
 */
#include "services/bridges/external_controller.h"

#include "engine/platform/preferences.h"
#include "services/bridges/apps_flyer_controller.h"
#include "services/bridges/facebook_controller.h"
#include "services/bridges/firebase_controller.h"
#include "shell/version_origin.h"

namespace bw::Core {
namespace {

constexpr const char* GdprSentKey = "GdprSent";

}  // namespace

void ExternalController::SendLevel(int level) {
  if (VersionOrigin::IsDevVersion()) return;
  _logger.Log("Send level {0}", level);
  _facebookController->SendLevelEvent(level);
  _appsFlyerController->SendLevelEvent(level);
  _firebaseController->SendLevelEvent(level);
}

void ExternalController::SendPurchase(float value, const std::string& currency, const std::string& id) {
  if (VersionOrigin::IsDevVersion()) return;
  _logger.Log("Send purchase {0} {1} {2}", value, currency, id);
  // The Facebook bridge gets no product id; the other two do.
  _facebookController->SendPurchaseEvent(value, currency);
  _appsFlyerController->SendPurchaseEvent(value, currency, id);
  _firebaseController->SendPurchaseEvent(value, currency, id);
}

void ExternalController::SendAdWatched(double value) {
  if (VersionOrigin::IsDevVersion()) return;
  _logger.Log("Send ad watched {0}", value);
  _facebookController->SendAdWatched(value);
  // Watched ads go to two bridges only; Firebase is not told here.
  _appsFlyerController->SendAdWatched(value);
}

void ExternalController::SendSecondLocCompleted() {
  if (VersionOrigin::IsDevVersion()) return;
  _logger.Log("Send second loc completed");
  _facebookController->SendSecondLocCompleted();
  _appsFlyerController->SendSecondLocCompleted();
  _firebaseController->SendSecondLocCompleted();
}

void ExternalController::SendGDPR() {
  if (VersionOrigin::IsDevVersion()) return;
  _logger.Log("Send gdpr");
  if (_preferences->GetInt(GdprSentKey) == 1) return;
  _appsFlyerController->SendGDPR();
  // The mark follows the send, so if sending throws, the mark stays unset and the next call tries
  // again.
  _preferences->SetInt(GdprSentKey, 1);
  // This runs inside start-up, which a full disk must not end.
  Guarded([this] { _preferences->Save(); });
}

}  // namespace bw::Core
