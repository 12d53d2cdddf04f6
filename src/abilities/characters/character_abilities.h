// Keeps a combatant's abilities consistent with the modifiers collected for their skill lines.
#pragma once

#include <string>

#include "abilities/model/modifier.h"

namespace bw::Game {

class IBaseCharacterController;
struct BaseAbility;

class CharacterAbilitiesController {
 public:
  explicit CharacterAbilitiesController(IBaseCharacterController& character) : _character(character) {}

  // Replaces the lower levels of its line, and merges the line's modifiers into `ability` itself.
  void AddAbility(Ptr<BaseAbility> ability);
  // Remembers the modifier for the line and applies it to the first ability held of that line.
  void AddModifier(const std::string& tag, const BaseModifier& modifier);
  // The line's modifiers stay.
  void RemoveAbility(const std::string& abilityId);

 private:
  IBaseCharacterController& _character;
};

}  // namespace bw::Game
