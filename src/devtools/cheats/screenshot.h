// F12 writes the screen to a file in the game's folder.
#pragma once

#include "engine/core/hooks.h"
#include "engine/core/inject.h"
#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "engine/platform/file_system.h"
#include "engine/platform/input.h"

namespace bw::Core {

// Asks for the key once per tick and does nothing on the ticks in which it did not go down.
class Screenshot final : public ITickable {
 public:
  // The name is fixed, so each capture goes to the same path; copy a picture elsewhere to keep it.
  static constexpr const char* FileName = "Screenshot.png";

  void Tick() override {
    if (!_input->WentDown(KeyCode::F12)) return;
    const std::string path = _files->GameFolder() + "/" + FileName;
    _device->CaptureScreen(path);
    Log::Info("Скриншот сохранён: " + path);
  }

 private:
  Inject<Input> _input;
  Inject<IDevice> _device;
  Inject<IFileSystem> _files;
};

}  // namespace bw::Core
