// Results of slow work, filed under a fingerprint of all that went into them. Every checkout of a user shares one
// cache, so a drawing is rasterised once however many build folders need it. Safe to delete at any time.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "bake/files.h"

namespace bw::bake {

class Cache {
 public:
  explicit Cache(fs::path folder) : _folder(std::move(folder)) {}

  static fs::path UserFolder();

  // What `make` returned for these inputs, now or on an earlier run.
  std::string Remember(std::string_view inputs, const std::function<std::string()>& make) const;

  // Deletes what nobody has asked for in weeks.
  void ForgetStale() const;

 private:
  fs::path _folder;
};

}  // namespace bw::bake
