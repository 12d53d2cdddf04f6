#include "engine/platform/owner_only.h"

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
  fs::permissions(folder, OwnerOnlyFolder);
}

void MakeOwnerOnly(const fs::path& file) { fs::permissions(file, OwnerOnlyFile); }

}  // namespace bw
