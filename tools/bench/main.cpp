#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <set>

#include "bench/measure.h"

namespace {

using bw::bench::Measure;

constexpr const char* TakeHere = "--take-here";

int Report(const Measure& measure) try {
  fmt::print("{} {:.0f}\n", measure.Name, measure.Take());
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "{} failed: {}\n", measure.Name, error.what());
  return 1;
}

// A fresh process of this program, so that starting it, with the linking of its libraries, counts in its processor
// time as it does in the game's.
bool ReportFromOwnProcess(const Measure& measure) {
  const pid_t child = fork();
  if (child == 0) {
    execl("/proc/self/exe", "brasswick-bench", TakeHere, measure.Name.c_str(), nullptr);
    _exit(127);
  }
  int status = 0;
  return child > 0 && waitpid(child, &status, 0) == child && status == 0;
}

}  // namespace

// Prints the figures named on the command line, or all of them.
int main(int argc, char** argv) {
  std::set<std::string> wanted(argv + 1, argv + argc);
  std::vector<Measure> measures = bw::bench::Rows<Measure>::All();
  std::ranges::sort(measures, {}, &Measure::Name);
  if (argc == 3 && argv[1] == std::string_view(TakeHere)) {
    const auto measure = std::ranges::find(measures, argv[2], &Measure::Name);
    return measure == measures.end() ? 1 : Report(*measure);
  }

  bool sound = true;
  for (const Measure& measure : measures)
    if (argc == 1 || wanted.erase(measure.Name)) sound &= ReportFromOwnProcess(measure);
  for (const std::string& name : wanted) fmt::print(stderr, "There is no figure named {}\n", name);
  return sound && wanted.empty() ? 0 : 1;
}
