// Shows every requested effect at once, and takes it away again: a timed one when its time is up, a kept one when it
// is asked to hide or its character dies.
#pragma once

#include <vector>

#include "abilities/effects/vfx.h"
#include "engine/core/inject.h"
#include "run/level/combat_records.h"
#include "run/scene/system.h"

namespace bw::UI {
class ISoundManager;
}

namespace bw::Game {

class PoolManager;
struct LevelData;

class VFXSystem final : public ISystem {
 public:
  // A scene that loads no effects has the requests for them dropped.
  enum class Requests { Shown, Dropped };

  VFXSystem(LevelData& levelData, PoolManager& poolManager, Requests requests = Requests::Shown);
  void OnUpdate() override;

 private:
  struct TimedEffect {
    Ref<BaseVfx> Effect;
    float SecondsLeft;
  };

  void AddVfx(const Ptr<VfxData>& request);
  void CreateVfx(VfxData& request);
  static void Place(Node& effect, const VfxData& request);
  void CollectExpired(std::vector<Ref<BaseVfx>>& toHide);
  void CollectRequested(std::vector<Ref<BaseVfx>>& toHide);
  void HideVfx(const Ref<BaseVfx>& effect);
  void OnDeath(const Ptr<IBaseCharacterController>& character);

  LevelData& _levelData;
  PoolManager& _poolManager;
  Requests _requests;
  Inject<UI::ISoundManager> _soundManager;
  Core::TypedLogger<VFXSystem> _logger;
  std::vector<TimedEffect> _hideTimers;
  OrderedMap<VfxHideData, Ref<BaseVfx>> _activeVfxs;
};

}  // namespace bw::Game
