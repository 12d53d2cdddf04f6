// One life of the game: the frame loop, the services and the scene tree, made in order and taken down in order. The
// platform calls it frame by frame. When it has gone, nothing of it is left in the process and another can start.
#pragma once

#include <functional>
#include <string>

#include "engine/app/start_up_fault.h"
#include "engine/async/loop.h"
#include "engine/core/container.h"
#include "engine/platform/input.h"
#include "engine/platform/lifecycle.h"
#include "engine/render/draw_list.h"
#include "engine/scene/stage.h"

namespace bw {

// What to run: a version, and a composition root that binds the services and builds the first scene.
struct Program {
  std::string Version;
  std::function<void(Container&)> Install;
};

class IPlatform {
 public:
  virtual ~IPlatform() = default;
  // Binds the platform's side of every interface in engine/platform/. The platform outlives the application.
  virtual void Install(Container& container) = 0;
};

class Application {
 public:
  // Throws when the program cannot be put together.
  Application(IPlatform& platform, const Program& program);
  ~Application();

  void Step(float seconds) { _loop.Step(seconds); }
  // The picture of the last step; good until the next call.
  const DrawList& BuildFrame();

  void Feed(Input::Raw raw) { _input.Feed(std::move(raw)); }
  // Both pass on changes only.
  void SetFocused(bool focused);
  void SetPaused(bool paused);

  // A save, or other work that must finish, is under way.
  bool IsBusy() const { return _lifecycle.HasUnfinishedWork() || _loop.HasWorkers(); }
  bool QuitRequested() const { return _lifecycle.QuitRequested(); }
  // Raises the loss of focus, the pause and the quit notice, then calls `runFrame` until saving is over.
  void Quit(const std::function<void()>& runFrame);

 private:
  struct ProcessState {
    ~ProcessState();
  };

  void TakeDown();

  ProcessState _processState;
  Loop _loop;
  Input _input;
  Lifecycle _lifecycle;
  StartUpFault _startUpFault;
  Stage _stage;
  Container _container;
  DrawList _frame;
  bool _focused = true, _paused = false;
};

}  // namespace bw
