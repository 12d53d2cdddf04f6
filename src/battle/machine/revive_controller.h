// Whether a fallen hero may come back, and the coming back itself: for free by spending a charge, or once in a run
// for an ad.
#pragma once

#include "abilities/characters/character_controller.h"
#include "engine/async/task.h"

namespace bw::Core {
class IAdvertisingController;
}

namespace bw::Game {

class RageBackground;

// The player's answer to the offer of a revive for an ad. The offer's panel hides itself.
class IReviveOffer {
 public:
  virtual ~IReviveOffer() = default;

  // Declined; watched to its reward.
  Event<> DieEvent, AdEvent;
};

class ReviveController : public Scoped {
 public:
  ReviveController(Scope& run, LevelData& levelData, Ref<RageBackground> rageBackground)
      : Scoped(run), _levelData(levelData), _rageBackground(std::move(rageBackground)) {}

  bool CanRevive(const IBaseCharacterController& character) const;
  bool CanReviveForAd() const;

  // Both end when the character is on its feet again.
  Task<> Revive(Ptr<IBaseCharacterController> character);
  Task<> ReviveForAd(Ptr<IBaseCharacterController> character);

 private:
  Task<> Raise(Ptr<IBaseCharacterController> character, float healthShare);

  LevelData& _levelData;
  Ref<RageBackground> _rageBackground;
  LazyInject<Core::IAdvertisingController> _advertisingController;
};

}  // namespace bw::Game
