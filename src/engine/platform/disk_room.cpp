#include "engine/platform/disk_room.h"

#include <sys/statvfs.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <system_error>

namespace bw::DiskRoom {

namespace fs = std::filesystem;

namespace {

// Only ever grows while a game runs: a save that shrinks for a while will grow back.
std::atomic<std::uintmax_t> LargestSave{0};

// The place itself, or the nearest folder above it that is there.
fs::path Existing(fs::path place) {
  std::error_code error;
  while (!place.empty() && !fs::exists(fs::symlink_status(place, error)) && place != place.parent_path())
    place = place.parent_path();
  return place.empty() ? fs::path(".") : place;
}

}  // namespace

void NoteSaveBytes(std::uintmax_t bytes) {
  std::uintmax_t largest = LargestSave.load();
  while (bytes > largest && !LargestSave.compare_exchange_weak(largest, bytes)) {
  }
}

void ForgetSaveBytes() { LargestSave = 0; }

std::uintmax_t Reserve() { return std::max(LeastReserve, ReservedSaves * LargestSave.load()); }

bool LeavesRoomForSave(const fs::path& place, std::uintmax_t bytes, std::uintmax_t files) {
  struct statvfs disk{};
  if (statvfs(Existing(place).c_str(), &disk) != 0) return true;
  const std::uintmax_t freeBytes = std::uintmax_t{disk.f_bavail} * disk.f_frsize;
  if (freeBytes < bytes || freeBytes - bytes < Reserve()) return false;
  // A disk that counts no files has no limit to them.
  const std::uintmax_t freeFiles = disk.f_favail;
  return disk.f_files == 0 || (freeFiles >= files && freeFiles - files >= ReservedFiles);
}

void EnsureRoomForSave(const fs::path& place, std::uintmax_t bytes, std::uintmax_t files) {
  if (!LeavesRoomForSave(place, bytes, files))
    throw std::system_error(std::make_error_code(std::errc::no_space_on_device),
                            place.string() + ": the room left on the disk is kept for the save");
}

bool IsFullDisk(const std::exception& error) {
  const auto* system = dynamic_cast<const std::system_error*>(&error);
  if (!system) return false;
  const std::error_condition condition = system->code().default_error_condition();
  return condition == std::errc::no_space_on_device ||
         (condition.category() == std::generic_category() && condition.value() == EDQUOT);
}

}  // namespace bw::DiskRoom
