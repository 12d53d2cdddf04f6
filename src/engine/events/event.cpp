/*
 * Keeps an event's subscribers as shared slots, each tied to a scope, and calls them in list
 * order. Notify walks a snapshot, and Add replaces a list that a snapshot still shares. Ended
 * slots stay in the list, inactive, until the next Add or Clear drops them.
 */
#include "engine/events/event.h"

#include <algorithm>

#include "engine/core/finally.h"

namespace bw {

detail::Slot::Slot(Scope& scope, Handler handler) : _handler(std::move(handler)), _active(JoinScope(scope)) {}

void detail::Slot::Call(const void* arguments) {
  if (!_active) return;
  ++_callDepth;
  Finally done([this] {
    // Frees the handler of a slot that ended during its own call, once the outermost call is over.
    if (--_callDepth == 0 && !_active) Dispose();
  });
  _handler(arguments);
}

void detail::Slot::Dispose() {
  _active = false;
  LeaveScope();
  // What the handler captured may own the event and so this slot: it goes last, and never while it runs.
  if (_callDepth == 0) std::exchange(_handler, nullptr);
}

void Subscription::Dispose() {
  if (const auto slot = std::exchange(_slot, {}).lock()) slot->Dispose();
}

bool Subscription::Active() const {
  const auto slot = _slot.lock();
  return slot && slot->Active();
}

bool EventBase::HasSubscribers() const { return _slots && std::ranges::any_of(*_slots, &detail::Slot::Active); }

void EventBase::Clear() {
  if (const auto slots = std::exchange(_slots, nullptr)) {
    for (const auto& slot : *slots) slot->Dispose();
  }
}

Subscription EventBase::Add(Scope& scope, detail::Slot::Handler handler) {
  // No list counts 0 and one being walked at least 2; both get a new vector, so the walk's
  // iterators stay valid.
  if (_slots.use_count() != 1) _slots = std::make_shared<Slots>(_slots ? *_slots : Slots());
  std::erase_if(*_slots, [](const auto& slot) { return !slot->Active(); });
  return Subscription(_slots->emplace_back(std::make_shared<detail::Slot>(scope, std::move(handler))));
}

void EventBase::Notify(const void* arguments) const {
  // Keeps the slots alive even if a handler destroys the event.
  if (const std::shared_ptr<const Slots> snapshot = _slots) {
    for (const auto& slot : *snapshot) slot->Call(arguments);
  }
}

}  // namespace bw
