// The states of things being loaded: one asset group, the groups of one request, and a single asset.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/load_handle.h"
#include "engine/assets/sprite.h"
#include "engine/async/task.h"
#include "engine/core/ptr.h"
#include "state/resources/resource_group.h"

namespace bw {
struct Prefab;
}

namespace bw::Core {

namespace ResourceHelper {
// "MechanicIcons/rage.png" is the asset "rage".
std::string SimplifyName(std::string_view name);

struct DataFileSource {
  std::string Name;
  bool InUpdate = false;
};
// Which file a data file of that name is read from: the soft update's file of the name if `inUpdate` has one; else for
// each shorter name ("fill_state", then "fill", for "fill_state_b") the update's file and then the built-in one; last
// the built-in file of the full name. None when neither has any of them. Names are a file's without its ending, as an
// update lists them. `missed`, when given, hears of each shorter name that neither has.
std::optional<DataFileSource> FindDataFile(const std::string& fileName,
                                           const std::function<bool(const std::string&)>& inUpdate,
                                           const std::function<bool(const std::string&)>& builtIn,
                                           const std::function<void(const std::string&)>& missed = {});
// The step of `FindDataFile` for one shorter name: the update's file of that name, else the built-in one.
std::optional<DataFileSource> TryGetFromResourcesOrSoftUpdate(const std::string& fileNameBase,
                                                              const std::function<bool(const std::string&)>& inUpdate,
                                                              const std::function<bool(const std::string&)>& builtIn,
                                                              const std::function<void(const std::string&)>& missed);
}  // namespace ResourceHelper

// One group: what it holds once loaded, and who needs it. Lookups answer null for what it lacks.
class LocalResource {
 public:
  explicit LocalResource(Core::ResourceGroup group) : ResourceGroup(group) {}

  bool IsLoaded() const { return _loaded; }
  // Files what a finished load brought. A group may consist of templates alone, and then has no handle.
  void AfterLoaded(LoadHandle handle, const std::vector<const Prefab*>& prefabs);
  void Release() { _handle.Release(); }

  bool ObjectExist(std::string_view objectName) const;
  template <class T>
  const T* GetAssetByName(std::string_view name) const {
    for (auto [entry, end] = _objects.equal_range(name); entry != end; ++entry) {
      if (const auto* asset = dynamic_cast<const T*>(entry->second)) return asset;
    }
    return nullptr;
  }
  const Prefab* GetPrefabByName(std::string_view name) const;
  std::vector<const Asset*> GetAllAssets() const;
  const Sprite* GetSprite(std::string_view name) const { return GetAssetByName<Sprite>(name); }
  // Falls back on the group's placeholder, and throws when it has none.
  const Sprite* GetSpriteFromAtlas(std::string_view name) const;

  const Core::ResourceGroup ResourceGroup;
  std::set<std::string> ReferencesSource;
  // When the last reference was found gone, in unscaled seconds.
  std::optional<double> ReleaseCounterStart;
  bool NeedClearCacheAfterRelease = false;
  bool WaitForLoad = false;

 private:
  LoadHandle _handle;
  bool _loaded = false;
  std::multimap<std::string, const Asset*, std::less<>> _objects;
  std::map<std::string, const Prefab*, std::less<>> _prefabs;
};

// The groups that one request had to wait for.
class LocalResources {
 public:
  LocalResources() = default;
  explicit LocalResources(std::vector<Ptr<LocalResource>> resources) : ResourcesList(std::move(resources)) {}

  float Progress() const;
  bool IsLoaded() const;
  // Finishes when each of the loads has ended, well or badly.
  Task<> LoadingTask() const;

  std::vector<Ptr<LocalResource>> ResourcesList;
};

// A template and a claim on the art of its group, for `IResourceManager::ReleaseHandle`.
struct PrefabHandle {
  const Prefab* Result = nullptr;
  LoadHandle Art;
};

// One template or asset that was loaded by its address, and is its caller's to release. It is ready at once.
class ICachedResource {
 public:
  virtual ~ICachedResource() = default;

  bool IsValid() const { return _valid; }
  // Empty after the release.
  std::string ResourceName() const { return _valid ? _name : ""; }
  const LoadHandle& Handle() const { return _handle; }
  Task<> GetTask() const { return {}; }
  void Release() {
    _handle.Release();
    _valid = false;
  }

 protected:
  ICachedResource(std::string name, LoadHandle handle) : _name(std::move(name)), _handle(std::move(handle)) {}

 private:
  std::string _name;
  LoadHandle _handle;
  bool _valid = true;
};

template <class T>
class CachedResource final : public ICachedResource {
 public:
  CachedResource(const T* result, LoadHandle handle)
      : ICachedResource(result ? result->Name : "not found", std::move(handle)), _result(result) {}

  const T* Result() const { return IsValid() ? _result : nullptr; }

 private:
  const T* _result;
};

}  // namespace bw::Core
