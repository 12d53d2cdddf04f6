/*
 * Fills a sibling folder named with ".new", then swaps it in by two renames: the live folder goes
 * to ".old" and the new one takes its name. The start-up pass reads from the names still present
 * how far a killed swap got, and finishes or undoes it.
 */
#include "net/soft_update/staged_folder.h"

#include <string>
#include <system_error>

#include "engine/platform/disk_room.h"
#include "engine/platform/folder_access.h"

namespace bw::Core {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view StagedSuffix = ".new";
constexpr std::string_view RetiredSuffix = ".old";

}  // namespace

void ReplaceFolder(const fs::path& folder, const std::function<void(const fs::path&)>& fill) {
  const fs::path staged = fs::path(folder) += StagedSuffix;
  const fs::path retired = fs::path(folder) += RetiredSuffix;
  // Files left by an earlier attempt would otherwise mix with what `fill` writes.
  RemoveWhole(staged);
  RemoveWhole(retired);
  try {
    DiskRoom::EnsureRoomForSave(staged, 0);
    CreateOwnerOnlyFolders(staged);
    fill(staged);
  } catch (...) {
    // A failed clean-up is swallowed so that the caller gets the error that stopped the filling.
    try {
      RemoveWhole(staged);
    } catch (const std::exception&) {
    }
    throw;
  }
  // Renamed rather than deleted in place: a deletion that is cut short would leave half a folder in use.
  if (fs::exists(folder)) MoveInPlace(folder, retired);
  MoveInPlace(staged, folder);
  // The new folder is already in place, so a failure here does not fail the replacement.
  try {
    RemoveWhole(retired);
  } catch (const std::exception&) {
  }
}

void ClearKilledReplacements(const fs::path& parent) {
  std::error_code error;
  if (!fs::is_directory(fs::symlink_status(parent, error))) return;
  for (const fs::path& path : ListFolder(parent)) {
    const std::string name = path.filename().string();
    if (name.ends_with(StagedSuffix)) RemoveWhole(path);
  }
  for (const fs::path& path : ListFolder(parent)) {
    const std::string name = path.filename().string();
    if (!name.ends_with(RetiredSuffix)) continue;
    // "data.old" belongs to "data": if that exists, the swap got through and the old copy goes.
    const fs::path folder = parent / name.substr(0, name.size() - RetiredSuffix.size());
    if (fs::exists(fs::symlink_status(folder, error)) || !fs::is_directory(fs::symlink_status(path, error))) {
      RemoveWhole(path);
    } else {
      MoveInPlace(path, folder);
    }
  }
}

}  // namespace bw::Core
