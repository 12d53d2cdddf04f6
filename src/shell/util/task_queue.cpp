/*
 * Hands out numbered tickets, lets a waiter through once the index reaches its ticket, and starts
 * again from 0 when none are out.
 */
#include "shell/util/task_queue.h"

#include "engine/async/wait.h"

namespace bw::Core {

Task<> TaskSemaphore::WaitAsync() {
  const int ticket = _currentTaskIndex + _waitingTaskCount++;
  co_await WaitWhile([&] { return _currentTaskIndex < ticket; });
}

void TaskSemaphore::Release() { _currentTaskIndex = --_waitingTaskCount == 0 ? 0 : _currentTaskIndex + 1; }

}  // namespace bw::Core
