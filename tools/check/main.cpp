// Checks the baked content, or what a soft update would make of it: the files of the folder that is named (flat, as
// in the update's archive) in place of those of their names. Prints a line for each problem, and fails when there is
// one.
#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "check/content.h"

int main(int argc, char** argv) {
  bw::check::Overlay overlay;
  if (argc > 1) {
    for (const auto& entry : std::filesystem::directory_iterator(argv[1])) {
      std::ifstream file(entry.path(), std::ios::binary);
      overlay[entry.path().stem()] = {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }
  }
  const std::vector<std::string> problems = bw::check::FindProblems(overlay);
  for (const std::string& problem : problems) fmt::print(stderr, "{}\n", problem);
  fmt::print("{} problems in the content\n", problems.size());
  return problems.empty() ? 0 : 1;
}
