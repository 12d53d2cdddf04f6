#include "engine/platform/disk_room.h"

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

bool LeavesRoomForSave(const fs::path& place, std::uintmax_t bytes) {
  std::error_code error;
  const fs::space_info space = fs::space(Existing(place), error);
  if (error) return true;
  return space.available >= bytes && space.available - bytes >= Reserve();
}

void EnsureRoomForSave(const fs::path& place, std::uintmax_t bytes) {
  if (!LeavesRoomForSave(place, bytes))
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
