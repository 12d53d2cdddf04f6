// Awaiting, on the main thread, a signal that another thread gives.
#pragma once

#include <future>
#include <optional>

#include "engine/async/task.h"

namespace bw::Core::WaitHandleExtensions {

// Finishes once `handle` is ready, or is cancelled when that many real seconds pass first.
Task<> AsTask(std::shared_future<void> handle, std::optional<float> timeout = std::nullopt);

}  // namespace bw::Core::WaitHandleExtensions
