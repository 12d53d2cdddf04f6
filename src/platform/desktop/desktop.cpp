#include "platform/desktop/desktop.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <optional>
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

constexpr const char* FolderName = "Brasswick";

std::string GameFolder() { return sdl::Own(SDL_GetPrefPath("", FolderName), "find a folder for the game").get(); }

// The folder that `GameFolder` makes, found as SDL finds it, but without making it.
std::string GameFolderToBe() {
  const char* data = std::getenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  std::string folder = data ? data : home ? std::string(home) + "/.local/share" : "~/.local/share";
  if (!folder.ends_with('/')) folder += '/';
  return folder + FolderName + '/';
}

std::string HelpOf(const DesktopProgram& program) {
  const std::string_view command = program.Command;
  std::string help = fmt::format("{} {}: {}\n\n", command, program.Make({}).Version, program.Summary);
  if (program.Operand.empty()) {
    help += fmt::format("Usage: {}\n       {} --help\n\n", command, command);
  } else {
    help += fmt::format("Usage: {} [{}]\n       {} --help\n\n  {}  {}\n\n", command, program.Operand, command,
                        program.Operand, program.OperandDoes);
  }
  help +=
      fmt::format("Everything that it writes lies in its folder, made at the first start:\n  {}\n\n", GameFolderToBe());
  help +=
      "The mouse is your thumb: click to tap, drag to scroll, or turn the wheel over a list or the map. Ctrl+V\n"
      "pastes into a text. Closing the window saves and quits.\n";
  if (!program.Keys.empty()) help += fmt::format("{}\n", program.Keys);
  help += "\nbrasswick-drive plays any of them without a display, from a script: see brasswick-drive --help\n";
  return help;
}

// What is wrong with the arguments, or nothing when the program takes them.
std::optional<std::string> Misread(std::span<char* const> arguments, const DesktopProgram& program) {
  size_t operands = 0;
  for (const std::string_view argument : arguments) {
    if (argument.size() > 1 && argument.starts_with('-')) return fmt::format("there is no option \"{}\"", argument);
    if (++operands > (program.Operand.empty() ? 0 : 1)) {
      return program.Operand.empty()
                 ? fmt::format("it takes no arguments, but was given \"{}\"", argument)
                 : fmt::format("it takes one {} at most, but was given \"{}\" as well", program.Operand, argument);
    }
  }
  return std::nullopt;
}

// Starts SDL's video subsystem and keeps it up in `video` for the window that follows; false when it cannot start.
// SDL takes no signal for itself, as it would the first two of `QuitSignals` where nobody had chosen to ignore them:
// while the game plays they ask it to quit, and before and after it they end the program as they end any other, a
// start whose box is open too.
bool StartVideo(std::optional<sdl::Video>& video) {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  try {
    video.emplace();
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

// SDL's drivers that draw nowhere: the one without a display, and the two that only stand in for one (`evdev` is the
// stand-in that reads the keyboard and mouse from the kernel's devices).
bool DrawsNowhere(std::string_view driver) {
  return driver.empty() || driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

class SdlStartDisplay final : public IStartDisplay {
 public:
  // Where no display answers, SDL falls back to a driver that draws nowhere; a game started there unasked would play
  // unseen, writing its save, until it is killed.
  bool IsSeen() const override { return !DrawsNowhere(SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : ""); }

  void ShowBox(const std::string& text) override {
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "Brasswick", text.c_str(), nullptr) != 0)
      std::cerr << "No box could be drawn to say so: " << SDL_GetError() << '\n';
  }
};

// The game's folder could not be made or held; the text is why.
struct UnusableFolder : std::runtime_error {
  UnusableFolder(std::string folder, const std::exception& reason)
      : std::runtime_error(reason.what()), Folder(std::move(folder)) {}
  std::string Folder;
};

// Runs one step of making or holding the game's folder. Whatever it throws is the folder's fault, but that another
// program holds it.
template <class Step>
auto OfTheFolder(Step&& step) -> decltype(step()) {
  try {
    return step();
  } catch (const FolderInUse&) {
    throw;
  } catch (const std::exception& reason) {
    throw UnusableFolder(GameFolderToBe(), reason);
  }
}

// What a start that ends says to the player.
std::string WhyItEnded(const std::exception& reason) {
  if (dynamic_cast<const FolderInUse*>(&reason)) return reason.what();  // its text is for the player already
  if (const auto* folder = dynamic_cast<const UnusableFolder*>(&reason)) {
    return fmt::format("Brasswick cannot start, as it cannot use its folder:\n{}\n\n{}", folder->Folder,
                       folder->what());
  }
  return fmt::format("Brasswick cannot start:\n{}", reason.what());
}

// Every start that ends before the game plays ends here: it says why on the standard error stream, and in a box where
// the player looks when there is a display to draw it on.
int EndStart(const std::exception& reason, IStartDisplay* seen) {
  const std::string why = WhyItEnded(reason);
  std::cerr << why << '\n';
  if (seen) seen->ShowBox(why);
  return 1;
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

  // Puts the program together; it throws when the program cannot be.
  void Start(const Program& program) { _application.emplace(*this, program); }

  void Run() {
    Application& application = *_application;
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

  Disk _disk = OfTheFolder([] { return Disk(GameFolder()); });
  FolderLock _lock = OfTheFolder([&] { return FolderLock(_disk); });  // before anything else that reads or writes it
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
  std::optional<Application> _application;  // the first to go, as the platform outlives it
};

}  // namespace

int RunOnDesktop(std::span<char* const> arguments, const DesktopProgram& program) {
  SdlStartDisplay display;
  return RunOnDesktop(arguments, program, display);
}

int RunOnDesktop(std::span<char* const> arguments, const DesktopProgram& program, IStartDisplay& display) {
  const std::string_view command = program.Command;
  const auto hasHelp = [](std::string_view argument) { return argument == "--help" || argument == "-h"; };
  if (std::ranges::any_of(arguments, hasHelp)) {
    std::cout << HelpOf(program);
    return 0;
  }
  if (const auto wrong = Misread(arguments, program)) {
    std::cerr << fmt::format("{}: {}. See {} --help\n", command, *wrong, command);
    return 2;
  }
  const char* chosen = std::getenv("SDL_VIDEODRIVER");
  std::optional<sdl::Video> video;
  const bool seen = StartVideo(video) && display.IsSeen();
  if (!seen && (!chosen || !*chosen)) {
    std::cerr << fmt::format(
        "{}: there is no display to open a window on. Start it on a desktop, or play without a display with "
        "brasswick-drive; SDL_VIDEODRIVER chooses a video driver.\n",
        command);
    return 1;
  }

  const ConsoleLog console;
  std::optional<Desktop> desktop;
  try {
    desktop.emplace();
    desktop->Start(program.Make(arguments.empty() ? "" : arguments.front()));
  } catch (const std::exception& reason) {
    desktop.reset();  // Its window goes before the box comes.
    return EndStart(reason, seen ? &display : nullptr);
  }
  try {
    desktop->Run();
    return 0;
  } catch (const std::exception& error) {
    Log::Error(error.what());
    return 1;
  }
}

}  // namespace bw
