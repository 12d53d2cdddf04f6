/*
 * Loads effects into pools, and starts, pauses, updates and disposes the systems of a fight scene.
 * A frame reaches the systems only between start and disposal, while the scene is not paused and
 * the level is neither won nor lost. Disposal leaves the systems in their list; destroying the
 * scene empties it.
 */
#include "run/scene/base_core_scene_behaviour.h"

#include "abilities/effects/pool_manager.h"
#include "engine/core/log.h"
#include "state/config/configs_controller.h"

namespace bw::Game {
namespace {

constexpr int EffectsMadeInAdvance = 2;

}  // namespace

Core::SystemModel& BaseCoreSceneBehaviour::SystemModel() const { return _configsController->SystemModel(); }

Task<> BaseCoreSceneBehaviour::LoadVfx(VFXType vfx) {
  if (vfx == VFXType::None) co_return;
  const std::string name = EnumName(vfx);
  Log::Info("Load vfx: " + name);
  // Marked before the first wait, so that LoadVfxs skips an effect that is still loading. The mark
  // stays after a failure, so LoadVfxs does not try that effect again.
  _startLoadingVfxs.insert(vfx);
  try {
    const Prefab prefab = co_await _assets.LoadPrefabWithCache("FX_" + name);
    _poolManager->CreateVfxPool(vfx, _assets.Vfxs[vfx] = prefab, EffectsMadeInAdvance);
    Log::Info("Loaded vfx: " + name);
  } catch (const std::exception& failure) {
    Log::Error("Cant load: " + name);
    Log::Error(failure.what());
  }
}

std::vector<Task<>> BaseCoreSceneBehaviour::LoadVfxs(const std::vector<VFXType>& vfxs) {
  std::vector<Task<>> loads;
  for (const VFXType vfx : vfxs) {
    if (!_startLoadingVfxs.contains(vfx)) loads.push_back(LoadVfx(vfx));
  }
  return loads;
}

void BaseCoreSceneBehaviour::SetPause(bool value, bool) {
  _isPause = value;
  for (const auto& system : _systems) value ? system->Pause() : system->UnPause();
}

void BaseCoreSceneBehaviour::StartSystems() {
  for (const auto& system : _systems) system->Start();
  _isStart = true;
}

void BaseCoreSceneBehaviour::DisposeSystems() {
  _isStart = false;
  for (const auto& system : _systems) Guarded([&] { system->Dispose(); });
}

void BaseCoreSceneBehaviour::OnUpdate() {
  if (!_isStart || _isPause || _levelData->LevelState.Lose || _levelData->LevelState.Win) return;
  for (const auto& system : _systems) system->OnUpdate();
}

// The run's scene also disposes its systems in Hide, which leaves them in the list, so a system's
// Dispose has to bear a second call.
void BaseCoreSceneBehaviour::OnDestroy() {
  DisposeSystems();
  GetScope().End();
  _systems.clear();
  // The pools and the record are null if the scene goes before they were filled.
  if (_poolManager) _poolManager->Dispose();
  if (_levelData) _levelData->TimeConfig.Stopwatch.Stop();
  _assets.Release();
}

}  // namespace bw::Game
