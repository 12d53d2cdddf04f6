// Checks the baked content. Prints a line for each problem, and fails when there is one.
#include <fmt/format.h>

#include "check/content.h"

int main() {
  const std::vector<std::string> problems = bw::check::FindProblems();
  for (const std::string& problem : problems) fmt::print(stderr, "{}\n", problem);
  fmt::print("{} problems in the content\n", problems.size());
  return problems.empty() ? 0 : 1;
}
