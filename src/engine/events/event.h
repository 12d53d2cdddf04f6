// A list of subscribers that are called in order, synchronously and depth first.
//
// One that is added during a notification does not get it; one that is removed is not called. An exception ends the
// notification and reaches whoever raised it. A subscription ends with the subscriber's scope, with the event, or by
// hand. A copy of an event has no subscribers.
#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/async/scope.h"

namespace bw {

namespace detail {

class Slot final : private ScopeMember {
 public:
  // Takes the address of a tuple of the event's arguments.
  using Handler = std::function<void(const void*)>;

  Slot(Scope& scope, Handler handler);
  bool Active() const { return _active; }
  void Call(const void* arguments);
  void Dispose();

 private:
  void OnScopeEnding() override { _active = false; }
  void OnScopeEnd() override { Dispose(); }

  Handler _handler;
  int _callDepth = 0;
  bool _active;
};

// Calls `handler` with the arguments if it takes them, else without.
template <class Handler, class... Args>
void CallFlexibly(Handler& handler, Args&... arguments) {
  if constexpr (std::is_invocable_v<Handler&, Args&...>) {
    handler(arguments...);
  } else {
    static_assert(std::is_invocable_v<Handler&>, "A handler takes all of the event's arguments, or none");
    handler();
  }
}

// Lets a member function stand where a handler is asked for.
template <class Owner, class Handler>
auto BindToOwner([[maybe_unused]] Owner& owner, Handler handler) {
  if constexpr (std::is_member_function_pointer_v<Handler>) {
    return [&owner, handler](auto&... arguments) -> decltype((owner.*handler)(arguments...)) {
      return (owner.*handler)(arguments...);
    };
  } else {
    return handler;
  }
}

}  // namespace detail

// A handle for ending a subscription early. Dropping it ends nothing.
class Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::weak_ptr<detail::Slot> slot) : _slot(std::move(slot)) {}
  void Dispose();
  bool Active() const;

 private:
  std::weak_ptr<detail::Slot> _slot;
};

class EventBase {
 public:
  EventBase() = default;
  EventBase(const EventBase&) {}
  EventBase& operator=(const EventBase&) { return *this; }
  ~EventBase() { Clear(); }

  bool HasSubscribers() const;
  void Clear();

 protected:
  Subscription Add(Scope& scope, detail::Slot::Handler handler);
  void Notify(const void* arguments) const;

 private:
  using Slots = std::vector<std::shared_ptr<detail::Slot>>;
  // Shared with the notifications in progress, and copied before a change while there is one.
  std::shared_ptr<Slots> _slots;
};

template <class... Args>
class Event : public EventBase {
 public:
  // `owner` is a `Scope` or a `Scoped`. `handler` is a callable or a member function of the owner, and takes all of
  // the arguments or none.
  template <class Owner, class Handler>
  Subscription Subscribe(Owner& owner, Handler handler) {
    return Add(owner, [bound = detail::BindToOwner(owner, std::move(handler))](const void* packed) mutable {
      std::apply([&](auto&... arguments) { detail::CallFlexibly(bound, arguments...); },
                 *static_cast<const Packed*>(packed));
    });
  }

  void operator()(Args... arguments) const {
    const Packed packed(arguments...);
    Notify(&packed);
  }

 private:
  using Packed = std::tuple<const Args&...>;
};

}  // namespace bw
