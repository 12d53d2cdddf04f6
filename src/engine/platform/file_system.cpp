#include "engine/platform/file_system.h"

namespace bw {

// Each step moves a copy to a name that is free, so a step cut short loses none; the newest is the name ".bad"
// alone, as it always was.
void IFileSystem::SetAside(const std::string& path) {
  const auto copy = [&](int age) { return path + ".bad" + (age == 0 ? "" : "." + std::to_string(age)); };
  Remove(copy(KeptCopies - 1));
  for (int age = KeptCopies - 2; age >= 0; --age) {
    if (Exists(copy(age))) Rename(copy(age), copy(age + 1));
  }
  Rename(path, copy(0));
}

}  // namespace bw
