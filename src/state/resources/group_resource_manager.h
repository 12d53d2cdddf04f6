// The resource manager over the engine's asset catalogue and template registry.
#pragma once

#include <map>

#include "engine/core/inject.h"
#include "shell/logging/logger.h"
#include "state/resources/resource_manager.h"

namespace bw::Core {

class GameObjectFactory;
class IExpansionController;
class ISoftUpdateController;

// Keeps one `LocalResource` for each group except `none` and tracks who holds it by string keys.
// `LoadGroups` adds a key and queues or loads what is missing, and `ReleaseGroup` takes a key
// away. A step that runs each frame loads the next queued group and frees loaded ones that have
// stayed without keys for the timeout. `InitAsync` has to come before any request, since it makes
// the entries that requests look up.
class ResourceManager final : public Scoped, public IResourceManager {
 public:
  // How long a group outlives its last reference, in unscaled seconds.
  static constexpr double RemoveTimeoutSec = 10;

  ResourceManager();
  Task<> InitAsync() override;

  // The result lists the groups that were not loaded when asked but can be, so an empty one means
  // there is nothing to wait for. A lower `queueOrder` loads earlier.
  LocalResources LoadGroups(const std::vector<ResourceGroup>& groups, ResourceSource source,
                            const std::string& sourceSubType, bool loadWithoutLoadsQueue, int queueOrder) override;
  LocalResources GetAllCurrentLoadingGroups() const override;
  // Source and sub type must be the pair given to the load, or no reference goes away.
  void ReleaseGroup(ResourceGroup group, ResourceSource source, bool removeFromCache,
                    const std::string& sourceSubType) override;
  // Frees a loaded group whoever still holds it; one that is not loaded is left as it is, in the
  // queue or out of it.
  void ReleaseGroupImmediate(ResourceGroup group) override;
  Task<> TryLoad(Scene scene) override;
  void TryRelease(Scene scene, Scene nextScene) override;
  Ptr<LocalResource> GetResourceGroup(ResourceGroup group) const override;
  ResourceGroup GetResourceGroup(const std::string& name) const override;

  const Prefab* GetPrefabByName(const std::string& name, ResourceGroup group) override;
  const Sprite* GetSpriteByName(const std::string& name, ResourceGroup group) override;
  const Sprite* GetSpriteByNameInAtlas(const std::string& name, ResourceGroup group) override;
  Node& InstantiateGameObject(const std::string& name, ResourceGroup group, Node* parent) override;
  Task<PrefabHandle> LoadPrefabWithHandle(std::string id) override;
  void ReleaseCachedResource(const Ptr<ICachedResource>& resource) override;

  std::optional<std::string> GetModelText(const std::string& name, ResourceGroup group) override;
  std::optional<std::string> GetDataFile(const std::string& fileName) override;
  Task<std::optional<std::string>> GetConfigAsync(std::string fileName) override;

 private:
  // Groups: resource_groups.cpp
  void AddReference(LocalResource& resource, const std::string& key);
  // Leaves out groups held under a sub type.
  std::vector<ResourceGroup> GroupsHeldBy(ResourceSource source) const;
  bool IsAvailable(ResourceGroup group) const;
  void Enqueue(const Ptr<LocalResource>& resource, int order);
  void LoadResource(LocalResource& resource);
  void LoadNextInQueue();
  void ScanForRelease();
  bool CheckGroup(ResourceGroup group) const;
  // Blocks until the load has ended, then holds the group as `Constant`.
  void ForceLoad(ResourceGroup group);
  void LogError(std::string_view name, std::string_view message) const;

  // Lookups: resource_lookups.cpp
  Ptr<LocalResource> GroupForLookup(ResourceGroup group, std::string_view complaint, const std::string& name);
  Ptr<LocalResource> GroupHolding(const std::string& name, ResourceGroup group) override;
  Node* TryInstantiate(const std::string& name, ResourceGroup group, Node* parent) override;
  PrefabHandle FindPrefab(const std::string& address) override;
  void ReportMissingComponent(const std::string& name, std::string_view typeName) const override;
  void ReportSingleLoad(const std::string& name, bool succeeded) const override;

  // Texts: resource_texts.cpp
  bool HasSoftUpdate(const std::string& name) const;
  std::optional<std::string> FromSoftUpdate(const std::string& name) const;
  std::optional<std::string> FromConfigsGroup(const std::string& name) const;

  Inject<TemplateRegistry> _templates;
  Inject<GameObjectFactory> _gameObjectFactory;
  Inject<ISoftUpdateController> _softUpdateController;
  // Tested before use: without a controller each group counts as available.
  LazyInject<IExpansionController> _expansionController;
  TypedLogger<ResourceManager> _logger;

  // Freeing a group puts a new object in its place, so a pointer kept from before no longer tells
  // the group's state.
  std::map<ResourceGroup, Ptr<LocalResource>> _resources;
  // By order, then by arrival.
  std::multimap<int, Ptr<LocalResource>> _resourcesToLoad;
  // The one level text that is held.
  std::string _levelName;
  LoadHandle _levelHandle;
};

}  // namespace bw::Core
