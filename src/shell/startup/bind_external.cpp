/*
 * Registers the bridges to outside services, such as analytics and crash reporting, together with
 * vibration, so that the game can reach them through interfaces.
 */
#include "engine/core/container.h"
#include "services/bridges/apps_flyer_controller.h"
#include "services/bridges/crashlytics_controller.h"
#include "services/bridges/external_controller.h"
#include "services/bridges/facebook_controller.h"
#include "services/bridges/firebase_controller.h"
#include "shell/device/vibration_controller.h"
#include "shell/startup/game_installer.h"

namespace bw::Core {

void BindExternal(Container& container) {
  container.BindInterfacesAndSelf<CrashlyticsController, ICrashlyticsController>();
  container.BindInterfacesAndSelf<VibrationController, IVibrationController>();
  container.BindInterfacesAndSelf<AppsFlyerController, IAppsFlyerController>();
  container.BindInterfacesAndSelf<FacebookController, IFacebookController>();
  // The one binding here marked eager, so it does not wait for another class to ask for it first.
  container.BindInterfacesAndSelf<FirebaseController, IFirebaseController>().Eager();
  container.BindInterface<IExternalController, ExternalController>();
}

}  // namespace bw::Core
