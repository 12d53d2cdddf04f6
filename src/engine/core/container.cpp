/*
 * Keeps bindings, the faces under which they can be asked for, and the order in which instances
 * were made. Every request ends in Create, which makes an instance once. Containers form a stack
 * through _outer, so they must be destroyed in the reverse order of their construction. Shutdown
 * stops the work while all instances still exist; only then does the destructor free them, newest
 * first.
 */
#include "engine/core/container.h"

#include <stdexcept>

#include "engine/async/loop.h"
#include "engine/core/finally.h"
#include "engine/core/format.h"

namespace bw {
namespace {

Container* current = nullptr;

}  // namespace

Container::Container() : _outer(std::exchange(current, this)) { ++detail::containerGeneration; }

Container::~Container() {
  Shutdown();
  // Only after Shutdown, during which unwinding coroutines may still create services. From here on
  // Create throws for whatever has no instance.
  _closed = true;
  for (; !_created.empty(); _created.pop_back()) {
    // Cleared before the owner goes, so that a destructor asking for this service gets an
    // exception and not a half-destroyed object.
    _created.back()->instance = nullptr;
    ++detail::containerGeneration;
    _created.back()->owner.reset();
  }
  current = _outer;
  ++detail::containerGeneration;
}

Container& Container::Current() {
  if (!current) ThrowAbsent("Container");
  return *current;
}

void Container::Build() {
  for (const auto& binding : _bindings) {
    if (binding->eager) Create(*binding);
  }
  // Resolving by hook also creates bindings that are not eager. The list is complete before the
  // first Initialize runs.
  _disposables = ResolveAll<IDisposable>();
  for (IInitializable* service : ResolveAll<IInitializable>()) service->Initialize();
  for (ITickable* service : ResolveAll<ITickable>()) {
    Loop::Current().Every(Phase::Update, *this, [service] { service->Tick(); });
  }
}

void Container::Shutdown() {
  // Stops the ticks first, since Build registered them with this scope. A second call finds the
  // scopes ended and the disposables gone, so the destructor can follow an explicit Shutdown.
  GetScope().End();
  for (; !_disposables.empty(); _disposables.pop_back()) Guarded([this] { _disposables.back()->Dispose(); });
  // By index: a coroutine that unwinds may still create a service.
  for (size_t i = 0; i < _created.size(); ++i) {
    if (_created[i]->scoped) _created[i]->scoped->GetScope().End();
  }
}

Container::Binding& Container::AddBinding(const TypeKey& key) {
  ++detail::containerGeneration;
  return *_bindings.emplace_back(new Binding{.key = &key});
}

void Container::AddFace(const TypeKey& key, void* (*cast)(void*)) {
  auto& faces = _faces[&key];
  // Faces go to the newest binding, so they must be added before the next AddBinding. A class that
  // lists a hook explicitly would otherwise get that face twice, and be ticked twice a frame.
  Binding* binding = _bindings.back().get();
  if (faces.empty() || faces.back().binding != binding) faces.push_back({binding, cast});
}

std::vector<Container::Face> Container::FacesOf(const TypeKey& key) const {
  const auto found = _faces.find(&key);
  // A copy, so a constructor that adds bindings does not disturb the loop in ResolveAll.
  return found == _faces.end() ? std::vector<Face>() : found->second;
}

void* Container::Resolve(const TypeKey& key) {
  const auto found = _faces.find(&key);
  if (found == _faces.end()) throw std::logic_error(Format("Nothing is bound to {0}", key.Name));
  return Resolve(found->second.back());
}

void* Container::Resolve(const Face& face) {
  Create(*face.binding);
  return face.cast(face.binding->instance);
}

void Container::Create(Binding& binding) {
  if (binding.instance) return;
  if (_closed) ThrowAbsent(binding.key->Name);
  // Catches a cycle: A's constructor resolves B, whose constructor resolves A again.
  if (binding.creating) throw std::logic_error(Format("{0} is used while it is being constructed", binding.key->Name));
  if (!binding.create) throw std::logic_error(Format("{0} needs a factory", binding.key->Name));
  {
    binding.creating = true;
    ++_creationDepth;
    // Runs even when the factory throws, and before CreateRequested below, which does nothing
    // while the depth is above 0.
    Finally done([&] {
      binding.creating = false;
      --_creationDepth;
    });
    binding.create(binding);
    // Added after construction, so a service resolved inside another's constructor stands earlier
    // and is freed later.
    _created.push_back(&binding);
  }
  CreateRequested();
}

// Waits until no constructor is running: what a service depends on may in turn use that service.
void Container::CreateRequested() {
  if (_creationDepth > 0) return;
  // The list is emptied first, because each Resolve may queue more and come back here. If A and B
  // request each other, A is finished, then B is made, and B's request finds A's instance.
  for (const TypeKey* key : std::exchange(_requested, {})) Resolve(*key);
}

void detail::RequestDependency(const TypeKey& key) {
  if (!IsDependencyBound(key) || current->_closed || current->_faces[&key].back().binding->instance) return;
  current->_requested.push_back(&key);
  current->CreateRequested();
}

void* detail::ResolveDependency(const TypeKey& key) { return Container::Current().Resolve(key); }

bool detail::IsDependencyBound(const TypeKey& key) { return current && current->_faces.contains(&key); }

}  // namespace bw
