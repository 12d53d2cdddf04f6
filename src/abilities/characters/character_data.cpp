#include "abilities/characters/character_data.h"

namespace bw::Game {

void ICharacterData::ResetAfterRound() {
  HitsCount.Set(0);
  IsCombo = false;
  IsCounter = false;
}

const std::vector<IModifier>* ICharacterData::GetAbilityModifiers(const std::string& skillTag) const {
  return AbilitiesModifiers.Find(skillTag);
}

void ICharacterData::Dispose() {
  HoldCards.clear();
  ToUseCards.clear();
  Abilities.clear();
  AbilitiesModifiers.clear();
  StatsModifiers.clear();
  TakeCard.Clear();
  // An armed strike's wind-up effect names its owner, which would keep the two alive for ever.
  CustomAttackData.reset();
}

}  // namespace bw::Game
