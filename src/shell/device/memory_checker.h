// How much room the device has, in megabytes.
#pragma once

#include <optional>

#include "engine/core/inject.h"

namespace bw {
class IDevice;
class IFileSystem;
}  // namespace bw

namespace bw::Core {

class AndroidMemoryChecker {
 public:
  // Measured at the first call; later changes are not seen.
  int GetFreeDiskSpace();
  // A modest guess when the device does not tell.
  int GetMemory() const;

 private:
  Inject<IFileSystem> _files;
  Inject<IDevice> _device;
  std::optional<int> _freeDiskSpace;
};

}  // namespace bw::Core
