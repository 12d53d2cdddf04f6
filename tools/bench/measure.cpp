/*
 * Reads the processor clocks and picks percentiles by nearest rank, without interpolation.
 */
#include "bench/measure.h"

#include <algorithm>
#include <cmath>
#include <ctime>

namespace bw::bench {
namespace {

double Read(clockid_t clock) {
  timespec time{};
  clock_gettime(clock, &time);
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

}  // namespace

double ProcessSeconds() { return Read(CLOCK_PROCESS_CPUTIME_ID); }
double ThreadSeconds() { return Read(CLOCK_THREAD_CPUTIME_ID); }

double Percentile(std::vector<double> samples, double fraction) {
  std::ranges::sort(samples);
  // Three samples at 0.5 give ceil(1.5) = 2, so index 1. An empty vector wraps the index round,
  // and `at` throws.
  return samples.at(static_cast<size_t>(std::ceil(fraction * static_cast<double>(samples.size()))) - 1);
}

}  // namespace bw::bench
