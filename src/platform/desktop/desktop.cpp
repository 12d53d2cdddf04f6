#include "platform/desktop/desktop.h"

#include <chrono>
#include <iostream>
#include <thread>

#include "engine/app/application.h"
#include "engine/assets/assets.h"
#include "engine/assets/catalogue.h"
#include "platform/desktop/desktop_device.h"
#include "platform/desktop/game_window.h"
#include "platform/desktop/loudspeaker.h"
#include "platform/desktop/quit_signals.h"
#include "platform/desktop/system_clock.h"
#include "platform/desktop/window_events.h"
#include "platform/local/back_end_process.h"
#include "platform/local/local_services.h"
#include "platform/posix/console_log.h"
#include "platform/posix/curl_transport.h"
#include "platform/posix/disk.h"
#include "platform/posix/folder_lock.h"
#include "platform/posix/no_vibrator.h"
#include "platform/posix/preferences_file.h"

namespace bw {
namespace {

// How often a minimised game looks whether it is wanted back.
constexpr int PausedFrameRate = 10;

std::string GameFolder() { return sdl::Own(SDL_GetPrefPath("", "Brasswick"), "find a folder for the game").get(); }

// Tells the player, in a box of its own and on the standard error stream, why the game did not start.
void Refuse(const std::exception& reason) {
  std::cerr << reason.what() << '\n';
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "Brasswick", reason.what(), nullptr);
}

// Sleeps from one frame to the next. A late frame is not made up for.
class Pacer {
 public:
  void Sleep(int framesPerSecond) {
    if (framesPerSecond < 1) return;
    _due = std::max(_due + Clock::duration(std::chrono::seconds(1)) / framesPerSecond, Clock::now());
    std::this_thread::sleep_until(_due);
  }

  float TakeElapsedSeconds() {
    const auto now = Clock::now();
    return std::chrono::duration<float>(now - std::exchange(_lastFrame, now)).count();
  }

 private:
  using Clock = std::chrono::steady_clock;
  Clock::time_point _due = Clock::now(), _lastFrame = _due;
};

class Desktop final : public IPlatform {
 public:
  void Install(Container& container) override {
    container.BindInstance<IClock>(_clock);
    container.BindInstance<IFileSystem>(_disk);
    container.BindInstance<IPreferences>(_preferences);
    container.BindInstance<IDevice>(_device);
    container.BindInstance<IVibrator>(_vibrator);
    container.BindInstance<IHttpTransport>(_transport);
    _services.Install(container);
    if (_loudspeaker) container.BindInstance<IAudioOutput>(*_loudspeaker);
  }

  void Run(const Program& program) {
    Application application(*this, program);
    WindowEvents events(_window, application);
    while (!events.CloseRequested() && !_signals.Requested() && !application.QuitRequested()) {
      _window.Measure();
      events.Pump();
      const bool paused = _window.IsMinimised();
      application.SetPaused(paused);
      if (_loudspeaker) _loudspeaker->SetPaused(paused);
      // As on a phone, a paused game stands still; but a save that the pause began is seen through.
      if (!paused || application.IsBusy()) application.Step(_pacer.TakeElapsedSeconds());
      if (!paused) Show(application.BuildFrame());
      _pacer.Sleep(paused ? PausedFrameRate : _device.TargetFrameRate());
    }
    application.Quit([&] {
      _pacer.Sleep(_device.TargetFrameRate());
      application.Step(_pacer.TakeElapsedSeconds());
    });
  }

 private:
  // Without a port the hosts stay empty, and the game plays as it does offline. It starts before the sound, so that
  // no more of the game's threads are running than need be when the process is copied.
  std::optional<BackEndProcess> StartBackEnd() {
    std::optional<BackEndProcess> backEnd;
    if (_services.NeedsBackEnd()) {
      Guarded([&] {
        backEnd.emplace(_services.GetBackEnd());
        _services.UseBackEndAt(backEnd->Address());
      });
    }
    return backEnd;
  }

  void Show(const DrawList& frame) {
    Painter& painter = _window.GetPainter();
    painter.Prepare(Assets().ClaimedPages());
    _window.Draw(frame);
    if (const auto file = _device.TakeCaptureRequest()) Guarded([&] { painter.Capture(*file); });
    painter.Present();
  }

  Disk _disk{GameFolder()};
  FolderLock _lock{_disk};  // before anything else that reads or writes the folder
  QuitSignals _signals;
  SystemClock _clock;
  PreferencesFile _preferences{_disk};
  GameWindow _window;
  DesktopDevice _device{_disk};
  NoVibrator _vibrator;
  LocalServices _services{_disk, _clock};
  CurlTransport _transport{_services.GetSettings().CertificateFile};
  std::optional<BackEndProcess> _backEnd = StartBackEnd();
  std::unique_ptr<Loudspeaker> _loudspeaker = Loudspeaker::Open();
  Pacer _pacer;
};

}  // namespace

int RunOnDesktop(const Program& program) {
  const ConsoleLog console;
  try {
    Desktop().Run(program);
    return 0;
  } catch (const FolderInUse& running) {
    Refuse(running);
    return 1;
  } catch (const std::exception& error) {
    Log::Error(error.what());
    return 1;
  }
}

}  // namespace bw
