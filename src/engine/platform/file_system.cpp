#include "engine/platform/file_system.h"

namespace bw {

// Each step moves a copy to a name that is free, so a step cut short loses none; the newest is the name ".bad"
// alone, as it always was. Only the copies up to the first free name move, and one is dropped only when every name is
// taken: an attempt that was cut short and is made again drops nothing more. The copies older than the dropped one
// keep their names, so the names stay in the order of age. What is set aside now ranks with them, and when it is worth
// less than every one of them, it is the one that goes.
void IFileSystem::SetAside(const std::string& path, const Worth& worth) {
  const auto copy = [&](int age) { return path + ".bad" + (age == 0 ? "" : "." + std::to_string(age)); };
  int free = 0;
  while (free < KeptCopies && Exists(copy(free))) ++free;
  if (free == KeptCopies) {
    free = KeptCopies - 1;
    if (worth) {
      int lowest = worth(copy(free));
      for (int age = free - 1; age >= 0; --age) {
        const int value = worth(copy(age));
        if (value < lowest) {
          lowest = value;
          free = age;
        }
      }
      if (worth(path) < lowest) return Remove(path);
    }
    Remove(copy(free));
  }
  for (int age = free - 1; age >= 0; --age) Rename(copy(age), copy(age + 1));
  Rename(path, copy(0));
}

}  // namespace bw
