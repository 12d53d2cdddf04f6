/*
 * Gives the simulator a player record made anew by Init, preferences held in one map that each
 * method locks before touching, and a start scene loaded through the resource manager.
 */
#include "devtools/simulator/stand_ins.h"

#include "state/resources/resource_manager.h"

namespace bw::Core {

void MoqUserController::Init() { _user = UserController::CreateNewUser(*_resourceManager); }

std::optional<std::string> MoqPreferences::Find(const std::string& key) const {
  const std::scoped_lock lock(_mutex);
  const auto found = _values.find(key);
  // Copied while the lock is held, so a later SetString or DeleteKey cannot change the caller's
  // value.
  return found == _values.end() ? std::nullopt : std::optional(found->second);
}

void MoqPreferences::SetString(const std::string& key, std::string value) {
  const std::scoped_lock lock(_mutex);
  _values[key] = std::move(value);
}

void MoqPreferences::DeleteKey(const std::string& key) {
  const std::scoped_lock lock(_mutex);
  _values.erase(key);
}

void MoqPreferences::DeleteAll() {
  const std::scoped_lock lock(_mutex);
  _values.clear();
}

Task<> BattleSceneFlowManager::PrepareStartSceneAsync() { return Resolve<IResourceManager>().TryLoad(_startScene); }

}  // namespace bw::Core
