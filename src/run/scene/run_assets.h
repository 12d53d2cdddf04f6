// The templates and figures that a run has loaded. Each is loaded once, loads of one name are shared, and all are held
// until `Release`.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "abilities/effects/vfx_data.h"
#include "engine/async/task.h"
#include "engine/core/inject.h"
#include "engine/scene/prefab.h"

namespace bw {
struct RigData;
}
namespace bw::Core {
class IResourceManager;
struct PrefabHandle;
}  // namespace bw::Core

namespace bw::Game {

// By view type.
using EnemiesDictionary = std::map<std::string, Prefab>;
using EventsDictionary = std::map<std::string, Prefab>;
using VfxDictionary = std::map<VFXType, Prefab>;

// The template that shows an event's view type. "DuelHero" alone is the enemy whom the hero fights there.
std::string EventTemplateName(const std::string& viewType);

class RunAssets : public Scoped {
 public:
  using PendingLoads = std::map<std::string, Task<Prefab>>;

  using Scoped::Scoped;

  // A template that cannot be loaded is logged and left out.
  Task<> LoadEnemy(std::string viewType);
  Task<> LoadEvent(std::string viewType);
  // Fails when it cannot be loaded.
  Task<Prefab> LoadPrefabWithCache(const std::string& prefabName);
  // A figure's description, kept so that no spawn has to read it again. Throws when it cannot be loaded.
  Ptr<const RigData> LoadAssetCached(const std::string& rigName);

  void Release();

  EnemiesDictionary Enemies;
  EventsDictionary Events;
  VfxDictionary Vfxs;
  // By name. An entry goes when its load ends, however it ends.
  PendingLoads LoadingTasks;

 private:
  Task<> LoadInto(std::map<std::string, Prefab>& dictionary, std::string name, std::string rigName);
  Task<Prefab> LoadWithCache(std::string prefabName);

  LazyInject<Core::IResourceManager> _resourceManager;
  std::vector<Ptr<Core::PrefabHandle>> _resourceHandlers;
  std::map<std::string, Ptr<const RigData>> _resourceRefHandlers;
};

}  // namespace bw::Game
