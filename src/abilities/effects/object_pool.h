// Keeps spare instances of one template, so that a fight creates nothing in the common case.
#pragma once

#include <vector>

#include "engine/scene/prefab.h"

namespace bw::Game {

// Where things wait, far outside every camera.
inline constexpr Vec2 ParkingPosition{10000, 10000};

class IPoolableObject {
 public:
  // Brings the object back to its idle state as it goes into a pool.
  virtual void Reset() = 0;

 protected:
  ~IPoolableObject() = default;
};

// `T` is the template's component, an `IPoolableObject`. Whoever takes one activates, places and starts it.
template <class T>
class ObjectPool {
 public:
  ObjectPool(Prefab prefab, Node& parent, int initialCapacity)
      : _prefab(std::move(prefab)), _poolObject(parent.AddChild("Pool")) {
    _poolObject->SetPosition(ParkingPosition);
    for (int i = 0; i < initialCapacity; ++i) _pool.push_back(Create());
  }

  // The one returned last, or a new one.
  T& Get() {
    if (T* spare = TakeSpare()) return *spare;
    return Create();
  }

  // The one returned last; null when none is parked.
  T* TakeSpare() {
    while (!_pool.empty()) {
      const Ref<T> spare = _pool.back();
      _pool.pop_back();
      if (spare) return &*spare;
    }
    return nullptr;
  }

  // False for a pool that only parks what is returned to it.
  bool HasTemplate() const { return static_cast<bool>(_prefab); }

  void Return(T& object) {
    object.Reset();
    _pool.push_back(object);
  }

  // The parent of the instances that the pool makes.
  Node& PoolObject() const { return *_poolObject; }

 private:
  T& Create() { return _prefab.Instantiate<T>(*_poolObject); }

  Prefab _prefab;
  Ref<Node> _poolObject;
  std::vector<Ref<T>> _pool;
};

}  // namespace bw::Game
