#include "engine/platform/owner_only.h"

#include <stdexcept>
#include <vector>

namespace bw {

namespace fs = std::filesystem;

void CreateOwnerOnlyFolders(const fs::path& folder) {
  std::vector<fs::path> missing;
  for (fs::path step = folder; !step.empty() && !fs::exists(step); step = step.parent_path()) {
    missing.push_back(step);
    if (step == step.parent_path()) break;
  }
  for (auto step = missing.rbegin(); step != missing.rend(); ++step) {
    fs::create_directory(*step);
    fs::permissions(*step, OwnerOnlyFolder);
  }
  // A folder that a link stands for is someone else's choice of place, and keeps its rights; what the game writes in it
  // is owner-only all the same.
  if (!fs::is_symlink(fs::symlink_status(folder))) fs::permissions(folder, OwnerOnlyFolder);
}

void MakeOwnerOnly(const fs::path& file) { fs::permissions(file, OwnerOnlyFile); }

std::ofstream CreateOwnerOnly(const fs::path& file) {
  std::ofstream stream(file, std::ios::binary | std::ios::trunc);
  if (!stream) throw std::runtime_error("Could not create " + file.string());
  MakeOwnerOnly(file);
  return stream;
}

void WriteOwnerOnly(const fs::path& file, std::string_view bytes) {
  std::ofstream stream = CreateOwnerOnly(file);
  if (!stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size())).flush())
    throw std::runtime_error("Could not write " + file.string());
}

}  // namespace bw
