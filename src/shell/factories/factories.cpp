/*
 * Places instances of prefabs in the scene, either from a prefab in hand or from a name looked up
 * in the resource manager. An absent template is reported by throwing, so the callers get a
 * reference and need no null check.
 */
#include "shell/factories/factories.h"

#include "engine/core/log.h"
#include "engine/scene/stage.h"
#include "state/resources/resource_manager.h"

namespace bw::Core {

// Passes the root explicitly, which avoids the log entry about a null parent.
Node& GameObjectFactory::Create(const Prefab* sample) const { return Create(sample, &Stage::Root()); }

Node& GameObjectFactory::Create(const Prefab* sample, Node* parent) const {
  // Covers both a null pointer and a prefab that tests as empty.
  if (!sample || !*sample) {
    Log::Error("Create gameObject failed. Sample is null.");
    ThrowAbsent("template");
  }
  if (!parent) Log::Info("Creating gameObject " + sample->Name + " with null parent transform.");
  return sample->Instantiate(parent ? *parent : Stage::Root());
}

Node& GameObjectFactory::CreateEmptyGameObject(std::string name) const {
  return Stage::Root().AddChild(std::move(name));
}

Node& FactoryService::Instantiate(const std::string& id, Node& parent) const {
  const Prefab* prefab = _resourceManager->GetPrefabByName(id, _resourceManager->GetResourceGroup(id));
  if (!prefab) ThrowAbsent(id);
  return prefab->Instantiate(parent);
}

Task<const Prefab*> FactoryService::Load(std::string id) {
  Log::Info(id);
  const Prefab* prefab = co_await _resourceManager->LoadPrefab(id);
  // The id is logged again once the load is through, so an id logged once points to a load that
  // has not finished or has thrown.
  Log::Info(id);
  co_return prefab;
}

}  // namespace bw::Core
