#include "net/soft_update/staged_folder.h"

#include "engine/platform/disk_room.h"
#include "engine/platform/folder_access.h"

namespace bw::Core {

namespace fs = std::filesystem;

void ReplaceFolder(const fs::path& folder, const std::function<void(const fs::path&)>& fill) {
  const fs::path staged = fs::path(folder) += ".new";
  const fs::path retired = fs::path(folder) += ".old";
  RemoveWhole(staged);
  RemoveWhole(retired);
  try {
    DiskRoom::EnsureRoomForSave(staged, 0);
    CreateOwnerOnlyFolders(staged);
    fill(staged);
  } catch (...) {
    try {
      RemoveWhole(staged);
    } catch (const std::exception&) {
    }
    throw;
  }
  // Renamed rather than deleted in place: a deletion that is cut short would leave half a folder in use.
  if (fs::exists(folder)) MoveInPlace(folder, retired);
  MoveInPlace(staged, folder);
  try {
    RemoveWhole(retired);
  } catch (const std::exception&) {
  }
}

}  // namespace bw::Core
