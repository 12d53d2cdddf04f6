// How the resource manager finds templates, sprites and other assets: by name in a group, or by address.
#include "shell/factories/factories.h"
#include "state/resources/group_resource_manager.h"

namespace bw::Core {
namespace {

// Begins the warning that GroupForLookup writes, with the wanted name put after it. GroupHolding
// uses this one too, so it also stands before the names of assets that are not templates.
constexpr std::string_view ObjectComplaint = "Failed group check, gameobject name: ";
constexpr std::string_view SpriteComplaint = "Failed group check, sprite name: ";

}  // namespace

// Searches the template catalogue and not the loaded groups, so asking loads nothing. A template
// whose group text names no ResourceGroup ends in the same exception as a name that has no
// template.
ResourceGroup ResourceManager::GetResourceGroup(const std::string& name) const {
  const Prefab* prefab = _templates->Find(name);
  if (const auto group = prefab ? ParseEnum<ResourceGroup>(prefab->Group) : std::nullopt) return *group;
  const std::string message = "Not found resource group for " + name;
  _logger.LogError(message);
  throw std::out_of_range(message);
}

// A null group and a group without the template end the same way, in one warning and a null
// result.
const Prefab* ResourceManager::GetPrefabByName(const std::string& name, ResourceGroup group) {
  const Ptr<LocalResource> resource = GroupForLookup(group, ObjectComplaint, name);
  const Prefab* prefab = resource ? resource->GetPrefabByName(name) : nullptr;
  if (!prefab) _logger.LogWarn("There's no object/component {0} ", name);
  return prefab;
}

const Sprite* ResourceManager::GetSpriteByName(const std::string& name, ResourceGroup group) {
  const Ptr<LocalResource> resource = GroupForLookup(group, SpriteComplaint, name);
  return resource ? resource->GetSprite(name) : nullptr;
}

const Sprite* ResourceManager::GetSpriteByNameInAtlas(const std::string& name, ResourceGroup group) {
  const Ptr<LocalResource> resource = GroupForLookup(group, SpriteComplaint, name);
  return resource ? resource->GetSpriteFromAtlas(name) : nullptr;
}

// Logs which object failed and then rethrows the same exception, so the caller still sees the
// original type and message.
Node& ResourceManager::InstantiateGameObject(const std::string& name, ResourceGroup group, Node* parent) {
  try {
    return _gameObjectFactory->Create(GetPrefabByName(name, group), parent);
  } catch (const std::exception&) {
    _logger.LogError("Failed instantiate object " + name);
    throw;
  }
}

Task<PrefabHandle> ResourceManager::LoadPrefabWithHandle(std::string id) {
  const PrefabHandle handle = FindPrefab(id);
  // Only the template decides success. One that was found without art still gives a valid result
  // with an empty art handle.
  if (!handle.Result) throw std::out_of_range("Failed load prefab, gameobject name: " + id);
  co_return handle;
}

void ResourceManager::ReleaseCachedResource(const Ptr<ICachedResource>& resource) {
  if (!resource) return;
  // The name is copied before the release because the log line after it still needs it.
  const std::string name = resource->ResourceName();
  if (!resource->IsValid()) return LogError(name, "Release fail");
  resource->Release();
  _logger.Log("Release single object " + name);
}

// Every lookup by name in a group comes through here. A group that fails the check is force-loaded
// first and fetched afterwards, so that the fetch can find what was just loaded. The result can
// still be null, which is why the callers test it.
Ptr<LocalResource> ResourceManager::GroupForLookup(ResourceGroup group, std::string_view complaint,
                                                   const std::string& name) {
  if (!CheckGroup(group)) {
    _logger.LogWarn("{0}{1}", complaint, name);
    ForceLoad(group);
  }
  return GetResourceGroup(group);
}

// Serves the typed asset lookup, which goes on to read the asset only from a group that this
// method has confirmed holds the name.
Ptr<LocalResource> ResourceManager::GroupHolding(const std::string& name, ResourceGroup group) {
  const Ptr<LocalResource> resource = GroupForLookup(group, ObjectComplaint, name);
  if (resource && resource->ObjectExist(name)) return resource;
  _logger.LogWarn("No asset found found, group: {0}, name: {1}", group, name);
  return nullptr;
}

// Unlike InstantiateGameObject, a missing template gives null here and never reaches the factory.
// An exception from the factory itself still passes through to the caller.
Node* ResourceManager::TryInstantiate(const std::string& name, ResourceGroup group, Node* parent) {
  const Prefab* prefab = GetPrefabByName(name, group);
  return prefab ? &_gameObjectFactory->Create(prefab, parent) : nullptr;
}

PrefabHandle ResourceManager::FindPrefab(const std::string& address) {
  const Prefab* prefab = _templates->Find(address);
  // The address is tried exactly as given first; the simplified form is only a second chance.
  if (!prefab) prefab = _templates->Find(ResourceHelper::SimplifyName(address));
  const bool hasArt = prefab && Assets().HasGroup(prefab->Group);
  return {prefab, hasArt ? Assets().LoadGroup(prefab->Group) : LoadHandle()};
}

void ResourceManager::ReportMissingComponent(const std::string& name, std::string_view typeName) const {
  _logger.LogWarn("There's no object/component {0} {1}", name, typeName);
}

// Loading by address takes no time, hence the zero.
void ResourceManager::ReportSingleLoad(const std::string& name, bool succeeded) const {
  _logger.Log("Load single resource: " + name);
  succeeded ? _logger.Log("Complete caching single object {0}, load time: 0", name) : LogError(name, "Fail load");
}

}  // namespace bw::Core
