// The owner of the game's assets. It loads a group for whoever asks, and frees it a while after the last of them has
// let go. A lookup in a group that nobody asked for still works, but complains and keeps the group for good.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/assets/catalogue.h"
#include "engine/scene/prefab.h"
#include "shell/scenes/scene.h"
#include "state/resources/local_resource.h"

namespace bw::Core {

class IResourceManager {
 public:
  static constexpr int DefaultQueueOrder = 300;

  virtual ~IResourceManager() = default;
  virtual Task<> InitAsync() = 0;

  // Groups. Queued ones load one a frame, lowest order first; the others load inside the call.

  virtual LocalResources LoadGroups(const std::vector<ResourceGroup>& groups, ResourceSource source,
                                    const std::string& sourceSubType = {}, bool loadWithoutLoadsQueue = false,
                                    int queueOrder = DefaultQueueOrder) = 0;
  LocalResources LoadGroup(ResourceGroup group, ResourceSource source, const std::string& sourceSubType = {},
                           bool loadWithoutLoadsQueue = false) {
    return LoadGroups({group}, source, sourceSubType, loadWithoutLoadsQueue);
  }
  virtual LocalResources GetAllCurrentLoadingGroups() const = 0;

  // `removeFromCache` also deletes a downloaded pack, once the group is freed.
  virtual void ReleaseGroup(ResourceGroup group, ResourceSource source, bool removeFromCache = false,
                            const std::string& sourceSubType = {}) = 0;
  void ReleaseGroups(const std::vector<ResourceGroup>& groups, ResourceSource source, bool removeFromCache = false,
                     const std::string& sourceSubType = {}) {
    for (const ResourceGroup group : groups) ReleaseGroup(group, source, removeFromCache, sourceSubType);
  }
  virtual void ReleaseGroupImmediate(ResourceGroup group) = 0;

  // The groups that a scene needs.
  virtual Task<> TryLoad(Scene scene) = 0;
  virtual void TryRelease(Scene scene, Scene nextScene) = 0;

  virtual Ptr<LocalResource> GetResourceGroup(ResourceGroup group) const = 0;
  // The group of the template of that name. Throws when there is none.
  virtual ResourceGroup GetResourceGroup(const std::string& name) const = 0;
  bool IsResourceGroupLoaded(ResourceGroup group) const;
  bool IsResourceGroupLoaded(const std::vector<ResourceGroup>& groups) const;

  // Lookups in a group. What is missing is logged and comes back null.

  template <class T>
  const T* GetAssetByName(const std::string& name, ResourceGroup group) {
    const Ptr<LocalResource> resource = GroupHolding(name, group);
    return resource ? resource->GetAssetByName<T>(name) : nullptr;
  }
  virtual const Prefab* GetPrefabByName(const std::string& name, ResourceGroup group) = 0;
  virtual const Sprite* GetSpriteByName(const std::string& name, ResourceGroup group) = 0;
  // Gives the group's placeholder for a missing sprite, and throws when there is none.
  virtual const Sprite* GetSpriteByNameInAtlas(const std::string& name, ResourceGroup group) = 0;

  // Without a parent the object stands at the root of the stage. This one throws when it fails.
  virtual Node& InstantiateGameObject(const std::string& name, ResourceGroup group, Node* parent = nullptr) = 0;
  template <class T>
  T* InstantiatePrefabByName(const std::string& name, ResourceGroup group, Node* parent = nullptr) {
    Node* instance = TryInstantiate(name, group, parent);
    T* component = instance ? instance->TryGet<T>() : nullptr;
    if (!component) ReportMissingComponent(name, KeyOf<T>.Name);
    return component;
  }

  // Single templates and assets, by address. The tasks fail when there is no such thing.

  virtual Task<PrefabHandle> LoadPrefabWithHandle(std::string id) = 0;
  // Stays loaded for good.
  Task<const Prefab*> LoadPrefab(std::string id);
  template <class T>
  Task<LoadHandle> LoadAssetWithHandle(const std::string& id) {
    return Require(Assets().Load<T>(ResourceHelper::SimplifyName(id)));
  }
  void ReleaseHandle(const LoadHandle& handle) { handle.Release(); }
  void ReleaseHandle(const PrefabHandle& handle) { handle.Art.Release(); }

  // `T` is `Prefab` or a kind of asset. A failure is logged and leaves the result null.
  template <class T>
  Ptr<CachedResource<T>> LoadCachedResource(const std::string& name) {
    Ptr<CachedResource<T>> resource;
    if constexpr (std::is_same_v<T, Prefab>) {
      const PrefabHandle handle = FindPrefab(name);
      resource = Make<CachedResource<T>>(handle.Result, handle.Art);
    } else {
      const LoadHandle handle = Assets().Load<T>(ResourceHelper::SimplifyName(name));
      resource = Make<CachedResource<T>>(handle.template Result<T>(), handle);
    }
    ReportSingleLoad(name, resource->Result() != nullptr);
    return resource;
  }
  virtual void ReleaseCachedResource(const Ptr<ICachedResource>& resource) = 0;
  // Empties the list.
  void ReleaseCachedResources(std::vector<Ptr<ICachedResource>>& resources);

  // Texts. A soft update's file of the same name comes before the built-in one. See also `GetModelByAssetName`.

  virtual std::optional<std::string> GetModelText(const std::string& name, ResourceGroup group) = 0;
  // From the group `configs`. A name with suffixes, "fill_state_b", falls back on the shorter names.
  virtual std::optional<std::string> GetDataFile(const std::string& fileName) = 0;
  // From any group: the level files.
  virtual Task<std::optional<std::string>> GetConfigAsync(std::string fileName) = 0;

 protected:
  // What the typed operations above are made of.
  virtual Ptr<LocalResource> GroupHolding(const std::string& name, ResourceGroup group) = 0;
  virtual Node* TryInstantiate(const std::string& name, ResourceGroup group, Node* parent) = 0;
  virtual PrefabHandle FindPrefab(const std::string& address) = 0;
  virtual void ReportMissingComponent(const std::string& name, std::string_view typeName) const = 0;
  virtual void ReportSingleLoad(const std::string& name, bool succeeded) const = 0;

 private:
  static Task<LoadHandle> Require(LoadHandle handle);
};

// Names a template by its group, for records and views that point to one.
struct BaseAssetReference {
  const Prefab* GetAsset(IResourceManager& resources) const { return resources.GetPrefabByName(Name, ResourceGroup); }

  Core::ResourceGroup ResourceGroup = Core::ResourceGroup::none;
  std::string Name;
};

}  // namespace bw::Core
