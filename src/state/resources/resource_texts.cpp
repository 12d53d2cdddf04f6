// How the resource manager finds configuration, data and level texts: in the soft update first, then in the build.
#include "net/soft_update/soft_update_controller.h"
#include "shell/util/strings.h"
#include "state/resources/group_resource_manager.h"

namespace bw::Core {

// A text in the soft update is returned before the group is touched, so it never forces a load. No
// value means that the text is missing, which differs from a text that is empty.
std::optional<std::string> ResourceManager::GetModelText(const std::string& name, ResourceGroup group) {
  _logger.Log("Load {0} config", name);
  if (HasSoftUpdate(name)) return _softUpdateController->Get(name);
  const auto* asset = GetAssetByName<TextAsset>(name, group);
  return asset ? std::optional(asset->Read()) : std::nullopt;
}

// Decides only which name to read and from where; the callbacks do the looking. For "fill_state_b"
// the order is: the update's full name, then "fill_state" in the update and in the build, then
// "fill" in both, and last the built-in "fill_state_b". The loop ends when no underscore is left,
// so a name without one goes straight to its built-in file.
std::optional<ResourceHelper::DataFileSource> ResourceHelper::FindDataFile(
    const std::string& fileName, const std::function<bool(const std::string&)>& inUpdate,
    const std::function<bool(const std::string&)>& builtIn, const std::function<void(const std::string&)>& missed) {
  if (inUpdate(fileName)) return DataFileSource{fileName, true};
  // Among built-in files the shorter names come before the full one.
  for (std::string name = fileName; Contains(name, "_");) {
    name = StringExtensions::WithoutLastSuffix(name);
    if (auto source = TryGetFromResourcesOrSoftUpdate(name, inUpdate, builtIn, missed)) return source;
  }
  if (builtIn(fileName)) return DataFileSource{fileName, false};
  return std::nullopt;
}

std::optional<ResourceHelper::DataFileSource> ResourceHelper::TryGetFromResourcesOrSoftUpdate(
    const std::string& fileNameBase, const std::function<bool(const std::string&)>& inUpdate,
    const std::function<bool(const std::string&)>& builtIn, const std::function<void(const std::string&)>& missed) {
  if (inUpdate(fileNameBase)) return DataFileSource{fileNameBase, true};
  if (builtIn(fileNameBase)) return DataFileSource{fileNameBase, false};
  // The callback is optional, and calling an empty std::function would throw. It hears of the
  // shortened names only, not of the full one.
  if (missed) missed(fileNameBase);
  return std::nullopt;
}

std::optional<std::string> ResourceManager::GetDataFile(const std::string& fileName) {
  if (auto text = FromSoftUpdate(fileName)) return text;
  // The group has to be there before the search starts, because the built-in test below reads from
  // it directly.
  if (!CheckGroup(ResourceGroup::configs)) {
    _logger.LogWarn("Not loaded configs group");
    ForceLoad(ResourceGroup::configs);
  }

  const auto source = ResourceHelper::FindDataFile(
      fileName, [this](const std::string& name) { return HasSoftUpdate(name); },
      [this](const std::string& name) {
        return GetResourceGroup(ResourceGroup::configs)->GetAssetByName<TextAsset>(name) != nullptr;
      },
      [this](const std::string& name) { _logger.LogWarn("File not exists in fallback check: " + name); });
  if (!source) {
    _logger.LogError("File not exists after all attempts. Original name: " + fileName);
    return std::nullopt;
  }
  // The source says which store matched, and the text must be read from that same store. The full
  // name was already tried in the update above, so a match there is normally a shortened name.
  if (!source->InUpdate) return FromConfigsGroup(source->Name);
  _logger.Log("Return config from soft update (fallback)! ( {0} )", source->Name);
  return _softUpdateController->Get(source->Name);
}

// Keeps one built-in level loaded at a time. Asking again for the same name reads from the handle
// already held, while another name replaces it.
Task<std::optional<std::string>> ResourceManager::GetConfigAsync(std::string fileName) {
  if (auto text = FromSoftUpdate(fileName)) co_return text;

  if (fileName != _levelName || !_levelHandle.IsValid()) {
    const LoadHandle handle = Assets().Load<TextAsset>(ResourceHelper::SimplifyName(fileName));
    // The new level is loaded before the old one is let go, so a failure here leaves the previous
    // handle and its name as they were.
    if (!handle.Succeeded()) {
      _logger.LogError("File not exists " + fileName);
      co_return std::nullopt;
    }
    _logger.Log("Load level " + fileName);
    if (_levelHandle.IsValid()) _logger.Log("Release level " + _levelName);
    // Stores the new handle and releases the old one in a single step. The name changes along with
    // it, since the test above trusts the two to match.
    std::exchange(_levelHandle, handle).Release();
    _levelName = fileName;
  }
  co_return _levelHandle.Result<TextAsset>()->Read();
}

bool ResourceManager::HasSoftUpdate(const std::string& name) const { return _softUpdateController->Has(name); }

std::optional<std::string> ResourceManager::FromSoftUpdate(const std::string& name) const {
  if (!HasSoftUpdate(name)) return std::nullopt;
  _logger.Log("Return config from soft update! ( {0} )", name);
  return _softUpdateController->Get(name);
}

// Does not load the group itself: GetDataFile has made sure of it before calling.
std::optional<std::string> ResourceManager::FromConfigsGroup(const std::string& name) const {
  const auto* asset = GetResourceGroup(ResourceGroup::configs)->GetAssetByName<TextAsset>(name);
  if (!asset) return std::nullopt;
  _logger.Log("Return config from resources! ( {0} )", name);
  return asset->Read();
}

}  // namespace bw::Core
