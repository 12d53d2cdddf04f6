/*
 * Assembles the whole game in one container: process settings first, then the signal bus and
 * Runner, then the groups of rows, purchases and finally the two classes that act on pause and
 * quit. InstallGame only registers and prepares; the steps of start-up themselves belong to
 * Runner.
 */
#include "shell/startup/game_installer.h"

#include "engine/core/container.h"
#include "engine/events/signal_bus.h"
#include "engine/platform/lifecycle.h"
#include "services/purchases/purchase_installer.h"
#include "shell/frame/coroutine_helper.h"
#include "shell/logging/logger.h"
#include "shell/startup/core_application.h"
#include "shell/startup/runner.h"
#include "shell/version_origin.h"

namespace bw::Core {
namespace {

constexpr LoggerSettings Logging{.IsLogEnabled = true, .ShowClasses = true};

}  // namespace

void InstallGame(Container& container) {
  // Has to stay first, so that whatever the rows below create already logs with these settings.
  SetUpProcess();
  container.BindSelf<SignalBus>();
  container.BindSelf<Runner>().Eager();
  BindTemplates(container);
  BindCoreServices(container);
  BindStatistics(container);
  BindGameControllers(container);
  BindVisual(container);
  BindExternal(container);
  BindCheats(container);
  PurchaseServiceInstaller::Install<PurchaseDelegate, StatisticPurchaseAnalytics>(container);

  // The helper first: what its receivers note as the game quits is then in the last save.
  container.BindSelf<CoroutineHelper>().Eager();
  container.BindSelf<CoreApplication>().Eager();
}

void SetUpProcess() {
  // Lifecycle is resolved before InstallGame adds its first row, so it must have been registered
  // beforehand.
  VersionOrigin::SetStringVersion(Resolve<Lifecycle>().Version());
  LoggerSettings::Current() = Logging;
  Log::SetFilter(Logging.IsLogEnabled ? LogLevel::Info : LogLevel::Error);
}

}  // namespace bw::Core
