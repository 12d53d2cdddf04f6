/*
 * Builds the service container, passes focus, pause and quit on to the lifecycle, and takes
 * everything down in a fixed order. Preferences are saved on each change to paused and once more
 * at the end of quitting.
 */
#include "engine/app/application.h"

#include "engine/assets/assets.h"
#include "engine/assets/catalogue.h"
#include "engine/core/log.h"
#include "engine/platform/disk_room.h"
#include "engine/platform/preferences.h"
#include "engine/render/draw_scene.h"

namespace bw {
namespace {

// A save that hangs must not keep the player from leaving.
constexpr double LongestQuitSeconds = 10;

void SavePreferences() {
  Guarded([] { Resolve<IPreferences>().Save(); });
}

}  // namespace

Application::ProcessState::~ProcessState() {
  ResetAssets();
  DiskRoom::ForgetSaveBytes();
}

Application::Application(IPlatform& platform, const Program& program) : _lifecycle(program.Version) {
  try {
    _container.BindInstance(_input);
    _container.BindInstance(_lifecycle);
    _container.BindInstance(_startUpFault);
    // Kept before the installers run, so a fault in the assets is already on record when services
    // are built.
    _startUpFault.Keep(Assets().DamagedGroup());
    platform.Install(_container);
    program.Install(_container);
    _container.Build();
  } catch (...) {
    // The destructor does not run for an object whose constructor throws, so the teardown is
    // called by hand.
    TakeDown();
    throw;
  }
}

Application::~Application() { TakeDown(); }

// Nothing may run any more while the nodes go, and they go while the services that they use still stand.
void Application::TakeDown() {
  _container.Shutdown();
  _stage.Clear();
}

const DrawList& Application::BuildFrame() {
  DrawScene(_frame);
  // The same list is reused for each frame, so the reference shows new content after the next
  // call.
  return _frame;
}

void Application::SetFocused(bool focused) {
  // Repeated reports of the same state are swallowed, so listeners hear only real changes.
  if (std::exchange(_focused, focused) != focused) Guarded([&] { _lifecycle.FocusChanged(focused); });
}

void Application::SetPaused(bool paused) {
  if (std::exchange(_paused, paused) == paused) return;
  Guarded([&] { _lifecycle.PauseChanged(paused); });
  if (paused) SavePreferences();
}

void Application::Quit(const std::function<void()>& runFrame) {
  SetFocused(false);
  SetPaused(true);
  Guarded([&] { _lifecycle.Quitting(); });

  const double deadline = Time::Realtime() + LongestQuitSeconds;
  while (IsBusy() && Time::Realtime() < deadline) runFrame();
  if (_lifecycle.HasUnfinishedWork()) Log::Error("Quitting with work unfinished");
  // Saves again, since the frames run above may have changed preferences after the save made on
  // pausing.
  SavePreferences();
}

}  // namespace bw
