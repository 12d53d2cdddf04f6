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

namespace bw::Core {
class IResourceManager;
}

namespace bw::Game {

// By view type.
using EnemiesDictionary = std::map<std::string, Prefab>;
using EventsDictionary = std::map<std::string, Prefab>;
using VfxDictionary = std::map<VFXType, Prefab>;

class RunAssets : public Scoped {
 public:
  using PendingLoads = std::map<std::string, Task<>>;

  using Scoped::Scoped;

  // A template that cannot be loaded is logged and left out.
  Task<> LoadEnemy(std::string viewType);
  Task<> LoadEvent(std::string viewType);
  // Throws when it cannot be loaded.
  Task<Prefab> LoadPrefabWithCache(std::string prefabName);

  void Release();

  EnemiesDictionary Enemies;
  EventsDictionary Events;
  VfxDictionary Vfxs;
  // By name. An entry goes when its load ends, however it ends.
  PendingLoads LoadingTasks;

 private:
  LazyInject<Core::IResourceManager> _resourceManager;
};

}  // namespace bw::Game
