// Holds the game's folder for one program at a time: a second start on the same folder would play on its own copy of
// the save, and whichever saved last would write over the other's progress. The hold is the system's lock on a file in
// the folder, so it ends with the process however that ends, and a killed game never blocks the next start. A child
// that the process forks without starting another program (the built-in back end) lets go of its copy at once: it may
// outlive a killed game for a moment, and must not hold the folder meanwhile.
#pragma once

#include <stdexcept>

#include "engine/platform/file_system.h"

namespace bw {

// Another program holds the folder. Its text is for the player.
struct FolderInUse : std::runtime_error {
  FolderInUse() : std::runtime_error("Brasswick is already running. Close it before starting it again.") {}
};

class FolderLock {
 public:
  static constexpr const char* FileName = "running.lock";

  // Throws `FolderInUse` when another holds the game's folder, and then writes nothing. Anything that is no file in
  // the lock's place (a folder, a link of any kind) is set aside first, as it would stop every start or lead it
  // elsewhere.
  explicit FolderLock(IFileSystem& files);
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

 private:
  int _descriptor = -1;
};

}  // namespace bw
