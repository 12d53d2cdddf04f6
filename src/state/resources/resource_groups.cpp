// How the resource manager loads, counts and frees groups.
#include "engine/async/loop.h"
#include "net/packs/expansion_controller.h"
#include "state/resources/group_resource_manager.h"

namespace bw::Core {
namespace {

// What a scene holds while it is open, and the requester under which its view asks for groups of its own.
struct SceneResources {
  ResourceSource Source;
  std::vector<ResourceGroup> Groups;
  // Empty when no view of the scene asks for groups by itself; otherwise leaving the scene frees
  // whatever is held under this source.
  std::optional<ResourceSource> ViewSource;
};

// A run asks for its island's groups; they go with the run, or every island a player has left would stay loaded.
const std::map<Scene, SceneResources> ResourcesOfScenes{
    {Scene::Meta, {ResourceSource::MetaScene, {ResourceGroup::meta_islands}, std::nullopt}},
    {Scene::Core,
     {ResourceSource::TDScene, {ResourceGroup::core_icons, ResourceGroup::fields}, ResourceSource::Location}},
};

// `Levels` with sub type "3" gives "Levels_3", and without one "Levels". The keys form a set, so
// the same pair asked for twice is still one reference and one release ends it.
std::string GetSourceKey(ResourceSource source, const std::string& subType) {
  return subType.empty() ? EnumName(source) : Format("{0}_{1}", source, subType);
}

}  // namespace

ResourceManager::ResourceManager() {
  // Loading comes before the scan, so a group that was loaded with no reference left starts its
  // countdown in the same frame.
  Loop::Current().Every(Phase::Update, *this, [this] {
    LoadNextInQueue();
    ScanForRelease();
  });
}

// Every group gets an entry, because a pack that is missing now may arrive at any time.
Task<> ResourceManager::InitAsync() {
  _logger.Log("resourceManagerInitTask");
  for (const ResourceGroup group : EnumValues<ResourceGroup>()) {
    // `none` gets no entry, so looking it up gives null and `LoadGroups` skips it silently.
    if (group != ResourceGroup::none) _resources[group] = Make<LocalResource>(group);
  }
  return {};
}

LocalResources ResourceManager::LoadGroups(const std::vector<ResourceGroup>& groups, ResourceSource source,
                                           const std::string& sourceSubType, bool loadWithoutLoadsQueue,
                                           int queueOrder) {
  LocalResources request;
  for (const ResourceGroup group : groups) {
    const Ptr<LocalResource> resource = GetResourceGroup(group);
    if (!resource) {
      if (group != ResourceGroup::none) _logger.LogWarn("Group not exist {0}", group);
      continue;
    }
    // The reference is taken before the checks below: it also stops a running countdown for a
    // group that is already loaded, and it stands for a pack that is not downloaded yet.
    AddReference(*resource, GetSourceKey(source, sourceSubType));
    if (!IsAvailable(group)) {
      _logger.Log("{0} is not downloaded, please download it first", group);
    } else if (!resource->IsLoaded()) {
      // A group that is already waiting keeps its place and is not queued twice, but it still
      // joins the result so that this request can wait for it too.
      if (!resource->WaitForLoad) loadWithoutLoadsQueue ? LoadResource(*resource) : Enqueue(resource, queueOrder);
      request.ResourcesList.push_back(resource);
    }
  }
  return request;
}

LocalResources ResourceManager::GetAllCurrentLoadingGroups() const {
  LocalResources waiting;
  for (const auto& [order, resource] : _resourcesToLoad) waiting.ResourcesList.push_back(resource);
  return waiting;
}

void ResourceManager::ReleaseGroup(ResourceGroup group, ResourceSource source, bool removeFromCache,
                                   const std::string& sourceSubType) {
  const Ptr<LocalResource> resource = GetResourceGroup(group);
  if (!resource) return;
  const std::string key = GetSourceKey(source, sourceSubType);
  _logger.Log("Request for release {0}, source: {1}", group, key);
  // Nothing is freed here. The next scan that finds the group loaded and without keys starts the
  // countdown.
  resource->ReferencesSource.erase(key);
  // Once set, the wish to clear the cache outlasts later releases without it, until the entry is
  // replaced.
  resource->NeedClearCacheAfterRelease |= removeFromCache;
}

void ResourceManager::ReleaseGroupImmediate(ResourceGroup group) {
  const Ptr<LocalResource> resource = GetResourceGroup(group);
  if (!resource) return _logger.LogWarn("Group {0} not exist", group);
  if (!resource->IsLoaded()) return;
  resource->Release();
  _logger.Log("Group {0} has released", group);
  // `Release` leaves the old object's loaded flag set, so a new entry is what makes the group
  // count as not loaded. It also drops the old keys, countdown and cache wish.
  _resources.at(group) = Make<LocalResource>(group);
}

Task<> ResourceManager::TryLoad(Scene scene) {
  if (!ResourcesOfScenes.contains(scene)) co_return;
  const auto& [source, groups, viewSource] = ResourcesOfScenes.at(scene);
  // One group at a time: the next is requested when the load of the one before has ended, well or
  // badly.
  for (const ResourceGroup group : groups) co_await LoadGroup(group, source).LoadingTask();
}

void ResourceManager::TryRelease(Scene scene, Scene nextScene) {
  // Restarting a run keeps its groups, which the new run would otherwise have to ask for again.
  const bool isRestart = scene == Scene::Core && nextScene == Scene::Core;
  if (isRestart || !ResourcesOfScenes.contains(scene)) return;
  const auto& [source, groups, viewSource] = ResourcesOfScenes.at(scene);
  ReleaseGroups(groups, source);
  // The groups are gathered into a list first, because the view chose them and the table above
  // does not name them.
  if (viewSource) ReleaseGroups(GroupsHeldBy(*viewSource), *viewSource);
}

std::vector<ResourceGroup> ResourceManager::GroupsHeldBy(ResourceSource source) const {
  std::vector<ResourceGroup> held;
  for (const auto& [group, resource] : _resources)
    if (resource->ReferencesSource.contains(GetSourceKey(source, ""))) held.push_back(group);
  return held;
}

Ptr<LocalResource> ResourceManager::GetResourceGroup(ResourceGroup group) const {
  return _resources.contains(group) ? _resources.at(group) : nullptr;
}

void ResourceManager::AddReference(LocalResource& resource, const std::string& key) {
  _logger.Log("Request for cache {0}, source: {1}", resource.ResourceGroup, key);
  resource.ReferencesSource.insert(key);
  // Reads and clears the countdown in one step, so the log line appears just when one was running.
  if (std::exchange(resource.ReleaseCounterStart, std::nullopt)) {
    _logger.Log("{0} stop release countdown timer source: {1}", resource.ResourceGroup, key);
  }
}

// A group of templates alone is part of the program, and no pack.
bool ResourceManager::IsAvailable(ResourceGroup group) const {
  // Three cases pass: no controller, a group that is no pack, and a pack that has been downloaded.
  return !_expansionController || !_expansionController->IsPackExist(EnumName(group)) ||
         _expansionController->IsPackDownloaded(group);
}

void ResourceManager::Enqueue(const Ptr<LocalResource>& resource, int order) {
  // The flag goes with the queue entry: `LoadGroups` tests it to avoid a second entry, and waiting
  // tasks poll it.
  resource->WaitForLoad = true;
  _resourcesToLoad.emplace(order, resource);
}

void ResourceManager::LoadResource(LocalResource& resource) {
  // Leaving the queue before the load means that a failing group is not tried again each frame and
  // that its waiters are let go. The reference outlives the erased entry because `_resources` owns
  // the group as well.
  std::erase_if(_resourcesToLoad, [&](const auto& entry) { return entry.second.get() == &resource; });
  resource.WaitForLoad = false;

  const std::string group = EnumName(resource.ResourceGroup);
  _logger.Log("Start caching group {0}", group);
  const auto start = std::chrono::steady_clock::now();
  // A group unknown to the catalogue gets an empty handle and goes on to collect its templates.
  const LoadHandle handle = Assets().HasGroup(group) ? Assets().LoadGroup(group) : LoadHandle();
  if (handle.Failed()) {
    _logger.LogError("Pack: {0} exception: {1}", group, handle.Error());
    return LogError(group, "Fail load");
  }

  // This is a local copy, so the filter below leaves the registry's own list alone.
  std::vector<const Prefab*> prefabs = _templates->All();
  std::erase_if(prefabs, [&](const Prefab* prefab) { return prefab->Group != group; });
  resource.AfterLoaded(handle, prefabs);
  const std::chrono::duration<float> elapsed = std::chrono::steady_clock::now() - start;
  _logger.Log("Complete caching pack {0}, load time: {1}", group, elapsed.count());
}

void ResourceManager::LoadNextInQueue() {
  // One group per frame, lowest order first, since each load holds up the frame until it ends.
  if (!_resourcesToLoad.empty()) LoadResource(*_resourcesToLoad.begin()->second);
}

void ResourceManager::ScanForRelease() {
  const double now = Time::UnscaledNow();
  // Freeing replaces entries of `_resources`, so the expired groups are collected first and freed
  // after the loop.
  std::vector<Ptr<LocalResource>> expired;
  for (const auto& [group, resource] : _resources) {
    if (resource->ReleaseCounterStart) {
      // A countdown begun at 100 runs out at the first scan after 110; at exactly 110 the group
      // stays.
      if (*resource->ReleaseCounterStart + RemoveTimeoutSec < now) expired.push_back(resource);
    } else if (resource->IsLoaded() && resource->ReferencesSource.empty()) {
      _logger.Log("{0} start release countdown timer", group);
      resource->ReleaseCounterStart = now;
    }
  }
  for (const auto& resource : expired) {
    ReleaseGroupImmediate(resource->ResourceGroup);
    // `resource` is still the old object, kept alive by `expired`; the new entry in `_resources`
    // has the flag cleared.
    if (resource->NeedClearCacheAfterRelease && _expansionController) {
      _expansionController->DeletePacksCache({resource->ResourceGroup});
    }
  }
}

bool ResourceManager::CheckGroup(ResourceGroup group) const {
  if (IsResourceGroupLoaded(group)) return true;
  LogError(EnumName(group), _resources.contains(group) ? "Not loaded" : "Not exist in dictionary");
  return false;
}

void ResourceManager::ForceLoad(ResourceGroup group) {
  if (!IsAvailable(group)) return _logger.LogWarn("Group {0} is not loaded via network", group);
  _logger.LogWarn("Force load group {0}, need to async load in another place", group);
  const Ptr<LocalResource> resource = GetResourceGroup(group);
  if (!resource) return LogError(EnumName(group), "Not exist in dictionary");
  LoadResource(*resource);
  // The same key that `GetSourceKey` gives for `Constant` without a sub type. Without it the next
  // scan could start the countdown for a group that nobody had asked for.
  resource->ReferencesSource.insert(EnumName(ResourceSource::Constant));
}

void ResourceManager::LogError(std::string_view name, std::string_view message) const {
  _logger.LogError("Resource name: {0}, message: {1}", name, message);
}

}  // namespace bw::Core
