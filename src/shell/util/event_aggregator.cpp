/*
 * Keeps a list of handlers for each event type and calls them in turn when such an event is
 * published. Types are reduced to the address of their TypeKey and events to a `const void*`,
 * which the stored handler casts back. Entries of destroyed listeners stay until the next publish
 * of their type clears them.
 */
#include "shell/util/event_aggregator.h"

#include "engine/core/ordered_map.h"

namespace bw::Core::EventAggregator {
namespace {

// ListenerName is only a view, so its text must outlive the registration.
struct Registration {
  Ref<Scoped> Listener;
  std::string_view ListenerName;
  std::function<void(const void*)> Handler;
};

OrderedMap<const TypeKey*, std::vector<Registration>> globalListeners;

// A null `listener` matches the entries whose listener has been destroyed; Publish uses it that
// way.
void RemoveFrom(std::vector<Registration>& registrations, const Scoped* listener) {
  std::erase_if(registrations, [listener](const Registration& entry) { return entry.Listener.Get() == listener; });
}

}  // namespace

void detail::Add(const TypeKey& type, Scoped& listener, std::string_view listenerName,
                 std::function<void(const void*)> handler) {
  auto& registrations = globalListeners[&type];
  if (std::ranges::count(registrations, Ref<Scoped>(listener), &Registration::Listener) > 0) return;
  registrations.push_back({listener, listenerName, std::move(handler)});
}

void detail::Remove(const TypeKey& type, Scoped& listener) {
  if (auto* registrations = globalListeners.Find(&type)) RemoveFrom(*registrations, &listener);
}

void detail::Publish(const TypeKey& type, const void* data) {
  auto* registrations = globalListeners.Find(&type);
  if (!registrations) return;
  RemoveFrom(*registrations, nullptr);
  // A copy, because a handler may change the list, or destroy a later listener.
  for (const Registration& entry : std::vector(*registrations)) {
    // A living listener that an earlier handler removed still gets this event from the copy, while
    // one added meanwhile waits for the next.
    if (entry.Listener) entry.Handler(data);
  }
}

void ReleaseListener(Scoped& listener) {
  for (auto& [type, registrations] : globalListeners) RemoveFrom(registrations, &listener);
}

void ForceClean() { globalListeners.clear(); }

std::string DebugInfo() {
  std::string text;
  for (const auto& [type, registrations] : globalListeners) {
    // The count includes destroyed listeners not yet cleared, so it can exceed the names listed
    // below it.
    text += Format("тип на который подписаны объекты {0}\n{1}Count \n", type->Name, registrations.size());
    for (const Registration& entry : registrations) {
      if (entry.Listener) text += Format("{0}\n", entry.ListenerName);
    }
    text += '\n';
  }
  return text;
}

}  // namespace bw::Core::EventAggregator
