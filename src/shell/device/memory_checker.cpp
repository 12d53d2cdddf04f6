/*
 * Turns free bytes into whole megabytes once and keeps the result, while memory is read from the
 * device's facts at each call.
 */
#include "shell/device/memory_checker.h"

#include "engine/platform/device.h"
#include "engine/platform/file_system.h"

namespace bw::Core {
namespace {

constexpr int64_t BytesInMegabyte = 1 << 20;
constexpr int AssumedMemory = 2048;

}  // namespace

int AndroidMemoryChecker::GetFreeDiskSpace() {
  // Division rounds down: 1,572,864 bytes count as 1.
  if (!_freeDiskSpace) _freeDiskSpace = static_cast<int>(_files->FreeBytes() / BytesInMegabyte);
  return *_freeDiskSpace;
}

int AndroidMemoryChecker::GetMemory() const {
  const int memory = _device->Facts().MemoryMegabytes;
  // Zero or less counts as unknown.
  return memory > 0 ? memory : AssumedMemory;
}

}  // namespace bw::Core
