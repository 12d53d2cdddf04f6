// Turns the fight's requests into clips of a combatant's figure. It keeps one current state, refuses a few
// transitions, returns finished one-shots to idle, and flashes or shakes the figure when it is hit.
#pragma once

#include <string>

#include "abilities/effects/vfx_data.h"
#include "engine/async/task.h"
#include "engine/core/inject.h"
#include "engine/events/event.h"

namespace bw::Core {
class VibrationController;
}

namespace bw::Game {

class BaseCharacter;
struct LevelData;

class CharacterAnimationController : public Scoped {
 public:
  // The figure starts idling at once.
  CharacterAnimationController(IBaseCharacterController& character, LevelData& levelData);

  void TransitionToState(AnimationKey state);
  AnimationKey CurrentState() const { return _currentState; }

  void IdleAnimation() { TransitionToState(AnimationKey::Idle); }
  void WalkAnimation() { TransitionToState(AnimationKey::Walk); }
  void AttackAnimation() { TransitionToState(AnimationKey::Attack); }
  void TakeDamageAnimation() { TransitionToState(AnimationKey::TakeDamage); }
  void DieAnimation() { TransitionToState(AnimationKey::Die); }
  void ActionAnimation() { TransitionToState(AnimationKey::Action); }
  void JumpAnimation() { TransitionToState(AnimationKey::Jump); }
  void UltimateAnimation() { TransitionToState(AnimationKey::Ultimate); }
  void ReviveAnimation() { TransitionToState(AnimationKey::Revive); }
  void CastAnimation() { TransitionToState(AnimationKey::Cast); }
  void GiantSlayerAnimation() { TransitionToState(AnimationKey::GiantSlayer); }
  void FirstSkillAnimation() { TransitionToState(AnimationKey::FirstSkill); }
  void VictoryAnimation() { TransitionToState(AnimationKey::Victory); }
  void DodgeAnimation() { TransitionToState(AnimationKey::Dodge); }
  void BlockAnimation() { TransitionToState(AnimationKey::Block); }
  void CustomAnimation(AnimationKey key) { TransitionToState(key); }

  // How a frozen figure takes a hit.
  Task<> ShakeAnimation();
  // The effect that goes with the clip last played for `key`.
  VFXType GetVfxForLastAnimation(AnimationKey key) const;

 private:
  void CutBetweenRepeats();
  bool Refuses(AnimationKey state) const;
  void Play(AnimationKey state);
  void OnCompleted(const std::string& clip);
  Task<> Flash();

  IBaseCharacterController& _character;
  LevelData& _levelData;
  Ref<BaseCharacter> _view;
  Inject<Core::VibrationController> _vibrationController;
  AnimationKey _currentState = AnimationKey::None;
  Subscription _completion;
  bool _canShake = true;
};

}  // namespace bw::Game
