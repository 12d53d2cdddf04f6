// The result of asynchronous work, and the return type of every coroutine.
//
// Tasks are eager: a coroutine runs to its first real wait inside the call. Awaiting a finished task does not yield,
// several may await one, and a task that is dropped goes on; its failure is then logged.
//
// A member coroutine of a `Scoped` class joins that object's scope. So does any coroutine whose first parameter is a
// `Scope&`, member or not, and that takes precedence. When the scope ends the coroutine unwinds with `Cancelled`, and
// so does whoever awaits it.
#pragma once

#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/async/task_state.h"

namespace bw {

template <class T = void>
class Task {
 public:
  // A task that is already finished, with `T{}` as its result.
  Task() : _state(std::make_shared<detail::TaskStateOf<T>>()) {
    if constexpr (!std::is_void_v<T>) Typed().Value.emplace();
    _state->Finish();
  }
  explicit Task(std::shared_ptr<detail::TaskState> state) : _state(std::move(state)) {}
  // Any task can be awaited for its end alone.
  template <class U>
    requires(std::is_void_v<T> && !std::is_void_v<U>)
  Task(const Task<U>& other) : _state(other.State()) {}
  // Never moved from, so never without a state.
  Task(const Task&) = default;
  Task& operator=(const Task&) = default;

  bool Done() const { return _state->Done(); }
  bool Succeeded() const { return Done() && !_state->Failed(); }

  // The result of a finished task; throws what the task failed with.
  T Result() const {
    if (!Done()) throw std::logic_error("The task has not finished");
    if (_state->Failed()) std::rethrow_exception(_state->TakeError());
    if constexpr (std::is_copy_constructible_v<T>) {
      return *Typed().Value;
    } else if constexpr (!std::is_void_v<T>) {
      return std::move(*Typed().Value);
    }
  }

  // Stops the work, as the end of its scope would. A coroutine that it awaits goes on.
  void Cancel() const { std::shared_ptr(_state)->Cancel(); }

  const std::shared_ptr<detail::TaskState>& State() const { return _state; }

 private:
  detail::TaskStateOf<T>& Typed() const { return static_cast<detail::TaskStateOf<T>&>(*_state); }

  std::shared_ptr<detail::TaskState> _state;
};

// A task that is finished by hand, by a button or an event. The first outcome counts. When the last copy of the source
// goes without one, the task is cancelled, so that nobody waits for ever.
template <class T = void>
class TaskSource {
 public:
  Task<T> GetTask() const { return Task<T>(_link->state); }
  bool Done() const { return _link->state->Done(); }

  template <class... Value>
  void SetResult(Value&&... value) const {
    const auto state = _link->state;
    if (state->Done()) return;
    if constexpr (!std::is_void_v<T>) state->Value.emplace(std::forward<Value>(value)...);
    state->Finish();
  }
  void SetError(std::exception_ptr error) const { std::shared_ptr(_link->state)->Finish(std::move(error)); }
  void Cancel() const { GetTask().Cancel(); }

 private:
  struct Link {
    ~Link() {
      if (!state->Done()) state->Cancel();
    }
    std::shared_ptr<detail::TaskStateOf<T>> state = std::make_shared<detail::TaskStateOf<T>>();
  };
  std::shared_ptr<Link> _link = std::make_shared<Link>();
};

// A finished task with that result.
template <class T>
Task<T> FromResult(T value) {
  TaskSource<T> source;
  source.SetResult(std::move(value));
  return source.GetTask();
}

namespace detail {

template <class First = int, class Second = int, class... Rest>
Scope* ScopeAmong(First* first = nullptr, Second* second = nullptr, Rest*...) {
  if constexpr (std::is_same_v<Second, Scope>) return second;
  if constexpr (std::is_same_v<First, Scope>) return first;
  if constexpr (std::is_convertible_v<First*, const Scoped*>) return &first->GetScope();
  return nullptr;
}

template <class T>
class PromiseBase : public Coroutine {
 public:
  template <class... Parameters>
  explicit PromiseBase(Parameters&... parameters)
      : Coroutine(std::make_shared<TaskStateOf<T>>(), ScopeAmong(std::addressof(parameters)...)) {}

  Task<T> get_return_object() { return Task<T>(_state); }

  template <class U>
  struct AwaiterOf : Awaiter {
    U await_resume() const {
      Check();
      if constexpr (!std::is_void_v<U>) return Task<U>(Awaited).Result();
    }
  };
  template <class U>
  AwaiterOf<U> await_transform(const Task<U>& task) {
    return {{*this, task.State()}};
  }
  // Whatever can give a task can be awaited: a task source, a tween.
  template <class Source>
  auto await_transform(const Source& source) -> decltype(await_transform(source.GetTask())) {
    return await_transform(source.GetTask());
  }
};

template <class T>
struct Promise final : PromiseBase<T> {
  using PromiseBase<T>::PromiseBase;
  void return_value(T value) { static_cast<TaskStateOf<T>&>(*this->_state).Value.emplace(std::move(value)); }
};
template <>
struct Promise<void> final : PromiseBase<void> {
  using PromiseBase<void>::PromiseBase;
  void return_void() {}
};

// A parameter that may refer to a temporary of the caller, which is gone after the first wait.
template <class P>
inline constexpr bool MayDangle = std::is_same_v<P, std::string_view> || std::is_rvalue_reference_v<P>;
// The object of a const member function or of a lambda arrives in this form too.
template <class P>
inline constexpr bool MayDangle<const P&> = !std::is_base_of_v<Scoped, P> && !std::is_empty_v<P>;

}  // namespace detail
}  // namespace bw

template <class T, class... Parameters>
struct std::coroutine_traits<bw::Task<T>, Parameters...> {
  static_assert(!(bw::detail::MayDangle<Parameters> || ...),
                "A coroutine takes its parameters by value (no const&, no string_view) and is no capturing lambda");
  using promise_type = bw::detail::Promise<T>;
};
