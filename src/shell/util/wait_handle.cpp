/*
 * Polls the future once a frame without blocking, and tests readiness before the timeout, so a
 * ready handle finishes normally even with a timeout of 0.
 */
#include "shell/util/wait_handle.h"

#include "engine/async/wait.h"

namespace bw::Core {

Task<> WaitHandleExtensions::AsTask(std::shared_future<void> handle, std::optional<float> timeout) {
  const double start = Time::Realtime();
  while (handle.wait_for(std::chrono::seconds::zero()) != std::future_status::ready) {
    if (timeout && Time::Realtime() - start >= *timeout) throw Cancelled{};
    co_await NextFrame();
  }
}

}  // namespace bw::Core
