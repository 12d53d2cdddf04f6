// Shared ownership of a record or object that may be absent: a shared_ptr that throws, not crashes, when it is null.
#pragma once

#include <memory>
#include <type_traits>

#include "engine/core/type_name.h"

namespace bw {

class Scoped;

template <class T>
class Ptr : public std::shared_ptr<T> {
 public:
  Ptr() = default;
  Ptr(std::nullptr_t) {}
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ptr(std::shared_ptr<U> other) : std::shared_ptr<T>(std::move(other)) {}

  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!*this) ThrowAbsent(KeyOf<T>.Name);
    return this->get();
  }

  // The same object as a `U`, or null when it is none.
  template <class U>
  Ptr<U> As() const {
    return std::dynamic_pointer_cast<U>(*this);
  }
};

template <class T, class... Args>
Ptr<T> Make(Args&&... args) {
  // Only `delete` lets a scoped object end its scope while it is still whole.
  if constexpr (std::is_base_of_v<Scoped, T>) {
    return std::shared_ptr<T>(new T(std::forward<Args>(args)...));
  } else {
    return std::make_shared<T>(std::forward<Args>(args)...);
  }
}

}  // namespace bw

template <class T>
struct std::hash<bw::Ptr<T>> : std::hash<std::shared_ptr<T>> {};
