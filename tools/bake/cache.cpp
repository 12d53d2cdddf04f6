#include "bake/cache.h"

#include <glib.h>

#include <chrono>

namespace bw::bake {
namespace {

// Raise this with any change to the baker that alters what it makes of the same sources.
constexpr std::string_view Edition = "2";
constexpr std::chrono::weeks ShelfLife{2};

}  // namespace

fs::path Cache::UserFolder() { return fs::path(g_get_user_cache_dir()) / "brasswick-bake"; }

std::string Cache::Remember(std::string_view inputs, const std::function<std::string()>& make) const {
  const fs::path file = _folder / Fingerprint(std::string(Edition).append(inputs));
  std::error_code absent;
  fs::last_write_time(file, fs::file_time_type::clock::now(), absent);
  if (!absent) return ReadFile(file);

  std::string made = make();
  WriteFile(file, made);
  return made;
}

void Cache::ForgetStale() const {
  const auto cutoff = fs::file_time_type::clock::now() - ShelfLife;
  std::error_code gone;  // Another baker may be tidying too.
  for (const auto& entry : fs::directory_iterator(_folder, gone))
    if (entry.last_write_time(gone) < cutoff && !gone) fs::remove(entry, gone);
}

}  // namespace bw::bake
