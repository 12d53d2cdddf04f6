#include <fmt/format.h>

#include <chrono>

#include "bench/measure.h"
#include "platform/posix/disk.h"
#include "platform/posix/temp_folder.h"
#include "services/analytics/statistic_database.h"

namespace bw::bench {
namespace {

// The sender's thread stores each text before it posts it, and a long offline spell stores thousands. Timed by the
// wall clock, because the disk's part is what a kill-proof file costs.
double StoreMicroseconds() {
  constexpr int Texts = 500;
  constexpr size_t TextBytes = 2000;  // about what a record's form text holds
  const TempFolder folder;
  Disk disk(folder.Path());
  Core::SqLiteController queue(disk, std::string(Core::SqLiteController::UriPrefix) + disk.GameFolder() + "/queue",
                               nullptr);
  std::vector<double> samples(Texts);
  for (int text = 0; text < Texts; ++text) {
    const std::string data = "n=" + std::to_string(text) + "&" + std::string(TextBytes, 'a');
    const std::string hash = fmt::format("{:032X}", text);
    const auto began = std::chrono::steady_clock::now();
    if (!queue.AddToDatabase("actions", data, hash)) throw std::runtime_error("the text was not stored");
    samples[text] = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - began).count();
  }
  return Percentile(samples, 0.5);
}

const Rows<Measure> AnalyticsMeasures{{"analytics_store_us", StoreMicroseconds}};

}  // namespace
}  // namespace bw::bench
