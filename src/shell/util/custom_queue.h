// A queue that can also be jumped, as a counter-attack jumps the waiting turns.
#pragma once

#include <deque>
#include <utility>

namespace bw::Core {

template <class T>
class CustomQueue {
 public:
  void Enqueue(T item) { _list.push_back(std::move(item)); }
  void EnqueueToFront(T item) { _list.push_front(std::move(item)); }

  // An empty queue answers both of these with a default value.
  T Peek() const { return _list.empty() ? T{} : _list.front(); }
  T Dequeue() {
    T item = Peek();
    if (!_list.empty()) _list.pop_front();
    return item;
  }

  void Clear() { _list.clear(); }
  int Count() const { return static_cast<int>(_list.size()); }

 private:
  std::deque<T> _list;
};

}  // namespace bw::Core
