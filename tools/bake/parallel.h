// Calls `work` for every item, on all cores. Every item gets its turn; the failures are thrown together at the end,
// one a line, so that one run reports all that is wrong.
#pragma once

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace bw::bake {

template <class Item, class Work>
void ForEachInParallel(std::vector<Item>& items, Work work) {
  std::atomic<size_t> next = 0;
  std::mutex mutex;
  std::string failures;
  const auto takeTurns = [&] {
    for (size_t index = next++; index < items.size(); index = next++) {
      try {
        work(items[index]);
      } catch (const std::exception& error) {
        const std::scoped_lock lock(mutex);
        failures += (failures.empty() ? "" : "\n") + std::string(error.what());
      }
    }
  };
  {
    std::vector<std::jthread> workers(
        std::min<size_t>(items.size(), std::max(1u, std::thread::hardware_concurrency())));
    for (auto& worker : workers) worker = std::jthread(takeTurns);
  }
  if (!failures.empty()) throw std::runtime_error(failures);
}

}  // namespace bw::bake
