/*
 * Registers the debug console, the cheat classes and the screenshot tool, but only where cheats
 * are enabled; elsewhere none of them is bound here, so other code must not count on them.
 */
#include "devtools/cheats/cheat_actions.h"
#include "devtools/cheats/cheat_controller.h"
#include "devtools/cheats/screenshot.h"
#include "devtools/console/debug_console.h"
#include "engine/core/container.h"
#include "shell/startup/game_installer.h"
#include "shell/version_origin.h"

namespace bw::Core {

void BindCheats(Container& container) {
  if (!VersionOrigin::IsCheatsEnabled()) return;
  container.BindSelf<DebugConsole>();
  container.BindSelf<CheatActions>();
  container.BindInterfacesAndSelf<CheatController>();
  container.BindInterfaces<Screenshot>();
}

}  // namespace bw::Core
