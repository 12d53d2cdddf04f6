// A new, empty folder that goes with everything in it when this object does.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "engine/platform/folder_access.h"

namespace bw {

class TempFolder {
 public:
  TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "brasswick-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot create " + pattern);
    _path = pattern;
  }
  TempFolder(const TempFolder&) = delete;
  ~TempFolder() {
    try {
      RemoveWhole(_path);
    } catch (const std::exception&) {
    }
  }

  const std::filesystem::path& Path() const { return _path; }

 private:
  std::filesystem::path _path;
};

}  // namespace bw
