// Making scene objects from templates. Whatever they make finds its own dependencies through its `Inject` fields.
#pragma once

#include <string>

#include "engine/async/task.h"
#include "engine/core/inject.h"
#include "engine/core/ptr.h"
#include "engine/scene/prefab.h"

namespace bw::Core {

class IResourceManager;

// From a template that the caller already has.
class GameObjectFactory {
 public:
  // Without a parent the object stands at the root of the stage. A missing template throws.
  Node& Create(const Prefab* sample) const;
  Node& Create(const Prefab* sample, Node* parent) const;
  Node& Create(const Prefab& sample, Node& parent) const { return Create(&sample, &parent); }

  template <class T>
  T& Create(const Prefab& sample, Node& parent) const {
    return Create(sample, parent).Get<T>();
  }

  Node& CreateEmptyGameObject(std::string name) const;
  template <class T>
  T& AddComponent(Node& target) const {
    return target.Add<T>();
  }
};

// From a template's name. Throws when there is no such template, or when it has no `T`.
class FactoryService : public Scoped {
 public:
  template <class T>
  Ptr<T> Create() const {
    return Make<T>();
  }

  // A scene view, window or panel, whose asset group ought to be loaded already.
  template <class T>
  T& Create(const std::string& id, Node& parent) const {
    return Instantiate(id, parent).Get<T>();
  }

  template <class T>
  Task<Ref<T>> CreateNotPreloaded(std::string id, Ref<Node> parent) {
    const Prefab* prefab = co_await Load(std::move(id));
    co_return prefab->Instantiate<T>(*parent);
  }

 private:
  Node& Instantiate(const std::string& id, Node& parent) const;
  Task<const Prefab*> Load(std::string id);

  Inject<IResourceManager> _resourceManager;
};

}  // namespace bw::Core
