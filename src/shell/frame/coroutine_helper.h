// Lets objects outside the scene take part in the frame, and hear of the application losing focus or quitting. Its
// scope lasts as long as the game, which makes it the home for routines that must outlive whoever starts them.
#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "engine/async/task.h"
#include "engine/core/ptr.h"
#include "engine/core/ref.h"
#include "engine/events/event.h"

namespace bw::Core {

// Whoever implements this is `Scoped` too, and is no longer called once it has gone.
class IGlobalUpdatable {
 public:
  virtual ~IGlobalUpdatable() = default;
  virtual void GlobalUpdate() = 0;
};

// Whatever is bound under one of these two is called without registering.
class IOnApplicationFocus {
 public:
  virtual ~IOnApplicationFocus() = default;
  virtual void OnApplicationFocus(bool hasFocus) = 0;
};

class IOnApplicationQuit {
 public:
  virtual ~IOnApplicationQuit() = default;
  virtual void OnApplicationQuit() = 0;
};

class CoroutineHelper : public Scoped {
 public:
  CoroutineHelper();

  void AddToGlobalUpdate(Ref<IGlobalUpdatable> updatable);
  void RemoveFromGlobalUpdate(Ref<IGlobalUpdatable> updatable);
  // One dispatched action runs in a frame, the oldest.
  void AddToDispatch(std::function<void()> action);

  void OnApplicationFocus(bool hasFocus) const;
  void OnApplicationQuit() const;

  // Waits that many scaled seconds, then calls `callback` if there is one.
  static Task<> Delay(Scope& scope, float time, std::function<void()> callback);
  static Task<> WaitAll(std::vector<Task<>> list);

  // Each is called in every frame until it has answered true and its removal has had its turn to be dispatched.
  std::vector<Ptr<std::function<bool()>>> UpdateFuncs;
  Event<> OnLateUpdate;

 private:
  void Update();
  void PollConditions();
  void DispatchOne();

  std::vector<Ref<IGlobalUpdatable>> _globalUpdatables;
  std::deque<std::function<void()>> _dispatchQueue;
};

}  // namespace bw::Core
