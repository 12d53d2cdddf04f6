/*
 * Loads prefabs and rigs for a run and holds them until Release. Enemies and events go through
 * LoadInto, which files a template by name once its rig is loaded too. A load under way is shared
 * through LoadingTasks, and its handle is kept when it ends, so that Release can give it back.
 */
#include "run/scene/run_assets.h"

#include "engine/core/finally.h"
#include "engine/rig/rig_data.h"
#include "run/views/event_templates.h"
#include "state/resources/resource_manager.h"

namespace bw::Game {

std::string EventTemplateName(const std::string& viewType) {
  return viewType == "DuelHero" ? "DuelHeroEvent" : viewType;
}

Task<> RunAssets::LoadEnemy(std::string viewType) { return LoadInto(Enemies, viewType, viewType); }

Task<> RunAssets::LoadEvent(std::string viewType) {
  const std::string name = EventTemplateName(viewType);
  return LoadInto(Events, name, EventFigureName(name));
}

Task<> RunAssets::LoadInto(std::map<std::string, Prefab>& dictionary, std::string name, std::string rigName) {
  try {
    Prefab prefab = co_await LoadPrefabWithCache(name);
    // Comes before the template is filed, so a rig that fails to load keeps the template out as
    // well.
    if (RigData::Exists(rigName)) LoadAssetCached(rigName);
    dictionary[name] = std::move(prefab);
  } catch (const std::exception&) {
    Log::Error("Cant load: " + name);
  }
}

Task<Prefab> RunAssets::LoadPrefabWithCache(const std::string& prefabName) {
  if (const auto pending = LoadingTasks.find(prefabName); pending != LoadingTasks.end()) return pending->second;
  const Task<Prefab> load = LoadWithCache(prefabName);
  // A load that is already done has passed its own erase, so an entry added now would never be
  // removed.
  if (!load.Done()) LoadingTasks.emplace(prefabName, load);
  return load;
}

Task<Prefab> RunAssets::LoadWithCache(std::string prefabName) {
  // Runs on success and on failure alike, so a failed name can be asked for again.
  const Finally forget([&] { LoadingTasks.erase(prefabName); });
  const Core::PrefabHandle handle = co_await _resourceManager->LoadPrefabWithHandle(prefabName);
  _resourceHandlers.push_back(Make<Core::PrefabHandle>(handle));
  co_return *handle.Result;
}

Ptr<const RigData> RunAssets::LoadAssetCached(const std::string& rigName) {
  Ptr<const RigData>& data = _resourceRefHandlers[rigName];
  // If the load throws, the slot stays empty and the next call tries again.
  if (!data) data = RigData::Load(rigName);
  return data;
}

void RunAssets::Release() {
  GetScope().Clear();
  Enemies.clear();
  Events.clear();
  _resourceRefHandlers.clear();
  // The list is emptied before the loop, so a second Release gives no handle back twice.
  for (const auto& handle : std::exchange(_resourceHandlers, {})) _resourceManager->ReleaseHandle(*handle);
}

}  // namespace bw::Game
