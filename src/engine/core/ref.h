// A weak reference to a node, a component or any other `Scoped` object, also through one of its interfaces. It tests
// false once the object is destroyed, and using it then throws.
#pragma once

#include <memory>
#include <type_traits>

#include "engine/async/scope.h"
#include "engine/core/type_name.h"

namespace bw {

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}

  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(U* object) : _object(object), _alive(object ? AsScoped(*object).AliveFlag() : nullptr) {}

  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(U& object) : Ref(&object) {}

  template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
  Ref(const Ref<U>& other) : _object(other.Get()), _alive(other._alive) {}

  // The object, or null when there is none any more.
  T* Get() const { return _alive && *_alive ? _object : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }

  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!*this) ThrowAbsent(KeyOf<T>.Name);
    return _object;
  }

  // The same object as a `U`, or an empty reference when it is none.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(Get());
  }

  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

 private:
  template <class>
  friend class Ref;

  template <class U>
  static const Scoped& AsScoped(U& object) {
    return dynamic_cast<const Scoped&>(object);
  }

  T* _object = nullptr;
  std::shared_ptr<const bool> _alive;
};

}  // namespace bw
