// A field that declares a dependency: `Inject<IUserController> _userController;`. The type need only be declared.
//
// The container creates the dependency as soon as the object that holds the field is constructed, so services may
// depend on one another in a circle. Using a dependency that nothing is bound to throws.
#pragma once

#include "engine/core/type_name.h"

namespace bw {

namespace detail {
// Changes whenever instances go away, which makes every field look its dependency up again.
inline unsigned containerGeneration = 1;
void RequestDependency(const TypeKey& key);
void* ResolveDependency(const TypeKey& key);
bool IsDependencyBound(const TypeKey& key);
}  // namespace detail

// For code that has no object to hold a field: templates, free functions, tools and tests.
template <class T>
T& Resolve() {
  return *static_cast<T*>(detail::ResolveDependency(KeyOf<T>));
}

// A dependency that is not created before its first use.
template <class T>
class LazyInject {
 public:
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (_generation != detail::containerGeneration) {
      _instance = &Resolve<T>();
      _generation = detail::containerGeneration;
    }
    return _instance;
  }

  // Whether anything is bound to `T` in this build.
  explicit operator bool() const { return detail::IsDependencyBound(KeyOf<T>); }

 private:
  mutable T* _instance = nullptr;
  mutable unsigned _generation = 0;
};

template <class T>
class Inject : public LazyInject<T> {
 public:
  Inject() { detail::RequestDependency(KeyOf<T>); }
};

}  // namespace bw
