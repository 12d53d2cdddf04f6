// Holds the game's folder for one program at a time: a second start on the same folder would play on its own copy of
// the save, and whichever saved last would write over the other's progress. The hold is the system's lock on a file in
// the folder, so it ends with the process however that ends, and a killed game never blocks the next start.
#pragma once

#include <filesystem>
#include <stdexcept>

namespace bw {

// Another program holds the folder. Its text is for the player.
struct FolderInUse : std::runtime_error {
  FolderInUse() : std::runtime_error("Brasswick is already running. Close it before starting it again.") {}
};

class FolderLock {
 public:
  static constexpr const char* FileName = "running.lock";

  // Creates the folder if it is missing. Throws `FolderInUse` when another holds it, and then writes nothing.
  explicit FolderLock(const std::filesystem::path& folder);
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

 private:
  int _descriptor = -1;
};

}  // namespace bw
