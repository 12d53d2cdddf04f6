// Which file fills which member of the configuration's root.
#pragma once

#include <span>
#include <string_view>

#include "state/config/system_model.h"

namespace bw::Core {

struct ModelFile {
  // Replaces the member by the record in `text`, unless that is "null". An error names `fileName`.
  bool Load(SystemModel& root, std::string_view text, std::string_view fileName) const;

  // Without folder or extension.
  std::string_view Name;
  std::string_view Member;
  bool (*Read)(SystemModel& root, const JsonIn& in);
};

// In loading order, and without the test list, which is needed before the others and has no branches itself.
std::span<const ModelFile> ModelFiles();
const ModelFile& ABTestFile();

// The file "main" may hold any member of the root, under the member's name.
void LoadMainFile(SystemModel& root, std::string_view text);

}  // namespace bw::Core
