#include "engine/platform/file_system.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "engine/platform/housekeeping.h"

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
    free = MakeRoom(path, worth);
    if (free < 0) return;
  }
  for (int age = free - 1; age >= 0; --age) Rename(copy(age), copy(age + 1));
  Rename(path, copy(0));
}

// The age whose name is now free, or -1 when what is at `path` was removed in place of a copy. The lowest goes first,
// and of those alike the oldest; one that cannot be removed gives way to the next. Only when none can be removed
// does the setting aside fail, so that the copies never pass their bound.
int IFileSystem::MakeRoom(const std::string& path, const Worth& worth) {
  const auto copy = [&](int age) { return path + ".bad" + (age == 0 ? "" : "." + std::to_string(age)); };
  // None when it cannot be read.
  const auto standing = [&](const std::string& of) -> std::optional<Standing> {
    Standing value;
    if (!Housekeep("ranking " + of + " among the set-aside copies", [&] { value = worth(of); })) return std::nullopt;
    return value;
  };
  struct Candidate {
    Standing Value;
    int Age;
  };
  std::vector<Candidate> candidates;
  for (int age = KeptCopies - 1; age >= 0; --age)
    candidates.push_back({worth ? standing(copy(age)).value_or(Standing()) : Standing(), age});
  std::ranges::stable_sort(candidates, {}, &Candidate::Value);
  // What is at `path` and cannot be read is of a worth not known, and may be the only copy of a player's progress: it
  // is set aside, never removed.
  const std::optional<Standing> own = worth ? standing(path) : std::nullopt;
  if (own && *own < candidates.front().Value &&
      Housekeep("removing " + path + ", worth less than every set-aside copy", [&] { Remove(path); }))
    return -1;
  for (const Candidate& candidate : candidates) {
    if (Housekeep("dropping the set-aside copy " + copy(candidate.Age), [&] { Remove(copy(candidate.Age)); }))
      return candidate.Age;
  }
  throw std::runtime_error(path + ": no set-aside copy could be dropped to make room for it");
}

}  // namespace bw
