#include "platform/headless/headless.h"

#include "engine/assets/assets.h"
#include "engine/assets/catalogue.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/platform/screen.h"
#include "platform/drawing/game_area.h"
#include "platform/drawing/painter.h"

namespace bw {
namespace {

std::string ClockFile(const IFileSystem& files) { return files.GameFolder() + "/stepped_clock"; }

int64_t StoredTime(const IFileSystem& files) {
  const std::string stored = files.FileExists(ClockFile(files)) ? files.Read(ClockFile(files)) : "";
  return ParseNumber<int64_t>(stored).value_or(SteppedClock::DefaultStart);
}

// The display and its graphics driver are started once a process and never unloaded. An unloaded driver takes the
// names of its own caches with it, and the leak checker then reports those caches as lost memory.
void KeepTheDisplayForTheProcess() {
  [[maybe_unused]] static const bool kept = [] {
    return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 && SDL_GL_LoadLibrary(nullptr) == 0;
  }();
}

}  // namespace

struct Headless::Offscreen {
  Offscreen(int width, int height)
      : Window(sdl::Own(SDL_CreateWindow("", 0, 0, width, height, SDL_WINDOW_OPENGL), "open an offscreen window")) {}

  sdl::Video Video;
  sdl::Owned<SDL_Window> Window;
  Painter Paint{*Window};
};

Headless::Headless(Settings settings) : _settings(std::move(settings)), _clock(StoredTime(_disk)) {
  Random::Seed(_settings.Seed);
  // As in a window of that size, whose bars are left out.
  Screen::Current = {.Size = GameAreaIn({static_cast<float>(_settings.Width), static_cast<float>(_settings.Height)})};
  _width = RoundToInt(Screen::Size().x);
  _height = RoundToInt(Screen::Size().y);
}

Headless::~Headless() {
  Guarded([&] { _disk.Write(ClockFile(_disk), std::to_string(_clock.UnixMilliseconds())); });
  Screen::Current = {};
}

void Headless::Install(Container& container) {
  Loop::Current().KeepWorkersInStep(true);
  container.BindInstance<IClock>(_clock);
  container.BindInstance<IFileSystem>(_disk);
  container.BindInstance<IPreferences>(_preferences);
  container.BindInstance<IDevice>(_device);
  container.BindInstance<IVibrator>(_vibrator);
  container.BindInstance<IHttpTransport>(_transport);
  container.BindInstance(_transport);
  _services.UseBackEndAt(SteppedTransport::BackEndAddress);
  _services.Install(container);
}

void Headless::Step(Application& application) {
  _clock.Advance(FrameSeconds);
  application.Step(static_cast<float>(FrameSeconds));
  if (_settings.Draws) Draw(application);
  for (const std::string& file : std::exchange(_device.CaptureRequests, {})) Guarded([&] { Shoot(application, file); });
}

void Headless::Shoot(Application& application, const std::filesystem::path& file) {
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  Paint(application).Capture(file);
}

// As a window does, it has the pages of loaded groups decoded ahead of their first use, and waits for each frame as a
// window's swap waits: an offscreen one does not, and a driver that draws in software would queue frames without end.
void Headless::Draw(Application& application) {
  Painter& painter = Paint(application, Assets().ClaimedPages());
  painter.Present();
  painter.Finish();
}

Painter& Headless::Paint(Application& application, std::span<const Texture* const> pages) {
  if (!_offscreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    KeepTheDisplayForTheProcess();
    _offscreen = std::make_unique<Offscreen>(_width, _height);
  }
  Painter& painter = _offscreen->Paint;
  painter.Prepare(pages);
  painter.Draw(application.BuildFrame(), {0, 0, _width, _height});
  return painter;
}

}  // namespace bw
