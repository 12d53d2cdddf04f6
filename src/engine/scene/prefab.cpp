/*
 * Instantiates templates through Stage::Build and keeps them in a map where each name can be used
 * once.
 */
#include "engine/scene/prefab.h"

#include <stdexcept>

#include "engine/core/format.h"
#include "engine/scene/stage.h"

namespace bw {

Node& Prefab::Instantiate(Node& parent) const {
  if (!Build) ThrowAbsent("template");
  return Stage::Build(parent, Name, Build);
}

void TemplateRegistry::Add(Prefab prefab) {
  // Copied, because the prefab is moved into the map along with its key and keeps its own Name for
  // Instantiate.
  std::string name = prefab.Name;
  if (_prefabs.contains(name)) throw std::logic_error(Format("Two templates are named {0}", name));
  _prefabs.emplace(std::move(name), std::move(prefab));
}

const Prefab* TemplateRegistry::Find(std::string_view name) const {
  const auto found = _prefabs.find(name);
  // The pointer stays valid as templates are added, since std::map does not move its elements.
  return found == _prefabs.end() ? nullptr : &found->second;
}

const Prefab& TemplateRegistry::Get(std::string_view name) const {
  if (const Prefab* prefab = Find(name)) return *prefab;
  throw std::out_of_range(Format("There is no template named {0}", name));
}

std::vector<const Prefab*> TemplateRegistry::All() const {
  std::vector<const Prefab*> all;
  for (const auto& [name, prefab] : _prefabs) all.push_back(&prefab);
  return all;
}

}  // namespace bw
