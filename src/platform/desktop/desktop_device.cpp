/*
 * Serves the game's requests to the desktop: the clipboard, text input and the screen saver go
 * through SDL, and a link goes to a separate process. The facts are gathered once, at
 * construction, and handed out from then on. A capture path and a frame rate are only stored here,
 * until the frame loop asks for them.
 */
#include "platform/desktop/desktop_device.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <thread>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/platform/file_system.h"
#include "platform/desktop/device_facts.h"
#include "platform/drawing/sdl.h"

namespace bw {
namespace {

// Drawn by lot at the first start, so that it says nothing about the machine.
std::string InstallationId(IFileSystem& files) {
  const std::string path = files.GameFolder() + "/device_id";
  if (files.FileExists(path)) return files.Read(path);
  const std::string id = Random::NewGuid();
  Guarded([&] { files.WriteAtomically(path, id); });
  return id;
}

}  // namespace

DesktopDevice::DesktopDevice(IFileSystem& files) : _facts(ReadDeviceFacts()) {
  _facts.UniqueId = InstallationId(files);
  // SDL 2 can start with text input on and the screen saver held off, so both are put in the
  // resting state here.
  SetTyping(false);
  SetKeepAwake(false);
}

std::string DesktopDevice::Clipboard() const {
  const sdl::Owned<char> text(SDL_GetClipboardText());
  return text ? text.get() : "";
}

void DesktopDevice::SetClipboard(const std::string& text) {
  if (SDL_SetClipboardText(text.c_str()) != 0) Log::Warning(std::string("Cannot copy: ") + SDL_GetError());
}

// The address is one argument of one program; no shell ever reads it.
void DesktopDevice::OpenUrl(const std::string& url) {
  if (!IsWebAddress(url)) return Log::Warning("Not a web address: " + url);
  std::string opener = "xdg-open", address = url;
  const std::array<char*, 3> arguments{opener.data(), address.data(), nullptr};
  pid_t child = 0;
  if (posix_spawnp(&child, opener.c_str(), nullptr, nullptr, arguments.data(), environ) != 0)
    return Log::Warning("There is no browser to open " + url);
  // The child has to be waited for, or it stays behind as a zombie. A thread of its own does that,
  // so the caller is not held up while the opener runs.
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

void DesktopDevice::SetTyping(bool typing) { typing ? SDL_StartTextInput() : SDL_StopTextInput(); }
void DesktopDevice::SetKeepAwake(bool awake) { awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }

}  // namespace bw
