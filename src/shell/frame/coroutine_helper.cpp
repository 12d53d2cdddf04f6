/*
 * Hooks into the loop and the application's lifecycle and passes their signals on. In each frame
 * it updates the registered objects, then polls the conditions, then runs one queued action.
 * Conditions that are met are removed through that same queue.
 */
#include "shell/frame/coroutine_helper.h"

#include "engine/async/wait.h"
#include "engine/core/container.h"
#include "engine/platform/lifecycle.h"

namespace bw::Core {

CoroutineHelper::CoroutineHelper() {
  Loop::Current().Every(Phase::Update, *this, [this] { Update(); });
  Loop::Current().Every(Phase::LateUpdate, *this, [this] { OnLateUpdate(); });
  // The lifecycle is optional; without one, focus and quit signals are not forwarded.
  if (const LazyInject<Lifecycle> lifecycle; lifecycle) {
    lifecycle->FocusChanged.Subscribe(*this, &CoroutineHelper::OnApplicationFocus);
    lifecycle->Quitting.Subscribe(*this, &CoroutineHelper::OnApplicationQuit);
  }
}

void CoroutineHelper::AddToGlobalUpdate(Ref<IGlobalUpdatable> updatable) {
  // A second registration is ignored, so an object is updated once per frame however often it was
  // added.
  if (std::ranges::count(_globalUpdatables, updatable) == 0) _globalUpdatables.push_back(updatable);
}

void CoroutineHelper::RemoveFromGlobalUpdate(Ref<IGlobalUpdatable> updatable) {
  std::erase(_globalUpdatables, updatable);
}

void CoroutineHelper::AddToDispatch(std::function<void()> action) { _dispatchQueue.push_back(std::move(action)); }

void CoroutineHelper::OnApplicationFocus(bool hasFocus) const {
  // Receivers are looked up at each signal, so none are kept between signals.
  for (auto* receiver : Container::Current().ResolveAll<IOnApplicationFocus>()) receiver->OnApplicationFocus(hasFocus);
}

void CoroutineHelper::OnApplicationQuit() const {
  for (auto* receiver : Container::Current().ResolveAll<IOnApplicationQuit>()) receiver->OnApplicationQuit();
}

Task<> CoroutineHelper::Delay(Scope&, float time, std::function<void()> callback) {
  co_await bw::Delay(time);
  if (callback) callback();
}

Task<> CoroutineHelper::WaitAll(std::vector<Task<>> list) {
  // Waits in list order; an exception from one routine ends the wait before the later ones are
  // reached.
  for (const Task<>& routine : list) co_await routine;
}

void CoroutineHelper::Update() {
  // By index, because an update may add to the list or remove from it.
  for (size_t i = 0; i < _globalUpdatables.size(); ++i) {
    if (IGlobalUpdatable* updatable = _globalUpdatables[i].Get()) updatable->GlobalUpdate();
  }
  PollConditions();
  DispatchOne();
}

void CoroutineHelper::PollConditions() {
  // Walks a copy, because a condition may change UpdateFuncs while it is being called.
  for (const auto& condition : std::vector(UpdateFuncs)) {
    // With an empty queue the removal runs in this same frame. With three actions ahead of it, the
    // condition is called in three more frames and queues a removal each time it answers true; the
    // surplus ones find nothing to erase.
    if ((*condition)()) AddToDispatch([this, condition] { std::erase(UpdateFuncs, condition); });
  }
}

void CoroutineHelper::DispatchOne() {
  if (_dispatchQueue.empty()) return;
  // Taken off the queue before the call, so that the action may queue others and is not repeated
  // if it throws.
  const auto action = std::move(_dispatchQueue.front());
  _dispatchQueue.pop_front();
  action();
}

}  // namespace bw::Core
