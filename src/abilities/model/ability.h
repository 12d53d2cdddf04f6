// An ability is data, not code: an identity, the events it answers, and components that say what it does.
#pragma once

#include <string>
#include <vector>

#include "abilities/model/ability_component.h"

namespace bw::Game {

struct AbilityEntity {
  void AddComponent(Ptr<BaseAbilityComponent> component) { Components.Add(std::move(component)); }
  template <class T>
  bool ContainsComponent() const {
    return GetComponent<T>() != nullptr;
  }
  // Null when the ability has none.
  template <class T>
  Ptr<T> GetComponent() const {
    return Components.Find<T>();
  }
  ElementalType GetElementType() const;
  // The shots of one use, and the seconds for which each holds its owner's turn.
  int ShotCount() const;
  float ShotDuration() const;

  std::string Id;
  // The skill line, which the levels of one ability share and which upgrade cards address.
  std::string Tag;
  int Level = 0;
  AbilityType Type = AbilityType::None;
  std::vector<AbilityTrigger> Triggers;
  std::string Icon;
  // Runs at once when triggered, without waiting for its owner's turn.
  bool ForceUse = false;
  ComponentSet Components;

  BW_RECORD(Id, Tag, Level, Type, Triggers, Icon, ForceUse, Components);
};

struct BaseAbility : AbilityEntity {};

// The configuration file "abilities".
struct AbilitiesModel {
  std::vector<Ptr<BaseAbility>> Abilities;

  BW_RECORD(Abilities);
};

}  // namespace bw::Game
