// The platform without a display: real files, a clock that moves only with the frames, and OpenGL only from the first
// picture that somebody asks for. With one seed and the same input it plays the same game every time.
#pragma once

#include <filesystem>
#include <memory>
#include <span>

#include "engine/app/application.h"
#include "platform/headless/headless_device.h"
#include "platform/headless/stepped_clock.h"
#include "platform/headless/stepped_transport.h"
#include "platform/local/local_services.h"
#include "platform/posix/curl_transport.h"
#include "platform/posix/disk.h"
#include "platform/posix/folder_lock.h"
#include "platform/posix/no_vibrator.h"
#include "platform/posix/preferences_file.h"

namespace bw {

class Painter;
class Texture;

class Headless final : public IPlatform {
 public:
  static constexpr double FrameSeconds = 1.0 / 60;

  struct Settings {
    std::filesystem::path Folder;
    uint64_t Seed = 1;
    int Width = 1080, Height = 2400;
    bool Offline = false;
    // Draws every frame into an offscreen window, as a real one does, so that drawing costs what it costs there.
    bool Draws = false;
  };

  // The wall clock goes on from where the last game in that folder left it.
  explicit Headless(Settings settings);
  ~Headless() override;

  void Install(Container& container) override;

  // One frame of the clock and of the application.
  void Step(Application& application);
  // Draws the application as it stands into a PNG file.
  void Shoot(Application& application, const std::filesystem::path& file);
  // Draws the application as it stands, and shows it to no one.
  void Draw(Application& application);

  SteppedClock& Clock() { return _clock; }
  IPreferences& Preferences() { return _preferences; }
  HeadlessDevice& Device() { return _device; }
  // The network comes and goes: offline, no exchange reaches the back end or any host.
  void SetOffline(bool isOffline) { _transport.SetOffline(isOffline); }

 private:
  struct Offscreen;

  // Draws into the offscreen window, which it opens on first use, with `pages` decoded ahead of their first use.
  Painter& Paint(Application& application, std::span<const Texture* const> pages = {});

  Settings _settings;
  Disk _disk{_settings.Folder};
  FolderLock _lock{_disk};  // before anything else that reads or writes the folder
  SteppedClock _clock;
  PreferencesFile _preferences{_disk};
  HeadlessDevice _device;
  NoVibrator _vibrator;
  LocalServices _services{_disk, _clock};
  CurlTransport _sockets{_services.GetSettings().CertificateFile};
  SteppedTransport _transport{_services.GetBackEnd(), _sockets, _settings.Offline};
  std::unique_ptr<Offscreen> _offscreen;
  // The game's part of the window, in pixels.
  int _width = 0, _height = 0;
};

}  // namespace bw
