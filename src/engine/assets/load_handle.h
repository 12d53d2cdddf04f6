// A claim on loaded assets, which lasts until it is released through any copy of the handle. A load only checks and
// claims: pixels are decoded in the background and bytes when they are read. So a handle is done as soon as it exists.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/assets/asset.h"

namespace bw {

class LoadHandle {
 public:
  LoadHandle() = default;

  // False before a load and after the release.
  bool IsValid() const { return _claim && !_claim->Released; }
  bool IsDone() const { return true; }
  bool Succeeded() const { return IsValid() && _claim->Error.empty(); }
  bool Failed() const { return IsValid() && !_claim->Error.empty(); }
  std::string Error() const { return IsValid() ? _claim->Error : ""; }

  std::span<const Asset* const> Results() const {
    return Succeeded() ? std::span(_claim->Assets) : std::span<const Asset* const>();
  }
  // The asset of a single load; null when it failed or is of another type.
  template <class T = Asset>
  const T* Result() const {
    return Results().empty() ? nullptr : dynamic_cast<const T*>(Results().front());
  }

  void Release() const {
    if (_claim) _claim->Released = true;
  }

 private:
  friend class Catalogue;

  struct Claim {
    std::vector<const Asset*> Assets;
    std::string Error;
    bool Released = false;
  };

  explicit LoadHandle(std::shared_ptr<Claim> claim) : _claim(std::move(claim)) {}

  std::shared_ptr<Claim> _claim;
};

}  // namespace bw
