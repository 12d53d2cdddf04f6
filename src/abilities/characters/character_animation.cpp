/*
 * Runs a small state machine over the figure's clips. TransitionToState drops a request when the
 * combatant is dying or Refuses says so; otherwise it records the state and lets Play start a
 * clip. When a one-shot clip ends, OnCompleted moves on to idle or repeats a held pose. Flash and
 * ShakeAnimation run beside the clips and write only the figure's Flash value and the view's
 * rotation.
 */
#include "abilities/characters/character_animation.h"

#include "abilities/characters/character_controller.h"
#include "abilities/characters/character_view.h"
#include "abilities/effects/presentation_data.h"
#include "engine/async/wait.h"
#include "engine/rig/rig.h"
#include "engine/tween/tween.h"
#include "run/level/level_data.h"
#include "shell/device/vibration_controller.h"

namespace bw::Game {
namespace {

using enum AnimationKey;

constexpr float FlashSeconds = 0.3f;
constexpr int FlashPeakFrames = 3;
constexpr float ShakeSeconds = 0.2f;
constexpr float ShakeDegrees = 5;
constexpr int ShakeVibrato = 100;

}  // namespace

CharacterAnimationController::CharacterAnimationController(IBaseCharacterController& character, LevelData& levelData)
    : Scoped(character.GetScope()), _character(character), _levelData(levelData), _view(character.View()) {
  // A pooled figure may have been put away in the middle of a flash.
  _view->SkeletonAnimation->Flash = 0;
  CutBetweenRepeats();
  IdleAnimation();
}

// Blows and flinches must read one by one, and a reused figure must not be seen getting up from its death.
void CharacterAnimationController::CutBetweenRepeats() {
  const CharacterAnimationData& table = *_view->AnimationData;
  for (const auto& [from, to] : {std::pair(Attack, Attack), {TakeDamage, TakeDamage}, {Die, Idle}}) {
    for (const std::string& first : table.GetAnimations(from)) {
      for (const std::string& second : table.GetAnimations(to)) _view->SkeletonAnimation->SetMix(first, second, 0);
    }
  }
}

void CharacterAnimationController::TransitionToState(AnimationKey state) {
  if (_character.Data().IsDying || Refuses(state)) return;
  // The old subscription goes before the state changes, or the end of the old clip could be taken
  // for the end of the new state.
  _completion.Dispose();
  _currentState = state;

  if (state == Attack || state == Ultimate) _vibrationController->Vibrate();
  if (state == TakeDamage) Flash();
  // While this flag is set, the check at the top turns down every request, so no flinch or idle
  // replaces the death clip.
  if (state == Die) _character.Data().IsDying = true;
  if (state != None && state != BigJump) Play(state);
}

// An attack or a flinch gives way to any state, itself included, so two quick hits flinch twice.
// Elsewhere a repeat is dropped: Walk during Walk leaves the clip running.
bool CharacterAnimationController::Refuses(AnimationKey state) const {
  if (_currentState == Attack || _currentState == TakeDamage) return false;
  return state == _currentState || (state == Idle && _currentState == Victory) ||
         (state == TakeDamage && _currentState == Block);
}

void CharacterAnimationController::Play(AnimationKey state) {
  const std::string clip = _view->AnimationData->GetAnimation(state);
  if (clip.empty()) return Log::Error("No animation for key: " + EnumName(state));
  Rig& figure = *_view->SkeletonAnimation;
  if (state == Walk && !figure.HasClip(clip)) return;

  const bool loops = state == Idle || state == Walk;
  figure.Play(clip, loops);
  if (!loops && state != Die)
    _completion = figure.Completed.Subscribe(*this, &CharacterAnimationController::OnCompleted);
}

void CharacterAnimationController::OnCompleted(const std::string& clip) {
  if (!_character.Data().IsActive()) return;
  const AnimationKey finished = _currentState;
  // A dodge and a block are held until the fight asks for something else.
  const bool repeats = finished == Dodge || finished == Block;
  // Refuses would turn down Block after Block, and Idle after Victory. With None as the current
  // state both pass.
  if (repeats || finished == Victory) _currentState = None;
  if (clip == _view->AnimationData->GetLastPlayedAnimation(finished == Revive ? Die : finished)) {
    TransitionToState(repeats ? finished : Idle);
  }
}

VFXType CharacterAnimationController::GetVfxForLastAnimation(AnimationKey key) const {
  return _view->AnimationData->GetLastPlayedVfx(key);
}

Task<> CharacterAnimationController::ShakeAnimation() {
  // One shake at a time: a second one would record the tilted rotation as the resting one and
  // leave the figure askew.
  if (!std::exchange(_canShake, false)) co_return;
  const float rotation = _view->Transform().LocalRotation();
  co_await tween::PunchRotation(_view, ShakeDegrees, ShakeSeconds, ShakeVibrato);
  _view->Transform().SetLocalRotation(rotation);
  _canShake = true;
}

Task<> CharacterAnimationController::Flash() {
  constexpr float Half = FlashSeconds / 2;
  const Ref<Rig> figure = _view->SkeletonAnimation;
  for (float time = 0; time < Half; time += _levelData.TimeConfig.GetTimeDelta()) {
    figure->Flash = Clamp01(time / Half);
    co_await NextFrame();
  }
  co_await Frames(FlashPeakFrames);
  for (float time = 0; time < Half; time += _levelData.TimeConfig.GetTimeDelta()) {
    figure->Flash = 1 - Clamp01(time / Half);
    co_await NextFrame();
  }
  // The loop ends before it reaches 0. With steps of 0.06 s its last value is 1 - 0.12 / 0.15 =
  // 0.2, which would stay on the figure.
  figure->Flash = 0;
}

}  // namespace bw::Game
