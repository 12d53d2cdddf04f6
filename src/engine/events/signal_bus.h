// Events told apart by the type of what they carry, for senders and receivers that do not know each other. Firing a
// signal that nobody listens to is no error.
#pragma once

#include <memory>
#include <unordered_map>

#include "engine/core/type_name.h"
#include "engine/events/event.h"

namespace bw {

class SignalBus {
 public:
  template <class Signal, class Owner, class Handler>
  Subscription Subscribe(Owner& owner, Handler handler) {
    return EventOf<Signal>().Subscribe(owner, std::move(handler));
  }

  template <class Signal>
  void Fire(Signal signal) {
    EventOf<Signal>()(std::move(signal));
  }

 private:
  template <class Signal>
  Event<Signal>& EventOf() {
    std::shared_ptr<void>& event = _events[&KeyOf<Signal>];
    if (!event) event = std::make_shared<Event<Signal>>();
    return *static_cast<Event<Signal>*>(event.get());
  }

  std::unordered_map<const TypeKey*, std::shared_ptr<void>> _events;
};

}  // namespace bw
