// How combatants get about: the melee attacker's dash, and the pace of everyone's animations.
#pragma once

#include <optional>

#include "battle/systems/turn_follower.h"

namespace bw::Game {

// Takes a melee attacker (or a raging melee enemy) to its opponent and starts the strike. When the attack state turns
// to MoveBackward it brings the attacker home and gives it its `NextState`. A dash is as fast at every battle speed.
class CharactersMoveSystem final : public TurnFollower {
 public:
  explicit CharactersMoveSystem(LevelData& levelData);

 private:
  void OnStateChanged(CharacterState state) override;
  void OnAttackStateChanged(AttackState state) override;
  void CheckState(AttackState attackState, CharacterState state);
  static bool Dashes(const IBaseCharacterController& character, CharacterState state);

  Task<> DashForward(Ptr<IBaseCharacterController> character);
  Task<> DashBack(Ptr<IBaseCharacterController> character);
  Task<> Slide(Ptr<IBaseCharacterController> character, float targetX);
  void LogStep(const IBaseCharacterController& character, std::string_view step) const;

  // Where the attacker stood, from the start of a dash to its end.
  std::optional<float> _homeX;
  Task<> _wayBack;
  Core::TypedLogger<CharactersMoveSystem> _logger;
};

// Keeps every combatant's animations at the speed of the run.
class CharactersTimeSystem final : public ISystem {
 public:
  explicit CharactersTimeSystem(LevelData& levelData);

 private:
  void SetSpeed(float multiplier);

  LevelData& _levelData;
};

}  // namespace bw::Game
