// A process-wide bus, keyed by the type of the event. A listener has at most one handler for a type and is held
// weakly: once it is destroyed it drops out, and as all listeners go with the game, so do all registrations.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/type_name.h"
#include "shell/util/collections.h"

namespace bw::Core::EventAggregator {

// An object joins or leaves.
template <class T>
struct Register {
  T RegisterObject;
  bool Add = false;
};

// An operation for every object that has registered as a `T`.
template <class T>
struct InjectEvent {
  std::function<void(T&)> Inject;
};

namespace detail {
void Add(const TypeKey& type, Scoped& listener, std::string_view listenerName,
         std::function<void(const void*)> handler);
void Remove(const TypeKey& type, Scoped& listener);
void Publish(const TypeKey& type, const void* data);
}  // namespace detail

// A listener's second action for a type is ignored.
template <class T, class Listener>
void AddListener(Listener& listener, std::type_identity_t<std::function<void(const T&)>> action) {
  detail::Add(KeyOf<T>, listener, TypeName<Listener>(),
              [action = std::move(action)](const void* data) { action(*static_cast<const T*>(data)); });
}

// In the order of registration. An exception from a handler stops it and reaches the caller.
template <class T>
void Invoke(const T& data) {
  detail::Publish(KeyOf<T>, &data);
}

template <class T>
void RemoveListener(Scoped& listener) {
  detail::Remove(KeyOf<T>, listener);
}

// From every type.
void ReleaseListener(Scoped& listener);
void ForceClean();
// The types and their listeners.
std::string DebugInfo();

template <class T>
void RegisterInject(T& object) {
  AddListener<InjectEvent<T>>(object, [&object](const InjectEvent<T>& event) { event.Inject(object); });
}

template <class T>
void Inject(std::type_identity_t<std::function<void(T&)>> action) {
  Invoke(InjectEvent<T>{std::move(action)});
}

template <class T>
void RegisterObjectByEvent(T registerObject, bool stateType) {
  Invoke(Register<T>{std::move(registerObject), stateType});
}

template <class T>
void AddOrRemoveElement(std::vector<T>& list, const T& element, bool add) {
  if (add) return ListExtensions::AddIfNotContains(list, element);
  std::erase(list, element);
}

template <class T>
void RegisterEventObjectAtList(std::vector<T>& registrationList, const Register<T>& registerEvent) {
  AddOrRemoveElement(registrationList, registerEvent.RegisterObject, registerEvent.Add);
}

}  // namespace bw::Core::EventAggregator
