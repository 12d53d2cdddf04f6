// Checks the baked content, or what a soft update would make of it: the files of the folder that is named (flat, as
// in the update's archive) in place of those of their names. Prints a line for each problem, and fails when there is
// one.
#include <fmt/format.h>

#include "check/content.h"

int main(int argc, char** argv) try {
  const bw::check::Overlay overlay = argc > 1 ? bw::Core::ReadContentFolder(argv[1]) : bw::check::Overlay{};
  const std::vector<std::string> problems = bw::check::FindProblems(overlay);
  for (const std::string& problem : problems) fmt::print(stderr, "{}\n", problem);
  fmt::print("{} problems in the content\n", problems.size());
  return problems.empty() ? 0 : 1;
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return 1;
}
