/*
 * Builds the shared helpers of the resource interface on its virtual operations, so that an
 * implementation supplies only those.
 */
#include "state/resources/resource_manager.h"

namespace bw::Core {
namespace {

// The task is taken by value so that the coroutine's own frame keeps it alive during the wait.
Task<const Prefab*> ResultOf(Task<PrefabHandle> load) { co_return (co_await load).Result; }

}  // namespace

bool IResourceManager::IsResourceGroupLoaded(ResourceGroup group) const {
  const Ptr<LocalResource> resource = GetResourceGroup(group);
  return resource && resource->IsLoaded();
}

bool IResourceManager::IsResourceGroupLoaded(const std::vector<ResourceGroup>& groups) const {
  // An empty list counts as loaded.
  return std::ranges::all_of(groups, [this](ResourceGroup group) { return IsResourceGroupLoaded(group); });
}

Task<const Prefab*> IResourceManager::LoadPrefab(std::string id) {
  return ResultOf(LoadPrefabWithHandle(std::move(id)));
}

void IResourceManager::ReleaseCachedResources(std::vector<Ptr<ICachedResource>>& resources) {
  // The caller's list is emptied before the first release, so anything that a release sets off
  // already finds it empty.
  for (const auto& resource : std::exchange(resources, {})) ReleaseCachedResource(resource);
}

Task<LoadHandle> IResourceManager::Require(LoadHandle handle) {
  if (!handle.Succeeded()) throw std::runtime_error(handle.Error());
  co_return handle;
}

}  // namespace bw::Core
