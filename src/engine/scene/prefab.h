// Templates: named functions that build a branch of the scene tree, and the registry that finds them by name.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace bw {

struct Prefab {
  std::string Name;
  // The asset group that it is loaded with; empty for one that a view holds itself, such as the row of a list.
  std::string Group;
  std::function<void(Node&)> Build;

  explicit operator bool() const { return Build != nullptr; }

  // A new node of this name under `parent`. Its components have had `OnCreate` when this returns.
  Node& Instantiate(Node& parent) const;

  template <class T>
  T& Instantiate(Node& parent) const {
    return Instantiate(parent).Get<T>();
  }
};

class TemplateRegistry {
 public:
  // Throws when the name is taken.
  void Add(Prefab prefab);
  void Add(std::string name, std::string group, std::function<void(Node&)> build) {
    Add({std::move(name), std::move(group), std::move(build)});
  }

  const Prefab* Find(std::string_view name) const;
  // Throws when there is none.
  const Prefab& Get(std::string_view name) const;
  // Ordered by name.
  std::vector<const Prefab*> All() const;

 private:
  std::map<std::string, Prefab, std::less<>> _prefabs;
};

}  // namespace bw
