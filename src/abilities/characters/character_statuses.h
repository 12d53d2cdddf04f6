// Stun, silence and freeze: puts them on and off, and says what they leave a combatant free to do.
#pragma once

#include "abilities/characters/character_enums.h"

namespace bw::Game {

class IBaseCharacterController;
struct LevelData;

class CharacterStatusController {
 public:
  CharacterStatusController(IBaseCharacterController& character, LevelData& levelData)
      : _character(character), _levelData(levelData) {}

  void AddStatus(CharacterStatus status);
  void RemoveStatus(CharacterStatus status);
  bool HasStatus(CharacterStatus status) const;

  bool CantMove() const { return HasStatus(CharacterStatus::Stun) || HasStatus(CharacterStatus::Freeze); }
  bool CanAttack() const { return !CantMove(); }
  bool CanDodge() const { return !CantMove(); }
  bool CanCounterAttack() const { return !CantMove(); }
  bool CanUseSkills() const { return !CantMove() && !HasStatus(CharacterStatus::Silence); }

 private:
  IBaseCharacterController& _character;
  LevelData& _levelData;
  float _cachedTimeScale = 0;
};

}  // namespace bw::Game
