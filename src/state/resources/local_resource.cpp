/*
 * Files a loaded group's assets and templates by name, answers lookups in them, and sums up the
 * loading state of several groups. `AfterLoaded` fills both tables, so lookups before it find
 * nothing. A missing template is logged and gives null, while a missing sprite without a
 * placeholder throws.
 */
#include "state/resources/local_resource.h"

#include <filesystem>

#include "engine/async/wait.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/scene/prefab.h"

namespace bw::Core {
namespace {

constexpr std::string_view PlaceholderSprite = "nerfgun";

// Taking the list by value keeps the groups alive while the task is suspended. It watches
// `WaitForLoad`, not `IsLoaded`, so a failed load ends the wait too.
Task<> WaitForQueue(std::vector<Ptr<LocalResource>> resources) {
  for (const auto& resource : resources) {
    while (resource->WaitForLoad) co_await NextFrame();
  }
}

}  // namespace

// Drops the folders and the last ending: "a/b.c.png" becomes "b.c".
std::string ResourceHelper::SimplifyName(std::string_view name) { return std::filesystem::path(name).stem(); }

void LocalResource::AfterLoaded(LoadHandle handle, const std::vector<const Prefab*>& prefabs) {
  _handle = std::move(handle);
  _loaded = true;
  for (const Asset* asset : _handle.Results()) _objects.emplace(asset->Name, asset);
  // Of two templates that shorten to the same name, the first stays.
  for (const Prefab* prefab : prefabs) _prefabs.emplace(ResourceHelper::SimplifyName(prefab->Name), prefab);
}

bool LocalResource::ObjectExist(std::string_view objectName) const {
  return _objects.contains(objectName) || _prefabs.contains(objectName);
}

const Prefab* LocalResource::GetPrefabByName(std::string_view name) const {
  if (const auto found = _prefabs.find(name); found != _prefabs.end()) return found->second;
  Log::Error(ObjectExist(name) ? Format("The asset {1} of group {0} is not a template", ResourceGroup, name)
                               : Format("No prefab found, group: {0}, name: {1}", ResourceGroup, name));
  return nullptr;
}

std::vector<const Asset*> LocalResource::GetAllAssets() const {
  const auto assets = _handle.Results();
  return {assets.begin(), assets.end()};
}

const Sprite* LocalResource::GetSpriteFromAtlas(std::string_view name) const {
  if (const Sprite* sprite = GetSprite(name)) return sprite;
  if (const Sprite* placeholder = GetSprite(PlaceholderSprite)) return placeholder;
  const std::string message = Format("sprite {0} not found", name);
  Log::Error(message);
  throw std::out_of_range(message);
}

float LocalResources::Progress() const {
  // Avoids dividing by zero. One group loaded of four gives 0.25, and a failed group keeps the
  // result below 1.
  if (ResourcesList.empty()) return 1;
  const auto loaded = std::ranges::count_if(ResourcesList, &LocalResource::IsLoaded);
  return static_cast<float>(loaded) / static_cast<float>(ResourcesList.size());
}

bool LocalResources::IsLoaded() const { return std::ranges::all_of(ResourcesList, &LocalResource::IsLoaded); }

Task<> LocalResources::LoadingTask() const { return WaitForQueue(ResourcesList); }

}  // namespace bw::Core
