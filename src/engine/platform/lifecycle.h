// Which build is running, and the notices that the system gives an application as it comes and goes.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/async/task.h"
#include "engine/events/event.h"

namespace bw {

class Lifecycle {
 public:
  explicit Lifecycle(std::string version = "68.0.0") : _version(std::move(version)) {}

  const std::string& Version() const { return _version; }

  // Asks the application to quit after this frame.
  void Quit() { _quitRequested = true; }
  bool QuitRequested() const { return _quitRequested; }

  // The application does not go while such work, a save above all, is unfinished.
  void FinishBeforeQuit(Task<> work) {
    std::erase_if(_unfinished, [](const Task<>& task) { return task.Done(); });
    _unfinished.push_back(work);
  }
  bool HasUnfinishedWork() const { return !std::ranges::all_of(_unfinished, &Task<>::Done); }

  Event<bool> FocusChanged;
  Event<bool> PauseChanged;
  // Comes after the loss of focus and the pause.
  Event<> Quitting;

 private:
  std::string _version;
  bool _quitRequested = false;
  std::vector<Task<>> _unfinished;
};

}  // namespace bw
