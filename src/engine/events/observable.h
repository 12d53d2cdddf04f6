// Values and lists that tell their subscribers when they change, by the rules of `Event`. After an assignment made
// inside a notification, the remaining subscribers of the outer one still get the outer value.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/events/event.h"

namespace bw {

// Gives a new subscriber the current value at once, and notifies when the value changes.
template <class T>
class Observable {
 public:
  using ObservedType = T;
  Observable() = default;
  Observable(T value) : _value(std::move(value)) {}

  const T& Value() const { return _value; }
  void Set(T value) {
    if (!(value == _value)) SetAndNotify(std::move(value));
  }
  void SetAndNotify(T value) { Changed(_value = std::move(value)); }

  template <class Owner, class Handler>
  Subscription Subscribe(Owner& owner, Handler handler) {
    auto bound = detail::BindToOwner(owner, std::move(handler));
    const T current = _value;
    detail::CallFlexibly(bound, current);
    return Changed.Subscribe(owner, std::move(bound));
  }

  // For subscribing without the replay.
  Event<T> Changed;

 private:
  T _value{};
};

// Never replays, and notifies on every assignment, also of the same value.
template <class T>
class SilentObservable {
 public:
  using ObservedType = T;
  SilentObservable() = default;
  SilentObservable(T value) : _value(std::move(value)) {}

  const T& Value() const { return _value; }
  void Set(T value) { _assigned(_value = std::move(value)); }

  template <class Owner, class Handler>
  Subscription Subscribe(Owner& owner, Handler handler) {
    return _assigned.Subscribe(owner, std::move(handler));
  }

 private:
  T _value{};
  Event<T> _assigned;
};

// Calls `handler(a, b)` now and whenever either changes, for as long as the scope and both values last.
template <class A, class B, class Handler>
void CombineLatest(Scope& scope, Observable<A>& a, Observable<B>& b, Handler handler) {
  const auto latest = std::make_shared<std::pair<A, B>>(a.Value(), b.Value());
  a.Changed.Subscribe(scope, [=](const A& value) { handler(A(latest->first = value), B(latest->second)); });
  b.Subscribe(scope, [=](const B& value) { handler(A(latest->first), B(latest->second = value)); });
}

// Notifies inside `Add` and `Remove`, after the change; an observer may remove the item there. To change the list
// while walking it, walk a copy of `Items()`.
template <class T>
class ObservableList {
 public:
  using value_type = T;

  const std::vector<T>& Items() const { return _items; }
  auto begin() const { return _items.begin(); }
  auto end() const { return _items.end(); }
  size_t size() const { return _items.size(); }
  bool empty() const { return _items.empty(); }
  const T& at(size_t index) const { return _items.at(index); }
  bool Contains(const T& item) const { return std::find(begin(), end(), item) != end(); }

  void Add(T item) {
    _items.push_back(item);
    Added(std::move(item));
    CountChanged(static_cast<int>(size()));
  }

  // Removes the first equal item, if there is one.
  bool Remove(const T& item) {
    const auto found = std::find(begin(), end(), item);
    if (found == end()) return false;
    RemoveAt(found - begin());
    return true;
  }

  void RemoveAt(size_t index) {
    T item = std::move(_items.at(index));
    _items.erase(_items.begin() + index);
    Removed(std::move(item));
    CountChanged(static_cast<int>(size()));
  }

  // Raises `Cleared`, not `Removed`.
  void Clear() {
    const bool hadItems = !std::exchange(_items, {}).empty();
    Cleared();
    if (hadItems) CountChanged(static_cast<int>(size()));
  }

  Event<T> Added, Removed;
  Event<> Cleared;
  Event<int> CountChanged;

 private:
  friend struct RecordAccess;
  std::vector<T> _items;
};

}  // namespace bw
